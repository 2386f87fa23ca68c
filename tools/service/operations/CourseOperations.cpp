#include "platform/core/Clock.h"
#include "platform/core/Number.h"
#include "platform/xml/Parser.h"
#include "tools/service/Refusal.h"
#include "tools/service/operations/Operations.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace vindemar::standin {

namespace {

constexpr auto CourseList = "courses.xml";
constexpr auto XmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

/// The course list of the teacher's school, with the files around it. Only a teacher may change it.
class SchoolCourses {
public:
    explicit SchoolCourses(Invocation& call)
        : m_user(call.user())
        , m_folder(call.content.path() + u'/' + m_user.school().contentLocation())
    {
        if (m_user.isLearner())
            throw Refusal("errorTeachersOnly");
        m_list = xml::parse(readFile(CourseList));
        m_namespace = m_list.declaredNamespace();
        m_list.setDeclaredNamespace({});
    }

    const StoredUser& teacher() const { return m_user; }

    xml::Node entry(const QString& courseId) const
    {
        for (const xml::Node& course : courses().children("course")) {
            if (!courseId.isEmpty() && course.attribute("id") == courseId)
                return course;
        }
        throw Refusal("errorCourseDoesNotExist");
    }

    /// One above the highest id of the list, so that ids are never used twice while the list lasts.
    QString newId() const
    {
        double highest = 1000;
        for (const xml::Node& course : courses().children("course"))
            highest = std::max(highest, course.numberAttribute("id"));
        return numberToText(highest + 1);
    }

    xml::Node courses() const { return m_list.child("courses"); }

    /// A listed menu's file. The list names no file outside the school's folder.
    QString menuFile(const xml::Node& entry) const
    {
        const QString href = entry.attribute("href");
        QString path = QDir::cleanPath(m_folder + u'/' + href);
        if (href.isEmpty() || !path.startsWith(m_folder + u'/'))
            throw Refusal("errorNoSuchFile");
        return path;
    }

    void write(const QString& path, const QString& text) const
    {
        QDir().mkpath(QFileInfo(path).path());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
            throw Error(QString("Cannot write %1: %2").arg(path, file.errorString()));
    }

    void saveList() const
    {
        m_list.setDeclaredNamespace(m_namespace);
        write(m_folder + u'/' + CourseList, XmlDeclaration + m_list.toXMLString());
        m_list.setDeclaredNamespace({});
    }

private:
    QString readFile(const QString& name) const
    {
        QFile file(m_folder + u'/' + name);
        if (!file.open(QIODevice::ReadOnly))
            throw Refusal("errorNoSuchFile");
        return QString::fromUtf8(file.readAll());
    }

    StoredUser m_user;
    QString m_folder;
    xml::Node m_list;
    QString m_namespace;
};

/// A course element travels as XML, or as the text of its markup.
QString courseIdOf(const amf::Value& course)
{
    if (course.isObject())
        return course["id"].toText();
    try {
        return xml::parse(course.toText()).attribute("id");
    } catch (const xml::ParseError&) {
        return {};
    }
}

QString newMenu(const QString& id, const amf::Value& description)
{
    const QString caption = description["caption"].toText();
    QString attributes =
        QString(R"(id="%1" caption="%2")")
            .arg(id.toHtmlEscaped(), (caption.isEmpty() ? "New course" : caption).toHtmlEscaped());
    for (const char* name : {"description", "class"}) {
        if (const QString value = description[name].toText(); !value.isEmpty())
            attributes += QString(R"( %1="%2")").arg(name, value.toHtmlEscaped());
    }
    return XmlDeclaration
           + QString(R"(<orvel xmlns="http://www.w3.org/1999/xhtml">
    <head>
        <script id="model" type="application/xml">
            <menu>
                <course %1>
                    <publication/>
                </course>
            </menu>
        </script>
    </head>
    <body/>
</orvel>
)")
                 .arg(attributes);
}

} // namespace

amf::Value courseSessionUpdate(Invocation& call)
{
    call.user();
    return {};
}

amf::Value courseCreate(Invocation& call)
{
    const SchoolCourses school(call);
    const QString id = school.newId();
    const QString filename = id + "/menu.xml";
    const xml::Node entry =
        school.courses().appendChild(xml::Node::element("course", {{"id", id}, {"href", filename}}));
    school.write(school.menuFile(entry), newMenu(id, call.argument(1)));
    school.saveList();
    return amf::Object{{"filename", filename}, {"id", id}};
}

amf::Value courseSave(Invocation& call)
{
    const SchoolCourses school(call);
    const QString filename = call.argument(1).toText();
    const QString text = call.argument(2).toText();
    for (const xml::Node& entry : school.courses().children("course")) {
        if (entry.attribute("href") != filename)
            continue;
        try {
            if (xml::parse(text).localName() != "orvel")
                throw Refusal("errorInvalidCourse");
        } catch (const xml::ParseError&) {
            throw Refusal("errorInvalidCourse");
        }
        school.write(school.menuFile(entry), text);
        return amf::Object{{"filename", filename}};
    }
    throw Refusal("errorCourseDoesNotExist");
}

amf::Value courseDelete(Invocation& call)
{
    const SchoolCourses school(call);
    const QString id = courseIdOf(call.argument(1));
    const xml::Node entry = school.entry(id);
    const QString file = school.menuFile(entry);
    entry.remove();
    school.saveList();
    QFile::remove(file);
    QDir().rmdir(QFileInfo(file).path());
    return amf::Object{{"id", id}};
}

amf::Value sendWelcomeEmail(Invocation& call)
{
    const SchoolCourses school(call);
    const QString courseId = courseIdOf(call.argument(1));
    school.entry(courseId);
    const QString groupId = call.argument(2).toText();
    if (!school.teacher().school().groupLineage(groupId).contains(groupId))
        throw Refusal("errorNotAllowed");
    call.database.run("INSERT INTO welcomeEmails (userId, courseId, groupId, askedAt) VALUES (?, ?, ?, ?)",
                      {school.teacher().id, courseId, groupId, Clock::current().millisecondsSinceEpoch()});
    return true;
}

} // namespace vindemar::standin
