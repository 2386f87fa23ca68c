#pragma once

// GoogleTest for code that speaks Qt: readable failures, matchers for texts, and waiting.

#include "platform/amf/Value.h"

#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << (text.isNull() ? "null" : '"' + text.toStdString() + '"');
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.toHex(' ').toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

namespace vindemar::amf {

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << value.toString();
}

} // namespace vindemar::amf

namespace vindemar::test {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

MATCHER_P(HasText, part, "")
{
    return QString(arg).contains(part);
}

/// For `EXPECT_THAT([&] { ... }, FailsWith("part of the message"))`.
inline auto FailsWith(const std::string& part)
{
    return testing::ThrowsMessage<Error>(testing::HasSubstr(part));
}

/// Runs the event loop until a condition holds. False when it still does not after a generous while.
template <typename Condition>
[[nodiscard]] bool waitUntil(Condition condition)
{
    // `QTest::qWaitFor` sleeps between two looks; this wakes with the next event.
    QTimer pulse;
    pulse.start(5);
    const QDeadlineTimer deadline(20'000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

/// Runs whatever the event loop has ready, deferred deletions included.
inline void runPendingEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace vindemar::test
