/*
 * Delivers one XHTML document of the content folder to the logged-in user, edited on the way as
 * the call asks. `xhtmlLoad` builds a `Delivery`, which identifies the user, finds the file and
 * parses it. The requested transforms then edit that one tree in the order sent, so a later one
 * sees what an earlier one changed, and `finish` writes the tree out as text. A refusal while the
 * `Delivery` is being built ends the call before any transform runs.
 */
#include "platform/xml/Parser.h"
#include "services/documents/XHTML.h"
#include "services/menu/EnabledFlag.h"
#include "services/menu/MenuTransforms.h"
#include "tools/service/Refusal.h"
#include "tools/service/Samples.h"
#include "tools/service/operations/Operations.h"
#include "tools/service/operations/Schedule.h"

#include <QUrl>

namespace vindemar::standin {

namespace {

/// A document of the content folder, on its way to one user.
class Delivery {
public:
    // Members are initialised in the order of their declaration, so a caller who is not logged in
    // is refused before the folder or file is looked at. Only the path of `currentDir` is kept,
    // without scheme or host.
    Delivery(Invocation& call, const amf::Value& href)
        : m_call(call)
        , m_user(call.user())
        , m_folder(QUrl(href["currentDir"].toText()).path())
    {
        const QString file = fileNamed(href["filename"].toText());
        // A file outside the school's folder gets this same answer; only the requested type
        // decides which of the two texts is sent.
        if (file.isNull())
            throw Refusal(href["type"].toText() == Href::MENU_XHTML ? "errorCourseDoesNotExist"
                                                                    : "errorNoSuchFile");
        m_root = xml::parse(readText(file), xml::Settings::verbatim());
        m_namespace = m_root.declaredNamespace();
        // The namespace is set aside so that the transforms can look up elements by plain names
        // such as `course`; `finish` puts it back.
        m_root.setDeclaredNamespace({});
    }

    /// The stand-in hides no content and has no tests to randomise, so it passes those transforms over.
    void apply(const amf::Value& transform)
    {
        // A name without a branch below changes nothing and raises no error.
        const QString name = transform.object().shortType();
        if (name == "ProgressExerciseScoresTransform")
            addScores();
        else if (name == "ProgressSummaryTransform")
            ProgressSummaryTransform().transform(m_root);
        else if (name == "DirectStartDisableTransform")
            restrictTo(transform["directStart"]);
        else if (name == "PublicationUnitTransform")
            lockUnits();
        else if (name == "CourseAttributeCopyTransform")
            describeCourses();
        else if (name == "PublicationCourseTransform")
            dropClosedCourses();
    }

    QString finish() const
    {
        m_root.setDeclaredNamespace(m_namespace);
        return m_root.toXMLString(xml::Settings::verbatim());
    }

private:
    /// Null unless the file lies in the folder of the user's own school.
    QString fileNamed(const QString& filename) const
    {
        const QString file = m_call.content.fileAt(m_folder + u'/' + filename);
        // The closing slash matters: without it, a school in `north` would also match files in
        // `northwest`.
        const QString schoolFolder = m_call.content.path() + u'/' + m_user.school().contentLocation() + u'/';
        return file.startsWith(schoolFolder) ? file : QString();
    }

    /// The `course` of the menu that an entry of the course list names; none when there is no such menu.
    xml::Node courseOf(const xml::Node& entry) const
    {
        // The entry's `href` is taken as relative to the folder of the document being delivered.
        const QString file = fileNamed(entry.attribute("href"));
        try {
            return file.isNull() ? xml::Node() : XHTML(readXml(file)).menu().child("course");
        } catch (const xml::ParseError&) {
            return {};
        }
    }

    // Runs one query for each course and merges the rows into its exercises. Rows with a score
    // below 0 are included, so they raise `done` as well.
    void addScores()
    {
        for (const xml::Node& course : m_root.descendants("course")) {
            // Indexed by id to spare a search of the tree for each row. Should two exercises of a
            // course share an id, the later one gets the scores.
            QHash<QString, xml::Node> exercises;
            for (const xml::Node& exercise : course.descendants("exercise"))
                exercises.insert(exercise.attribute("id"), exercise);

            for (const QSqlRecord& row :
                 m_call.database.run("SELECT * FROM scores WHERE userId = ? AND courseId = ? ORDER BY id",
                                     {m_user.id, course.attribute("id")})) {
                // A row whose exercise is no longer in the menu finds an empty node here and is
                // passed over.
                if (const xml::Node exercise = exercises.value(row.value("exerciseId").toString())) {
                    // Each row adds one: from `done` 0, three rows give `done` 3 and three `score`
                    // children, in the order of their row ids.
                    exercise.setAttribute("done", exercise.numberAttribute("done") + 1);
                    exercise.appendChild(
                        xml::Node::element("score", {{"score", row.value("score").toString()},
                                                     {"duration", row.value("duration").toString()},
                                                     {"datetime", row.value("dateStamp").toString()}}));
                }
            }
        }
    }

    void restrictTo(const amf::Value& start)
    {
        // The four texts are matched by position, so a swapped pair would still compile.
        DirectStartDisableTransform(DirectStart{start["courseID"].toText(), start["unitID"].toText(),
                                                start["exerciseID"].toText(), start["groupID"].toText()})
            .transform(m_root);
    }

    void lockUnits()
    {
        for (const xml::Node& course : m_root.descendants("course")) {
            const Schedule schedule(course, m_user);
            // Advances for open and closed units alike, because `Schedule` counts the same direct
            // `unit` children from 0.
            qsizetype index = 0;
            for (const xml::Node& unit : course.children("unit")) {
                if (!schedule.isUnitOpen(index++))
                    unit.setAttribute("enabledFlag", EnabledFlag::of(unit) | EnabledFlag::EF_DISABLED);
            }
        }
    }

    void describeCourses()
    {
        // The menu's attributes replace those of the same name on the entry; an entry without a
        // readable menu keeps its own.
        for (const xml::Node& entry : m_root.child("courses").children("course")) {
            const xml::Node course = courseOf(entry);
            for (const xml::Attribute& attribute : course.attributes())
                entry.setAttribute(attribute.name, attribute.value);
        }
    }

    void dropClosedCourses()
    {
        for (const xml::Node& entry : m_root.child("courses").children("course")) {
            // A course whose menu is broken stays, so that opening it tells what is wrong.
            if (const xml::Node course = courseOf(entry); course && !Schedule(course, m_user).isCourseOpen())
                entry.remove();
        }
    }

    Invocation& m_call;
    StoredUser m_user;
    /// As a URL's path.
    QString m_folder;
    xml::Node m_root;
    // Held from the constructor until `finish`.
    QString m_namespace;
};

} // namespace

amf::Value xhtmlLoad(Invocation& call)
{
    const amf::Value href = call.argument(1);
    const amf::Value transforms = href["transforms"];

    Delivery delivery(call, href);
    for (const amf::Value& transform : transforms.list())
        delivery.apply(transform);
    return delivery.finish();
}

} // namespace vindemar::standin
