#pragma once

#include <QByteArray>

#include <ctime>

namespace vindemar::test {

/// Puts the process in a time zone, such as "Asia/Hong_Kong", for as long as this lives.
class TimeZone {
public:
    explicit TimeZone(const char* name) { enter(name); }
    ~TimeZone() { enter(m_previous); }
    Q_DISABLE_COPY_MOVE(TimeZone)

private:
    static void enter(const QByteArray& name)
    {
        if (name.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", name);
        tzset();
    }

    QByteArray m_previous = qgetenv("TZ");
};

} // namespace vindemar::test
