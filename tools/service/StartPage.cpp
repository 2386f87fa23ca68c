#include "tools/service/StartPage.h"

#include "platform/core/Error.h"
#include "tools/service/Samples.h"
#include "util/Crypt.h"

#include <QStringList>

namespace vindemar::standin {

namespace {

bool isTitleFolder(const QString& folder)
{
    for (const xml::Node& literal : readXml(CopyDocument).child("language").descendants("lit")) {
        if (literal.attribute("name").startsWith("path") && literal.text() == folder)
            return true;
    }
    return false;
}

/// The player writes "&" inside a value as "%26", and nothing else escaped.
QHash<QString, QString> piecesOf(const QString& query)
{
    QHash<QString, QString> pieces;
    for (const QString& piece : query.split(u'&')) {
        const qsizetype equals = piece.indexOf(u'=');
        if (equals > 0)
            pieces.insert(piece.first(equals), piece.sliced(equals + 1).replace("%26", "&"));
    }
    return pieces;
}

QString startingPointOf(const QString& text)
{
    if (text.startsWith("unit:"))
        return "Unit " + text.sliced(5);
    if (text.startsWith("ex:"))
        return "Exercise " + text.sliced(3);
    return "The start of the course";
}

QString page(const QString& title, const QString& body)
{
    return QString(
               "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
               "<body>\n%2</body></html>\n")
        .arg(title.toHtmlEscaped(), body);
}

} // namespace

std::optional<StartPage::Shown> StartPage::show(const QString& folder, const QString& name,
                                                const QString& data)
{
    if (!isTitleFolder(folder))
        return std::nullopt;

    QHash<QString, QString> pieces;
    try {
        pieces = piecesOf(Crypt().decryptURL(data));
    } catch (const Error&) {
        return Shown{
            400, page("Start page", "<p>This link cannot be read. Please open the exercise again.</p>\n")};
    }

    QString rows;
    const auto row = [&rows](const QString& id, const QString& label, const QString& value) {
        rows += QString("<dt>%1</dt><dd id=\"%2\">%3</dd>\n").arg(label, id, value.toHtmlEscaped());
    };
    // The password is checked by the title's own login, and never shown.
    row("learner", "Learner", pieces.value("userName"));
    if (pieces.contains("email"))
        row("email", "E-mail", pieces.value("email"));
    if (pieces.contains("studentID"))
        row("studentID", "Student ID", pieces.value("studentID"));
    row("prefix", "School", pieces.value("prefix"));
    if (pieces.contains("course"))
        row("course", "Course", pieces.value("course"));
    row("startingPoint", "Starting point", startingPointOf(pieces.value("startingPoint")));
    row("page", "Page", folder + u'/' + name);
    return Shown{200, page(folder, "<h1>" + folder.toHtmlEscaped() + "</h1>\n<dl>\n" + rows + "</dl>\n")};
}

} // namespace vindemar::standin
