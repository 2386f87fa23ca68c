/*
 * Installs a Qt message handler that gathers the formatted log in one list for the whole process,
 * and puts the former handler back at the end. Messages may come from several threads, so the list
 * is touched only under its mutex.
 */
#include "tests/support/LogCapture.h"

#include "tests/support/QmlWarnings.h"

#include <gtest/gtest.h>

#include <iostream>
#include <mutex>

namespace vindemar::test {

namespace {

// The stand-in service logs from threads of its own.
std::mutex linesMutex;
QStringList capturedLines;

void capture(QtMsgType level, const QMessageLogContext& context, const QString& message)
{
    checkForQmlWarning(level, context, message);
    const QString line = qFormatLogMessage(level, context, message);
    // Qt ends the program after a fatal message, so the destructor would never get to print this
    // line.
    if (level == QtFatalMsg)
        std::cerr << line.toStdString() << '\n';
    const std::scoped_lock lock(linesMutex);
    capturedLines.append(line);
}

} // namespace

LogCapture::LogCapture()
    : m_previous(qInstallMessageHandler(capture))
{
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    const std::scoped_lock lock(linesMutex);
    if (testing::Test::HasFailure())
        std::cerr << capturedLines.join(u'\n').toStdString() << '\n';
    capturedLines.clear();
}

void LogCapture::forget()
{
    const std::scoped_lock lock(linesMutex);
    capturedLines.clear();
}

QStringList LogCapture::lines() const
{
    const std::scoped_lock lock(linesMutex);
    // The copy is made while the lock is held, so the caller can read it freely.
    return capturedLines;
}

} // namespace vindemar::test
