/*
 * Turns a course unit into lists of maps for display: one cell per exercise, or one row per
 * exercise group with an indicator for each exercise in it. `setElement` empties the old lists,
 * fills new ones, refreshes the heading and only then signals, so listeners read the new state.
 * `show` runs from `setElement` and again when the heading label arrives, because either may come
 * first. An element without a node gives empty lists and an empty heading.
 */
#include "progress/CoverageRenderers.h"

#include "progress/ProgressMenu.h"

#include <QColor>

namespace vindemar {

using namespace progress;

namespace {

QColor doneColour()
{
    return courseColour(coloursClass());
}

QVariantMap indicatorOf(const xml::Node& exercise, const QColor& courseColour)
{
    const bool done = isDone(exercise);
    return {{"caption", exercise.attribute("caption")},
            {"done", done},
            {"blocked", isBlocked(exercise)},
            {"colour", done ? courseColour : QColor(NotDoneColour)}};
}

/// Two attributes match when both are there with the same text, or when neither is.
bool sameAttribute(const xml::Node& a, const QString& aName, const xml::Node& b, const QString& bName)
{
    // Without this test an empty attribute could match a missing one.
    if (a.hasAttribute(aName) != b.hasAttribute(bName))
        return false;
    return a.attribute(aName) == b.attribute(bName);
}

} // namespace

CoverageUnitRenderer::CoverageUnitRenderer(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    coverageHeadingLabel.whenAdded([this](Label&) { show(); });
}

void CoverageUnitRenderer::setElement(const ListedElement& unit)
{
    m_element = unit;
    m_cells.clear();
    const xml::Node& node = unit.node();
    const QColor colour = doneColour();
    if (node) {
        for (const xml::Node& exercise : node.children("exercise")) {
            QVariantMap cell = indicatorOf(exercise, colour);
            const bool blocked = isBlocked(exercise);
            cell.insert("enabled", !blocked);
            // Replaces the colour set by `indicatorOf`, so a blocked exercise shows as blocked
            // even when it is done.
            if (blocked)
                cell.insert("colour", QColor(BlockedColour));
            m_cells.append(cell);
        }
    }
    show();
    emit elementChanged();
}

void CoverageUnitRenderer::show()
{
    if (coverageHeadingLabel)
        coverageHeadingLabel->setText(m_element.node() ? m_element.node().attribute("caption") : QString());
}

CoverageGroupRenderer::CoverageGroupRenderer(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    coverageHeadingLabel.whenAdded([this](Label&) { show(); });
}

void CoverageGroupRenderer::setElement(const ListedElement& unit)
{
    m_element = unit;
    m_rows.clear();
    m_grouping = {};
    const xml::Node& node = unit.node();
    if (node) {
        m_grouping = xml::Node::element("coverage");
        const xml::NodeList exercises = node.children("exercise");
        const xml::Node course = node.parent();
        // A unit without a parent has no groups, hence no rows.
        for (const xml::Node& groups : course ? course.children("groups") : xml::NodeList()) {
            for (const xml::Node& group : groups.children("group")) {
                // Copies go into a separate tree, so the unit itself is left unchanged.
                const xml::Node row = m_grouping.appendChild(group.shallowCopy());
                for (const xml::Node& exercise : exercises) {
                    // An exercise whose group matches no id gets no indicator, and one matching
                    // two groups appears under both. An exercise without a group goes to a group
                    // without an id.
                    if (sameAttribute(exercise, "group", group, "id"))
                        row.appendChild(exercise.shallowCopy());
                }
            }
        }
        const QColor colour = doneColour();
        // A second pass, so `isBlocked` is asked about a group that already has its exercises
        // below it.
        for (const xml::Node& group : m_grouping.children("group")) {
            QVariantList indicators;
            for (const xml::Node& exercise : group.children("exercise"))
                indicators.append(indicatorOf(exercise, colour));
            m_rows.append(QVariantMap{{"caption", group.attribute("caption")},
                                      {"enabled", !isBlocked(group)},
                                      {"courseColour", colour},
                                      {"indicators", indicators}});
        }
    }
    show();
    emit elementChanged();
}

void CoverageGroupRenderer::show()
{
    if (coverageHeadingLabel)
        coverageHeadingLabel->setText(m_element.node() ? m_element.node().attribute("caption") : QString());
}

} // namespace vindemar
