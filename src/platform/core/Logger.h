#pragma once

#include "platform/core/Number.h"

#include <QStringList>

#include <type_traits>
#include <typeinfo>

class QLoggingCategory;

namespace vindemar {

/// Writes the messages of one category to Qt's log, filling their "{0}", "{1}" placeholders.
///
/// A class logs under its own qualified name, so `QT_LOGGING_RULES="vindemar.XHTMLProxy=false"` silences it.
/// What fills a placeholder often comes from outside, so each is cut to `MaxFill` characters.
class Logger {
public:
    static constexpr qsizetype MaxFill = 300;

    explicit Logger(const QString& category);
    explicit Logger(const std::type_info& type);

    /// Sends the log to standard error, each line with its level and category and no time.
    static void useConsole();

    template <typename... Args>
    void debug(const QString& message, const Args&... args) const
    {
        write(QtDebugMsg, message, {textOf(args)...});
    }

    template <typename... Args>
    void info(const QString& message, const Args&... args) const
    {
        write(QtInfoMsg, message, {textOf(args)...});
    }

    template <typename... Args>
    void warn(const QString& message, const Args&... args) const
    {
        write(QtWarningMsg, message, {textOf(args)...});
    }

    template <typename... Args>
    void error(const QString& message, const Args&... args) const
    {
        write(QtCriticalMsg, message, {textOf(args)...});
    }

private:
    template <typename T>
    static QString textOf(const T& value)
    {
        if constexpr (std::is_arithmetic_v<T>)
            return numberToText(static_cast<double>(value));
        else if constexpr (std::is_convertible_v<T, QString>)
            return value;
        else
            return value.toString();
    }

    void write(QtMsgType level, const QString& message, const QStringList& args) const;

    const QLoggingCategory* m_category;
};

} // namespace vindemar
