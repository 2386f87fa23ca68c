// The player's command line, run as a person would at a terminal with no display at hand.

#include "tests/support/Expectations.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace vindemar::test {

namespace {

/// How the player ended, and what it wrote.
struct Outcome {
    int status;
    QString out;
    QString err;
};

/// Runs the player in an environment that names no display, no platform and no home.
Outcome runPlayer(const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment bare;
    bare.insert("PATH", "/usr/bin:/bin");
    program.setProcessEnvironment(bare);
    program.start(PLAYER_PROGRAM, arguments);
    EXPECT_TRUE(program.waitForFinished(20000)) << arguments.join(' ').toStdString();
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

} // namespace

TEST(CommandLine, HelpNeedsNoDisplay)
{
    for (const char* help : {"--help", "-h"}) {
        const Outcome run = runPlayer({help});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_THAT(run.out, HasText("Usage: vindemar-player"));
        for (const char* option : {"--device", "--base", "--settings", "--host-script", "NAME=VALUE"})
            EXPECT_THAT(run.out, HasText(option));
        for (const char* parameter :
             {"prefix=", "email=", "username=", "studentID=", "password=", "scorm=", "course=", "courseID=",
              "startingPoint=", "language=", "ip=", "productCode=", "dbHost=", "sessionID=", "sessionid=",
              "resize=", "startTime="})
            EXPECT_THAT(run.out, HasText(parameter));
        EXPECT_EQ(run.err, "");
    }
}

TEST(CommandLine, ABadArgumentGetsOneLineAndStatusTwoWithoutADisplay)
{
    for (const QStringList& arguments :
         {QStringList{"--device=phone"}, QStringList{"--colour"}, QStringList{"course"}}) {
        const Outcome run = runPlayer(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_THAT(run.err, HasText("vindemar-player: "));
    }
}

} // namespace vindemar::test
