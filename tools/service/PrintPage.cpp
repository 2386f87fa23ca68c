#include "tools/service/PrintPage.h"

#include "platform/xml/Parser.h"
#include "services/documents/XHTML.h"

#include <QFile>
#include <QSet>
#include <QUrl>

namespace vindemar::standin::PrintPage {

namespace {

constexpr auto WritingLine = "__________";

std::optional<QString> fromBase64(const QString& text)
{
    const auto result =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result || result.decoded.isEmpty())
        return std::nullopt;
    return QString::fromUtf8(result.decoded);
}

Shown page(int status, const QString& title, const QString& body, const QString& head = {})
{
    return {status, "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title.toHtmlEscaped()
                        + "</title>" + head + "</head>\n<body>\n" + body + "</body></html>\n"};
}

bool isBlock(const xml::Node& node)
{
    static const QSet<QString> blocks{"p", "h1", "h2", "h3", "h4", "li", "div", "header", "section", "td"};
    return blocks.contains(node.localName());
}

/// The ids of content that the exercise only shows as feedback, hints and pop-ups.
QSet<QString> contentIds(const XHTML& exercise)
{
    QSet<QString> ids;
    for (const xml::Node& script : exercise.modelScripts()) {
        for (const char* name : {"feedback", "hint", "popup"}) {
            for (const xml::Node& element : script.descendants(name)) {
                if (const QString id = element.attribute("source"); !id.isEmpty())
                    ids << id;
            }
        }
        for (const xml::Node& element : script.descendants()) {
            if (const QString id = element.attribute("unmatchedFeedbackSource"); !id.isEmpty())
                ids << id;
        }
    }
    return ids;
}

class Printer {
public:
    explicit Printer(QSet<QString> hidden)
        : m_hidden(std::move(hidden))
    {
    }

    QString print(const xml::Node& node)
    {
        walk(node);
        endLine();
        return m_html;
    }

private:
    void walk(const xml::Node& node)
    {
        if (node.isText())
            return void(m_line += node.text().toHtmlEscaped());
        if (!node.isElement() || m_hidden.contains(node.attribute("id")))
            return;

        const QString& name = node.localName();
        if (name == "audio" || name == "video" || name == "script" || name == "style")
            return;
        if (name == "input") {
            // The words of an error-correction gap are what the learner corrects.
            const QString value = node.attribute("value");
            return void(m_line +=
                        value.isEmpty() ? QString(WritingLine) : "<u>" + value.toHtmlEscaped() + "</u>");
        }
        if (name == "select") {
            QStringList options;
            for (const xml::Node& option : node.children("option"))
                options << option.text().toHtmlEscaped();
            return void(m_line += WritingLine + QString(" (") + options.join(" / ") + ")");
        }
        if (name == "br")
            return void(m_line += ' ');

        const bool block = isBlock(node);
        if (block)
            endLine();
        for (const xml::Node& child : node.children())
            walk(child);
        if (block)
            endLine(name.startsWith('h') ? name : QString("p"));
    }

    void endLine(const QString& tag = "p")
    {
        const QString text = m_line.simplified();
        m_line.clear();
        if (!text.isEmpty())
            m_html += QString("<%1>%2</%1>\n").arg(tag, text);
    }

    QSet<QString> m_hidden;
    QString m_line;
    QString m_html;
};

} // namespace

Shown show(const QString& document, const QString& folder, const ContentFolder& content)
{
    const std::optional<QString> address = fromBase64(document);
    const std::optional<QString> base = fromBase64(folder);
    if (!address || !base)
        return page(400, "Not printable", "<p>The page was not told which exercise to print.</p>\n");

    QFile file(content.fileAt(QUrl(*address).path()));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return page(404, "Not found", "<p>There is no exercise at " + address->toHtmlEscaped() + ".</p>\n");

    XHTML exercise;
    try {
        xml::Settings settings = xml::Settings::current();
        settings.ignoreWhitespace = false;
        exercise.setXml(xml::parse(QString::fromUtf8(file.readAll()), settings));
    } catch (const std::exception&) {
        return page(404, "Not found",
                    "<p>The exercise at " + address->toHtmlEscaped() + " cannot be read.</p>\n");
    }

    QString head = "<base href=\"" + (*base + "/").toHtmlEscaped() + "\">";
    for (const xml::Node& link : exercise.xml().child("head").children("link")) {
        if (link.attribute("rel") == "stylesheet")
            head += "<link rel=\"stylesheet\" href=\"" + link.attribute("href").toHtmlEscaped() + "\">";
    }
    const QString title = exercise.xml().child("head").child("title").text();
    Printer printer(contentIds(exercise));
    return page(200, title.isEmpty() ? QString("Exercise") : title, printer.print(exercise.body()), head);
}

} // namespace vindemar::standin::PrintPage
