#pragma once

// GoogleTest for code that speaks Qt: readable failures, matchers for texts, and waiting.

#include "platform/core/Error.h"

#include <QStringList>
#include <QTest>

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
    return QTest::qWaitFor([&] { return static_cast<bool>(condition()); }, 20'000);
}

/// Runs whatever the event loop has ready, deferred deletions included.
inline void runPendingEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace vindemar::test
