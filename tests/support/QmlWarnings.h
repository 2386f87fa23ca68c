#pragma once

#include <QString>
#include <QtGlobal>

namespace vindemar::test {

/// A warning from QML (a failed binding, a type error, a missing property, `console.warn`) fails the
/// test in which it is printed. Every message handler of the tests passes its messages here first.
void checkForQmlWarning(QtMsgType level, const QMessageLogContext& context, const QString& message);

/// The number of QML warnings printed outside any test, which fail the program at its end.
int qmlWarningsOutsideTests();

/// While one lives, QML warnings are allowed: for the tests that load a broken skin on purpose.
class AllowQmlWarnings {
public:
    AllowQmlWarnings();
    ~AllowQmlWarnings();
    Q_DISABLE_COPY_MOVE(AllowQmlWarnings)
};

} // namespace vindemar::test
