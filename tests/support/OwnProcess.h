#pragma once

#include <QMap>
#include <QString>

#include <functional>

namespace vindemar::test {

/// Runs part of the current test in a process of its own, started with these variables added to its
/// environment, and fails the test when that part fails there.
///
/// A process may not write its own environment once threads run, since another thread may be reading it
/// at that moment. The test runs again in the new process, where only this part, of all the parts that
/// the test hands here, is run; the rest of the test runs in both.
void inOwnProcess(const QMap<QString, QString>& environment, const std::function<void()>& part);

} // namespace vindemar::test
