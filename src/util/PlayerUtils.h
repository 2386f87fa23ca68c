#pragma once

#include <QString>

/// Questions about the runtime that the player runs on, answered from the current `Device`.
namespace vindemar::PlayerUtils {

QString versionOfPlayer();
QString versionOfScriptEngine();
/// The operating system's language code.
QString LANGUAGE();

bool isPC();
bool isMac();
bool isLinux();

bool isIDEPlayer();
bool isStandAlonePlayer();
bool isActiveX();
bool isPlugIn();
/// True for an installed application, as opposed to one inside a browser or an authoring tool.
bool isDeckApplication();
bool isDebugger();

bool isMajorVersionOrBetter(int major);
bool hasFullscreenMode();

/// A flag for a program that wraps the player to set; false at the start.
bool isWrapped();
void setWrapped(bool wrapped);

} // namespace vindemar::PlayerUtils
