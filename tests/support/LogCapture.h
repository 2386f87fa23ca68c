#pragma once

#include <QStringList>

namespace vindemar::test {

/// Collects the log while it lives, and prints it only if the test has failed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    Q_DISABLE_COPY_MOVE(LogCapture)

    /// As the console would show them: "[WARN] vindemar.Browser Refused to open ...".
    QStringList lines() const;
    /// The number of lines that hold this text.
    qsizetype count(const QString& part) const { return lines().filter(part).size(); }
    /// Drops the lines collected so far, for a long test whose earlier stretches have passed.
    void forget();

private:
    QtMessageHandler m_previous;
};

} // namespace vindemar::test
