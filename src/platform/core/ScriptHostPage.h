#pragma once

#include "platform/core/HostPage.h"

#include <QJSEngine>

namespace vindemar {

/// A host page played by a JavaScript file, which sees `window` and `console` and nothing else of the player.
///
/// The player's callbacks appear as functions of `window`.
class ScriptHostPage : public HostPage {
public:
    ScriptHostPage();

    /// Runs a script in the page. Both throw when it cannot be read or run.
    void load(const QString& path);
    QString evaluate(const QString& script, const QString& fileName = {});

    bool isAvailable() const override { return true; }
    QString call(const QString& function, const QStringList& args = {}) override;
    void addCallback(const QString& name, QObject* receiver, Callback callback) override;

private:
    QJSEngine m_engine;
};

} // namespace vindemar
