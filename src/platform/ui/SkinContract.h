#pragma once

#include <QString>

class QObject;

namespace vindemar {

/// Tells of a skin that breaks what its component expects of it: a part without the signal or property
/// that the component uses, a part name offered twice, a name that no part declares, or a value that
/// Qt refused to write. Such a skin works only in part and fails quietly, so each breach is an error of
/// the log category "vindemar.skin", which the tests treat as a failure.
class SkinContract {
public:
    static const char* category() { return "vindemar.skin"; }

    static void breach(const QString& message);
    /// How the log names a control of a skin: its QML type and its part name.
    static QString describe(const QObject* object);
};

} // namespace vindemar
