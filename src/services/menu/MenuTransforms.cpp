/*
 * Changes menu trees in place for the learner who has them open. One transform adds up progress
 * from exercises to units to courses, and `removeLearnerProgress` takes those figures out again.
 * Another narrows the menu to a direct start by rewriting "enabledFlag", after working out the
 * unit and course from the ids it was given. The functions at the end assemble these and further
 * transforms in order and register them with the document proxy.
 */
#include "services/menu/MenuTransforms.h"

#include "services/documents/XHTMLProxy.h"
#include "services/menu/EnabledFlag.h"

#include <algorithm>
#include <cmath>

namespace vindemar {

namespace {

/// What the summary writes on each unit and course.
constexpr const char* TotalNames[] = {
    "of",       "count",        "totalDone",       "totalScore", "scoredCount", "durationCount",
    "duration", "averageScore", "averageDuration", "coverage"};

// Running sums for one unit or course. They are doubles, so the divisions in `writeTo` keep their
// fraction until it is rounded down.
struct Totals {
    void add(const xml::Node& exercise)
    {
        // Counts each exercise, tried or not, as the base for the coverage; `count` rises just for
        // those with at least one try.
        ++of;
        if (const double done = exercise.numberAttribute("done"); done > 0) {
            ++count;
            totalDone += done;
        }
        for (const xml::Node& attempt : exercise.children("score")) {
            // A score of 0 counts, so the attribute has to be present as well. A negative one
            // stays out of the average, though its duration is still added below. Scores of 80, -1
            // and 65 give a total of 145 over 2, and an average of 72.
            if (const double score = attempt.numberAttribute("score");
                attempt.hasAttribute("score") && score >= 0) {
                ++scoredCount;
                totalScore += score;
            }
            if (const double seconds = attempt.numberAttribute("duration"); seconds > 0) {
                ++durationCount;
                duration += seconds;
            }
        }
    }

    // Adds up sums, never averages, so that each attempt weighs the same. One unit with a score of
    // 90 and another with two of 60 give the course 210 / 3 = 70, not the 75 between the unit
    // averages.
    void add(const Totals& other)
    {
        of += other.of;
        count += other.count;
        totalDone += other.totalDone;
        totalScore += other.totalScore;
        scoredCount += other.scoredCount;
        durationCount += other.durationCount;
        duration += other.duration;
    }

    void writeTo(const xml::Node& node) const
    {
        // Rounds down, and gives 0 where nothing was scored or timed instead of dividing by zero.
        const auto share = [](double total, double parts) {
            return parts == 0 ? 0 : std::floor(total / parts);
        };
        node.setAttribute("of", of);
        node.setAttribute("count", count);
        node.setAttribute("totalDone", totalDone);
        node.setAttribute("totalScore", totalScore);
        node.setAttribute("scoredCount", scoredCount);
        node.setAttribute("durationCount", durationCount);
        node.setAttribute("duration", duration);
        node.setAttribute("averageScore", share(totalScore, scoredCount));
        node.setAttribute("averageDuration", share(duration, durationCount));
        // The share comes first and the hundred after, as the service works it out: 29 of 100 is 28, and the
        // figure does not change when the player sums the menu again after a score.
        node.setAttribute("coverage", of == 0 ? 0 : std::floor(count / of * 100));
    }

