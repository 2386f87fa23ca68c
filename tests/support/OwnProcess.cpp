/*
 * Starts the test program a second time, filtered to the current test, and judges the part by how
 * that process ends. The caller's variables, joined into one text, serve as the part's name, which
 * the new process finds in its environment. When the test there reaches the same call, the names
 * match and the part runs.
 */
#include "tests/support/OwnProcess.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace vindemar::test {

namespace {

/// Names the part that a process was started for.
constexpr char PartVariable[] = "VINDEMAR_TEST_PART";

QString partName(const QMap<QString, QString>& environment)
{
    QStringList pieces;
    for (auto each = environment.begin(); each != environment.end(); ++each)
        pieces << each.key() + '=' + each.value();
    return pieces.join(';');
}

} // namespace

void inOwnProcess(const QMap<QString, QString>& environment, const std::function<void()>& part)
{
    const QString name = partName(environment);
    // A process that finds the variable set returns here whether or not the name matches, so a
    // started one never starts another.
    if (qEnvironmentVariableIsSet(PartVariable)) {
        if (qEnvironmentVariable(PartVariable) == name)
            part();
        return;
    }

    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment started = QProcessEnvironment::systemEnvironment();
    for (auto each = environment.begin(); each != environment.end(); ++each)
        started.insert(each.key(), each.value());
    started.insert(PartVariable, name);
    QProcess process;
    process.setProcessEnvironment(started);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    // Also false when the process could not be started.
    const bool ended = process.waitForFinished(240'000);
    if (!ended)
        process.kill();
    EXPECT_TRUE(ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << "the part run with " << name.toStdString() << " failed; its output is above";
}

} // namespace vindemar::test
