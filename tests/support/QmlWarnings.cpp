/*
 * Sorts each message by level, category and place, and turns a QML warning into a failure of the
 * running test, or into a count when no test runs. The number of living allowances is looked at
 * first, so while it is above zero nothing is reported or counted.
 */
#include "tests/support/QmlWarnings.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>

namespace vindemar::test {

namespace {

// A count, not a flag: when the inner of two nested allowances ends, 1 is left and warnings stay
// allowed. Atomic, since Qt calls the message handler on whichever thread prints.
std::atomic<int> allowed = 0;
std::atomic<int> outsideTests = 0;

bool isQmlWarning(QtMsgType level, const QMessageLogContext& context, const QString& message)
{
    if (level == QtDebugMsg || level == QtInfoMsg)
        return false;
    static const QRegularExpression located(QStringLiteral("^(qrc|file):\\S+\\.qml(:\\d+)?"));
    const QLatin1StringView category(context.category ? context.category : "");
    const QLatin1StringView file(context.file ? context.file : "");
    // A breach of a skin's contract fails as a QML warning does: either way the screen shows less than it
    // should.
    return category == QLatin1StringView("qml") || category == QLatin1StringView("js")
           || category == QLatin1StringView("vindemar.skin") || file.endsWith(QLatin1StringView(".qml"))
           || located.match(message).hasMatch();
}

} // namespace

void checkForQmlWarning(QtMsgType level, const QMessageLogContext& context, const QString& message)
{
    if (allowed > 0 || !isQmlWarning(level, context, message))
        return;
    if (testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE() << "QML warning: " << message.toStdString();
    else
        ++outsideTests;
}

int qmlWarningsOutsideTests()
{
    return outsideTests;
}

AllowQmlWarnings::AllowQmlWarnings()
{
    ++allowed;
}

AllowQmlWarnings::~AllowQmlWarnings()
{
    --allowed;
}

} // namespace vindemar::test