    double of = 0;
    double count = 0;
    double totalDone = 0;
    double totalScore = 0;
    double scoredCount = 0;
    double durationCount = 0;
    double duration = 0;
};

void summarise(const xml::Node& course)
{
    Totals courseTotals;
    for (const xml::Node& unit : course.descendants("unit")) {
        Totals unitTotals;
        for (const xml::Node& exercise : unit.descendants("exercise"))
            unitTotals.add(exercise);
        // Overwrites whatever figures the unit had, so summing again after a new score does not
        // count anything twice.
        unitTotals.writeTo(unit);
        courseTotals.add(unitTotals);
    }
    courseTotals.writeTo(course);
}

/// Whether a node lies in the menu's model script, below the root.
bool isInModel(const xml::Node& root, const xml::Node& node)
{
    // Climbs from the parent and stops at the root, which is itself not tested.
    for (xml::Node above = node.parent(); above && above != root; above = above.parent()) {
        if (above.isNamed("script") && above.attribute("id") == "model")
            return true;
    }
    return false;
}

/// The id of the first `outer` element that has an `inner` one with this id below it: the outermost
/// `outer` around the first such `inner`, since any `outer` that begins earlier ends before that one.
QString idOfHolder(const xml::Node& root, const char* outer, const char* inner, const QString& id)
{
    for (const xml::Node& held : root.descendants(inner)) {
        if (held.attribute("id") != id)
            continue;
        xml::Node holder;
        // Goes on climbing after a match, so the last one assigned is the outermost.
        for (xml::Node above = held.parent(); above && above != root; above = above.parent()) {
            if (above.isNamed(outer))
                holder = above;
        }
        // An element with the right id but no such holder is passed over, and the search goes on
        // to the next one with that id.
        if (holder)
            return holder.attribute("id");
    }
    throw Error(QString("No %1 of the menu holds the %2 %3 to start at").arg(outer, inner, id));
}

/// Enables the node when its attribute has the value, and disables it otherwise. True when enabled.
bool enableIfMatching(const xml::Node& node, const char* attribute, const QString& value)
{
    using namespace EnabledFlag;
    const bool matches = node.attribute(attribute) == value;
    // Replaces the whole flag, dropping other bits such as autoplay. A match gets 1 | 2 = 3, which
    // `linkExerciseInMenu` accepts; anything else gets 8, which it refuses.
    node.setAttribute("enabledFlag", matches ? EF_MENU_ON | EF_NAVIGATE_ON : EF_DISABLED);
    return matches;
}

} // namespace

void ProgressSummaryTransform::transform(const xml::Node& root)
{
    // One walk of a large menu instead of two: a course is looked for first, and its few ancestors then.
    for (const xml::Node& course : root.descendants("course")) {
        if (isInModel(root, course))
            summarise(course);
    }
}

void removeLearnerProgress(const xml::Node& root)
{
    for (const xml::Node& course : root.descendants("course")) {
        if (!isInModel(root, course))
            continue;
        // The table has to name every attribute that `Totals::writeTo` sets: one left out would
        // stay in the menu as the learner's own figure.
        for (const char* name : TotalNames)
            course.removeAttribute(name);
        for (const xml::Node& unit : course.descendants("unit")) {
            for (const char* name : TotalNames)
                unit.removeAttribute(name);
        }
        for (const xml::Node& exercise : course.descendants("exercise")) {
            exercise.removeAttribute("done");
            exercise.removeAttribute("layoutheight");
            for (const xml::Node& score : exercise.children("score"))
                score.remove();
        }
    }
}

// No direct start becomes one with empty ids, for which `transform` changes nothing.
DirectStartDisableTransform::DirectStartDisableTransform(std::optional<DirectStart> directStart)
    : m_start(std::move(directStart).value_or(DirectStart()))
{
}

void DirectStartDisableTransform::transform(const xml::Node& root)
{
    if (!root.namespaceUri().isEmpty())
        return;

    // The order matters, as each step feeds the next. Given just exercise 56, this finds its unit,
    // say 34, and the step below finds that unit's course, say 12. A unit id given along with an
    // exercise is replaced by the one found.
    if (!m_start.exerciseID.isEmpty())
        m_start.unitID = idOfHolder(root, "unit", "exercise", m_start.exerciseID);
    if (!m_start.unitID.isEmpty())
        m_start.courseID = idOfHolder(root, "course", "unit", m_start.unitID);
    // Nothing to start at, so all nodes keep the flags they have.
    if (m_start.courseID.isEmpty())
        return;

    for (const xml::Node& course : root.descendants("course")) {
        // Units of the other courses are not touched; it is their course that is disabled. With a
        // course id alone, the units of the chosen course keep their flags too.
        if (enableIfMatching(course, "id", m_start.courseID) && !m_start.unitID.isEmpty())
            restrictUnits(course);
    }
}

void DirectStartDisableTransform::restrictUnits(const xml::Node& course) const
{
    for (const xml::Node& unit : course.children("unit")) {
        if (!enableIfMatching(unit, "id", m_start.unitID))
            continue;
        for (const xml::Node& exercise : unit.children("exercise")) {
            // An exercise id outranks a group id. With neither, the exercises of the chosen unit
            // keep their own flags.
            if (!m_start.exerciseID.isEmpty())
                enableIfMatching(exercise, "id", m_start.exerciseID);
            else if (!m_start.groupID.isEmpty())
                enableIfMatching(exercise, "group", m_start.groupID);
        }
    }
}

// Reports the ids as they stand, so after `transform` the unit and course it worked out are
// included.
std::vector<amf::Member> DirectStartDisableTransform::members() const
{
    return {{"directStart", amf::Object{{"courseID", m_start.courseID},
                                        {"unitID", m_start.unitID},
                                        {"exerciseID", m_start.exerciseID},
                                        {"groupID", m_start.groupID}}}};
}

QList<XmlTransformPtr> playerMenuTransforms(std::optional<DirectStart> directStart)
{
    // The order counts: the summary adds up the "done" attributes and scores present when it runs,
    // so whatever puts them on the exercises has to come before it.
    return {
        std::make_shared<ProgressExerciseScoresTransform>(),
        std::make_shared<ProgressSummaryTransform>(),
        std::make_shared<HiddenContentTransform>(),
        std::make_shared<DirectStartDisableTransform>(std::move(directStart)),
        std::make_shared<PublicationUnitTransform>(),
    };
}

void registerPlayerTransforms(XHTMLProxy& documents, std::optional<DirectStart> directStart)
{
    // Course menus and the course list get separate sets, told apart by href type; the second set
    // is narrowed further by filename.
    documents.registerTransforms(playerMenuTransforms(std::move(directStart)), QStringList{Href::MENU_XHTML});
    documents.registerTransforms(
        {std::make_shared<CourseAttributeCopyTransform>(), std::make_shared<PublicationCourseTransform>()},
        QStringList{Href::XHTML}, QRegularExpression("^courses.xml$"));
}

} // namespace vindemar
