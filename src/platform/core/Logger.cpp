/*
 * Sends messages to Qt's log under named categories. Loggers of the same name share one category
 * from a process-wide table, and a message's placeholders are filled only once its level is known
 * to be enabled.
 */
#include "platform/core/Logger.h"

#include "platform/core/Text.h"
#include "platform/core/TypeName.h"

#include <QLoggingCategory>

#include <cstdio>
#include <map>
#include <mutex>

namespace vindemar {

namespace {

const QLoggingCategory* categoryNamed(const QString& name)
{
    static std::mutex mutex;
    // A Qt category keeps the pointer to its name rather than a copy. Map entries never move and
    // none is removed, so both the names and the categories handed out stay valid.
    static std::map<QByteArray, std::unique_ptr<QLoggingCategory>> categories;

    const std::scoped_lock lock(mutex);
    // An existing name gives its stored entry; a new one gives an entry with a null category,
    // which is filled in below while the lock is still held.
    auto& [storedName, category] = *categories.try_emplace(name.toUtf8()).first;
    if (!category)
        category = std::make_unique<QLoggingCategory>(storedName.constData());
    return category.get();
}

} // namespace

Logger::Logger(const QString& category)
    : m_category(categoryNamed(category))
{
}

Logger::Logger(const std::type_info& type)
    : Logger(qualifiedTypeName(type))
{
}

void Logger::useConsole()
{
    // Written here rather than by Qt's own handler, which may send the lines to the system's journal,
    // and which is told otherwise only through the environment.
    qInstallMessageHandler([](QtMsgType level, const QMessageLogContext& context, const QString& message) {
        const QString line = qFormatLogMessage(level, context, message);
        if (line.isNull())
            return;
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        // Qt aborts after a fatal message, so the line must be out before this returns.
        std::fflush(stderr);
    });
    qSetMessagePattern("[%{if-debug}DEBUG%{endif}%{if-info}INFO%{endif}%{if-warning}WARN%{endif}"
                       "%{if-critical}ERROR%{endif}%{if-fatal}FATAL%{endif}] %{category} %{message}");
    // Some distributions switch every debug line off.
    QLoggingCategory::setFilterRules("vindemar.*=true");
}

void Logger::write(QtMsgType level, const QString& message, const QStringList& args) const
{
    if (!m_category->isEnabled(level))
        return;

    const QString line = fillPlaceholders(message, [&args](QStringView name) -> std::optional<QString> {
        bool isIndex = false;
        const int index = name.toInt(&isIndex);
        // With two arguments, 0 and 1 name a fill; 2, -1 and "x" do not.
        if (!isIndex || index < 0 || index >= args.size())
            return std::nullopt;
        const QString& fill = args[index];
        if (fill.size() <= MaxFill)
            return fill;
        // A fill of 1000 characters becomes its first 300 and the note "(1000 characters in all)".
        return fill.left(MaxFill) + QString("… (%1 characters in all)").arg(fill.size());
    });
    qt_message_output(level, QMessageLogContext(nullptr, 0, nullptr, m_category->categoryName()), line);
}

} // namespace vindemar
