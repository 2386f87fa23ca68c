/*
 * Turns the scores of one course into grid rows and sorts them on request. A new class or a new
 * menu only marks the course as changed; commitProperties then calls applyCourse, which fills the
 * bar, collects the rows and passes them to showRows. sortBy reorders the current rows and goes
 * through showRows too, so each new row list is announced by the same signal. Tapping a course
 * button just emits courseSelect, and the view waits for setCourseClass to be called.
 */
#include "progress/ProgressScoreView.h"

#include "platform/core/Number.h"
#include "progress/ProgressMenu.h"
#include "progress/ScoreColumns.h"
#include "util/StringUtils.h"

namespace vindemar {

namespace {

using Rule = int (*)(const QString&, const QString&);

const std::array<Rule, 5>& columnRules()
{
    // One rule per column, in the order of columnFields; sortBy uses the same index for both
    // lists, so they have to be changed together.
    static const std::array<Rule, 5> rules{ScoreColumns::sortUnits, ScoreColumns::sortUnits,
                                           ScoreColumns::sortScores, ScoreColumns::sortDuration,
                                           ScoreColumns::sortText};
    return rules;
}

QString unitCaptionOf(const xml::Node& exercise, const xml::Node& course)
{
    // An exercise with a `group` is captioned by the course's group of that id instead of by its
    // unit. Captions of several groups with the same id are joined by spaces; without a match the
    // caption is empty, and sortUnits puts it first.
    if (!exercise.hasAttribute("group"))
        return exercise.parent().attribute("caption");
    QStringList captions;
    for (const xml::Node& groups : course.children("groups")) {
        for (const xml::Node& group : groups.children("group")) {
            if (group.hasAttribute("id") && group.attribute("id") == exercise.attribute("group"))
                captions.append(group.attribute("caption"));
        }
    }
    return captions.join(u' ');
}

QString displayScoreOf(const xml::Node& score)
{
    const double value = toNumber(score.attribute("score"));
    // A score of "0" is shown as it is, while "-1" becomes "---". The dashes matter for sorting as
    // well, since sortScores treats a text with "-" as unscored.
    return value >= 0 ? score.attribute("score") : QStringLiteral("---");
}

} // namespace

const QStringList& ProgressScoreView::columnFields()
{
    static const QStringList fields{"unitCaption", "caption", "displayScore", "duration", "datetime"};
    return fields;
}

ProgressScoreView::ProgressScoreView(QQuickItem* parent)
    : OrvelView(parent)
{
    progressCourseButtonBar.whenAdded([this](ProgressCourseButtonBar& bar) {
        connect(&bar, &ButtonBar::changed, this, [this] { onCourseSelect(); });
    });
}

ProgressScoreView::~ProgressScoreView() = default;

void ProgressScoreView::setCourseClass(std::optional<QString> courseClass)
{
    // No class and an empty class are different values here, although courseClass() returns an
    // empty text for both.
    if (courseClass == m_courseClass)
        return;
    m_courseClass = std::move(courseClass);
    m_isCourseChanged = true;
    invalidateProperties();
    emit courseClassChanged();
}

void ProgressScoreView::onCourseSelect()
{
    if (progressCourseButtonBar)
        emit courseSelect(progressCourseButtonBar->selectedItem().value("courseClass").toString().toLower());
}

void ProgressScoreView::updateViewFromXHTML(const XHTMLPtr& xhtml)
{
    if (progressCourseButtonBar && xhtml)
        progressCourseButtonBar->setCourses(menu().children("course"));
    // The rows of a menu loaded again are its own: the old ones are no longer what the service holds.
    m_isCourseChanged = true;
}

void ProgressScoreView::onViewCreationComplete()
{
    if (progressCourseButtonBar)
        progressCourseButtonBar->setCopyProvider(copyProvider());
    for (Part<Label>* column : {&scoreGridC1, &scoreGridC2, &scoreGridC3, &scoreGridC4, &scoreGridC5}) {
        // The name of the part is also the key of its text.
        if (*column)
            (*column)->setText(copy(QString::fromLatin1(column->name())));
    }
    if (scoreEmptyScoreLabelButton)
        scoreEmptyScoreLabelButton->setLabel(copy("ScoreEmptyScoreLabelButton"));
}

void ProgressScoreView::commitProperties()
{
    OrvelView::commitProperties();
    // Without a menu the mark stays set, so a class given early is applied by a later commit, once
    // the menu is there.
    if (m_isCourseChanged && menu())
        applyCourse();
}

void ProgressScoreView::applyCourse()
{
    const xml::Node menuNode = menu();
    const QString shown = progress::shownClass(menuNode, courseClass());
    const xml::NodeList courses = progress::coursesOfClass(menuNode, courseClass());
    const xml::Node course = courses.value(0);
    progressBar->setFillColour(progress::courseColour(shown));
    progressBar->setLabel(copy("progressBarScore", {{"course", copy(StringUtils::capitalize(shown))}}));
    progressBar->setValue(course ? course.attribute("averageScore") : QString());

    // A class that no course has still gets a new, empty row list, which clears the rows of the
    // course shown before.
    if (!shown.isEmpty() || course) {
        xml::NodeList rows;
        for (const xml::Node& unit : course ? course.children("unit") : xml::NodeList()) {
            for (const xml::Node& exercise : unit.children("exercise")) {
                for (const xml::Node& score : exercise.children("score")) {
                    // The derived texts are written onto the score elements themselves, because
                    // sorting and cellText read a row by its attributes alone.
                    score.setAttribute("caption", exercise.attribute("caption"));
                    score.setAttribute("unitCaption", unitCaptionOf(exercise, course));
                    score.setAttribute("displayScore", displayScoreOf(score));
                    rows.append(score);
                }
            }
        }
        if (scoreEmptyScoreLabelButton)
            scoreEmptyScoreLabelButton->setVisible(rows.isEmpty());
        // The new rows are in menu order, so no column counts as sorted and the next tap on any
        // header sorts ascending.
        m_sortColumn = -1;
        showRows(std::move(rows));
    }
    if (progressCourseButtonBar)
        progressCourseButtonBar->setCourseClass(shown);
    m_isCourseChanged = false;
}

void ProgressScoreView::showRows(const xml::NodeList& rows)
{
    // The old list lives until this method returns, so whoever still uses it can change over
    // during the signal before it is destroyed.
    const std::unique_ptr<ElementList> old = std::exchange(m_rows, std::make_unique<ElementList>(rows));
    emit tableDataProviderChanged();
}

void ProgressScoreView::sortBy(int column)
{
    if (!m_rows || column < 0 || column >= int(columnFields().size()))
        return;
    // Tapping column 2 twice sorts ascending, then descending; a tap on column 0 after that starts
    // ascending again.
    m_sortAscending = column == m_sortColumn ? !m_sortAscending : true;
    m_sortColumn = column;
    xml::NodeList rows = m_rows->nodes();
    const QString& field = columnFields().at(column);
    const Rule rule = columnRules().at(column);
    const bool ascending = m_sortAscending;
    // A stable sort keeps equal rows in their present order, so sorting by caption and then by
    // unit leaves the captions ordered within each unit.
    std::stable_sort(rows.begin(), rows.end(), [&](const xml::Node& a, const xml::Node& b) {
        const int order = rule(a.attribute(field), b.attribute(field));
        // Descending tests for order > 0 instead of negating the ascending test: equal rows must
        // compare false both ways, as the sort requires.
        return ascending ? order < 0 : order > 0;
    });
    showRows(std::move(rows));
}

QString ProgressScoreView::cellText(int row, int column) const
{
    if (!m_rows || column < 0 || column >= int(columnFields().size()))
        return {};
    const xml::Node node = m_rows->at(row);
    // The row keeps its raw seconds, by which the column is sorted; only the shown text is
    // formatted, "300" as "5 mins".
    if (column == 3)
        return ScoreColumns::displayDuration(toNumber(node.attribute("duration")));
    return node.attribute(columnFields().at(column));
}

} // namespace vindemar
