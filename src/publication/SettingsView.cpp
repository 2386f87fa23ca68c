/*
 * Edits the publication settings on a private copy of the course and puts that copy into the menu
 * only on save. The fields, the tests of the group tree and the calendar preview all read the
 * copy. A stored edit writes an attribute and announces unsaved work; schedule edits then also
 * have the fields filled again at the next commit. While they are being filled, a flag makes the
 * edit handlers ignore what the controls report. A save removes incomplete groups, swaps the copy
 * in, lets go of it and then waits for the mediator.
 */
#include "publication/SettingsView.h"

#include "platform/core/Clock.h"
#include "platform/core/Number.h"
#include "platform/ui/NextFrame.h"
#include "services/config/Config.h"
#include "services/documents/XHTML.h"
#include "util/DateUtil.h"
#include "util/StringUtils.h"

#include <QUrl>

namespace vindemar {

namespace {

// Both selectors lead to the same menu; save falls back to the second when that menu holds no
// course.
constexpr auto CourseSelector = "script#model[type='application/xml'] > menu > course";
constexpr auto MenuSelector = "script#model[type='application/xml'] > menu";

/// An end date written as "null" means none.
bool hasEndDate(const xml::Node& group)
{
    return group.hasAttribute("endDate") && group.attribute("endDate") != "null";
}

// The end date is not among the four, since a group may go without one. Presence is what counts
// here, not the value.
bool isComplete(const xml::Node& group)
{
    return group.hasAttribute("id") && group.hasAttribute("seePastUnits")
           && group.hasAttribute("unitInterval") && group.hasAttribute("startDate");
}

// Compared as a number and not as text, so an empty value counts as zero too.
bool isZeroInterval(const xml::Node& group)
{
    return toNumber(group.attribute("unitInterval")) == 0;
}

// A prefix of "a&b" becomes "a%26b" and so stays a single query value.
QString escaped(const QString& value)
{
    return QString::fromUtf8(QUrl::toPercentEncoding(value));
}

} // namespace

// The order must match the tabs set in the constructor, as the index of the tab picks the state: 0
// is "calendar", 1 "email" and 2 "about".
const QStringList& SettingsView::tabStates()
{
    static const QStringList states{"calendar", "email", "about"};
    return states;
}

// The tree knows nothing of the course; it asks these two tests about each group. Parts belong to
// the skin and may come later, so all their wiring is done in hooks that run when a part is added.
SettingsView::SettingsView(QQuickItem* parent)
    : OrvelView(parent)
    , m_tree([this](const Group& group) { return hasSettings(group); },
             [this](const Group& group) { return areSettingsValid(group); })
{
    labelWith(courseSettingsLabel, "courseSettingsLabel");
    labelWith(selectGroupLabel, "selectGroupLabel");
    labelWith(startDateLabel, "startDateLabel");
    labelWith(endDateLabel, "endDateLabel");
    labelWith(endDateInstruLabel, "endDateInstructionLabel");
    labelWith(unitIntervalLabel, "unitIntervalLabel");
    labelWith(seePastUnitLabel, "seePastUnitLabel");
    labelWith(welcomeEmailLabel, "welcomeEmailLabel");
    labelWith(forStudentLabel, "forStudentLabel");
    labelWith(courseNameLabel, "courseNameLabel");
    labelWith(courseDescriptionLabel, "courseDescriptionLabel");
    labelWith(authorLabel, "authorLabel");
    labelWith(contactEmailLabel, "contactEmailLabel");
    labelWith(contactNumberLabel, "contactNumberLabel");
    labelWith(directURLLabel, "directURLLabel");

    tabBar.whenAdded([this](TabBar& bar) {
        bar.setTabs({copy("publishDatesLabel"), copy("notificationsLabel"), copy("aboutLabel")});
        bar.setCurrentIndex(0);
        bar.onCurrentIndexChanged(this, [this] { invalidateSkinState(); });
        callNextFrame(this, [this] { invalidateSkinState(); });
    });
    saveButton.whenAdded([this](Button& button) {
        button.setLabel(copy("savePublishButton"));
        // Off until populate finds that the course can be saved.
        button.setEnabled(false);
        button.onClicked(this, [this] { save(); });
    });
    backButton.whenAdded([this](Button& button) {
        button.setLabel(copy("cancelButton"));
        button.onClicked(this, [this] { emit back(); });
    });
    welcomeEmailButton.whenAdded([this](Button& button) {
        button.setLabel(copy("welcomeEmailButton"));
        button.onClicked(this, [this] {
            if (const GroupPtr group = m_tree.selectedGroup())
                emit sendEmail(course(), toNumber(group->id()));
        });
    });
    // The tree shows once there is a course to publish as well as groups to publish it to.
    groupTree.whenAdded([this](DataGroup&) { m_isTreeShown = false; });
    // Choosing another group forgets a choice of successive units that never got an interval, so
    // it does not come back with the first group.
    connect(&m_tree, &GroupTree::selectionChanged, this, [this] {
        m_successiveChosenFor.clear();
        repopulate();
    });
    connect(&m_tree, &GroupTree::deleteRequested, this,
            [this](const GroupPtr& group) { deleteSettings(group); });
    // The preview opens on the current month and is not moved to the start date of a group; the
    // teacher turns the pages.
    calendar.whenAdded([](Calendar& month) { month.setFirstOfMonth(Clock::current().now()); });

    editAbout(aboutCourseNameTextInput, "caption", true);
    editAbout(aboutCourseDescriptionTextArea, "description", true);
    editAbout(aboutAuthorTextInput, "author", false);
    editAbout(aboutEmailTextInput, "email", false);
    editAbout(aboutContactNumberTextInput, "contact", false);
    sendAlertEmailCheckbox.whenAdded([this](Toggle& box) {
        box.setLabel(copy("sendAlertEmailCheckbox"));
        box.onClicked(this, [this, &box] {
            if (m_isPopulating || !course())
                return;
            course().setAttribute("sendNotifications", box.isChecked() ? "true" : "false");
            emit dirty();
        });
    });

    // Enter and every loss of focus take the typed interval, whichever way the teacher leaves the field.
    unitIntervalTextInput.whenAdded(
        [this](TextInput& input) { input.onEditingFinished(this, [this] { commitInterval(); }); });
    startDateField.whenAdded([this](DateField& field) {
        field.setTexts(copy("chooseDayPrompt"), copy("setDateButton"), copy("cancelButton"));
        field.setToday(Clock::current().now().date());
        field.onCommitted(this, [this, &field] { commitDate(field, "startDate"); });
    });
    endDateField.whenAdded([this](DateField& field) {
        field.setTexts(copy("noEndDatePrompt"), copy("setDateButton"), copy("cancelButton"));
        field.setToday(Clock::current().now().date());
        field.onCommitted(this, [this, &field] { commitDate(field, "endDate"); });
    });
    clearEndDateButton.whenAdded([this](Button& button) {
        button.setLabel(copy("clearEndDateButton"));
        button.onClicked(this, [this] {
            if (m_isPopulating)
                return;
            const xml::Node group = selectedGroup();
            // Without an end date there is nothing to take away, and the course must not be marked
            // as changed.
            if (!group || !group.hasAttribute("endDate"))
                return;
            group.removeAttribute("endDate");
            // An end date taken away is an unsaved change like any other.
            scheduleChanged();
        });
    });
    // The two buttons of a pair share one method and differ in the value they pass, so a click on
    // either states the whole choice.
    const auto radio = [this](Part<Toggle>& part, const char* key, void (SettingsView::*choose)(bool),
                              bool value) {
        part.whenAdded([this, key, choose, value](Toggle& button) {
            button.setLabel(copy(key));
            button.onClicked(this, [this, choose, value] { (this->*choose)(value); });
        });
    };
    radio(allUnitAvaRadioButton, "allUnitAvaRadioButton", &SettingsView::chooseAllAtOnce, true);
    radio(unitSuccessiveRadioButton, "unitSuccessiveRadioButton", &SettingsView::chooseAllAtOnce, false);
    radio(yesRadioButton, "yesRadioButton", &SettingsView::choosePastUnits, true);
    radio(noRadioButton, "noRadioButton", &SettingsView::choosePastUnits, false);
}

SettingsView::~SettingsView()
{
    // A field that loses its focus as the skin goes would still report an edit: the skin goes first,
    // while the copy and the tree it shows are here, and its last reports are not taken.
    m_isPopulating = true;
    // Members are destroyed before the base class, so leaving the skin to the base would let its
    // last reports reach members that are gone.
    delete skinRoot();
}

// The branch is chosen at compile time, so a part type needs only the setter that it has.
template <typename Handle>
void SettingsView::labelWith(Part<Handle>& part, const char* key)
{
    part.whenAdded([this, key](Handle& handle) {
        if constexpr (std::is_same_v<Handle, Label>)
            handle.setText(copy(key));
        else
            handle.setLabel(copy(key));
    });
}

// Writes the trimmed text into the course when the field is left. With recommit set the whole view
// is filled again as well; without it the other controls stay as they are.
void SettingsView::editAbout(Part<TextInput>& part, const char* attribute, bool recommit)
{
    part.whenAdded([this, attribute, recommit](TextInput& input) {
        input.onEditingFinished(this, [this, attribute, recommit, &input] {
            if (m_isPopulating || !course())
                return;
            // Leaving a field without changing it is no edit: an absent text reads as empty.
            const QString text = StringUtils::trim(input.text());
            if (course().attribute(attribute) == text)
                return;
            course().setAttribute(attribute, text);
            emit dirty();
            if (recommit)
                repopulate();
        });
    });
}

void SettingsView::setGroupTrees(QList<GroupPtr> groups)
{
    m_hasGroups = true;
    m_tree.setGroups(std::move(groups));
    repopulate();
}

// Leaves an existing copy alone, so a menu that arrives during editing does not wipe out the
// edits. The flag is read by commitProperties.
void SettingsView::updateViewFromXHTML(const XHTMLPtr&)
{
    m_needsPopulate = true;
}

// Filling waits for the next commit, so a handler can finish its work first and several requests
// end in one pass.
void SettingsView::repopulate()
{
    m_needsPopulate = true;
    invalidateProperties();
}

// The copy is made on first use and then kept. Callers get a handle to that same element, so
// setting an attribute on the result edits the copy. After a save the handle is empty, and the
// next call copies the course that was just put into the menu. Without a menu or a course the
// result is an empty node, which callers must check.
xml::Node SettingsView::course()
{
    if (m_course || !m_xhtml)
        return m_course;
    const xml::Node original = m_xhtml->select(CourseSelector).value(0);
    if (!original)
        return {};
    m_course = original.copy();
    // Group elements need a holder, so a course that was never published gets an empty one, in the
    // copy only.
    if (!m_course.child("publication"))
        m_course.appendChild(xml::Node::element("publication"));
    return m_course;
}

xml::Node SettingsView::publication()
{
    const xml::Node copy = course();
    return copy ? copy.child("publication") : xml::Node();
}

// Only looks and never adds, unlike selectedGroup: the tree runs its tests for every row it shows,
// and these must not leave elements behind.
xml::Node SettingsView::groupElement(const QString& id)
{
    const xml::Node holder = publication();
    if (!holder)
        return {};
    for (const xml::Node& group : holder.children("group"))
        if (group.attribute("id") == id)
            return group;
    return {};
}

// Adds an element that holds just the id when the selected group has none, so the edit handlers
// can write to it at once. Showing a group is enough to add it. Such a bare element counts as no
// settings and is removed by save.
xml::Node SettingsView::selectedGroup()
{
    const GroupPtr selected = m_tree.selectedGroup();
    if (!selected || !publication())
        return {};
    if (xml::Node group = groupElement(selected->id()))
        return group;
    return publication().appendChild(xml::Node::element("group", {{"id", selected->id()}}));
}

// Attributes other than the id count, except an end date that means none. An element with id "7"
// and endDate "null" has no settings; add seePastUnits and it has.
bool SettingsView::hasSettings(const Group& group)
{
    const xml::Node element = groupElement(group.id());
    if (!element)
        return false;
    for (const xml::Attribute& attribute : element.attributes()) {
        if (attribute.name == "id")
            continue;
        if (attribute.name == "endDate" && !hasEndDate(element))
            continue;
        return true;
    }
    return false;
}

// Without an end date the four required attributes are enough. With one, both dates must parse and
// the end must be later than the start: both on 10 March 2024 is not valid.
bool SettingsView::areSettingsValid(const Group& group)
{
    const xml::Node element = groupElement(group.id());
    if (!element || !isComplete(element))
        return false;
    if (!hasEndDate(element))
        return true;
    const QDateTime start = DateUtil::ansiStringToDate(element.attribute("startDate"));
    const QDateTime end = DateUtil::ansiStringToDate(element.attribute("endDate"));
    return start.isValid() && end.isValid() && start < end;
}

// A group without settings does not stand in the way, but one that is half filled in does. The
// groups are read from the trees and not from the rows, so closing a branch does not take its
// groups out of the check.
bool SettingsView::canSave()
{
    if (!course() || !m_hasGroups)
        return false;
    for (const GroupPtr& top : m_tree.groups()) {
        if (!top)
            continue;
        QList<GroupPtr> groups{top};
        groups << top->getSubGroups();
        for (const GroupPtr& group : groups)
            if (hasSettings(*group) && !areSettingsValid(*group))
                return false;
    }
    return true;
}

QString SettingsView::directStartURL()
{
    const Config* settings = config();
    const QString folder = settings ? settings->remoteStartFolder : QString();
    const QString prefix = settings ? settings->prefix : QString();
    const QString id = course() ? course().attribute("id") : QString();
    // The prefix and the id come from outside: neither may change what the address says.
    return folder + copy("pathTMX") + "/Player.php?prefix=" + escaped(prefix) + "&course=" + escaped(id);
}

// The flag is read after the base has run, so a request raised there is served in the same pass.
// It is lowered before populate, so one made during the filling is kept for another pass.
void SettingsView::commitProperties()
{
    OrvelView::commitProperties();
    // A pass for the skin state alone leaves the fields be, and so what is being typed into them.
    if (std::exchange(m_needsPopulate, false))
        populate();
}

// An index outside the list, such as -1 for no tab, falls back to "calendar". Until there is a tab
// bar the base decides.
QString SettingsView::getCurrentSkinState() const
{
    if (!tabBar)
        return OrvelView::getCurrentSkinState();
    return tabStates().value(tabBar->currentIndex(), tabStates().first());
}

void SettingsView::populate()
{
    m_isPopulating = true;
    // This name hides the inherited copy(), which is why the error text below is fetched with the
    // class name in front.
    const xml::Node copy = course();
    const auto show = [&copy](Part<TextInput>& part, const char* attribute) {
        if (part)
            part->setText(copy ? copy.attribute(attribute) : QString());
    };
    show(aboutCourseNameTextInput, "caption");
    show(aboutCourseDescriptionTextArea, "description");
    show(aboutAuthorTextInput, "author");
    show(aboutEmailTextInput, "email");
    show(aboutContactNumberTextInput, "contact");
    if (sendAlertEmailCheckbox)
        sendAlertEmailCheckbox->setChecked(copy && copy.attribute("sendNotifications") == "true");
    if (directStartURLLabel)
        directStartURLLabel->setText(copy ? directStartURL() : QString());
    // The model is set once for each data group that arrives; later changes reach it through the
    // model's own signals.
    if (groupTree && !m_isTreeShown && copy && m_hasGroups) {
        groupTree->setModel(QVariant::fromValue(&m_tree));
        m_isTreeShown = true;
    }
    showSchedule();
    showPreview();
    // A running save keeps the button off even though the course could be saved, so a second save
    // cannot start on top of the first.
    if (saveButton)
        saveButton->setEnabled(canSave() && !m_isSaving);
    if (saveErrorLabel) {
        saveErrorLabel->setText(OrvelView::copy("courseSaveErrorLabel"));
        saveErrorLabel->setVisible(m_hasSaveFailed);
    }
    m_isPopulating = false;
}

void SettingsView::showSchedule()
{
    // The stored interval tells the mode: "0" is all units at once, "7" is one unit after another,
    // and none at all leaves both buttons unchecked unless a successive choice is pending for this
    // group.
    const xml::Node group = selectedGroup();
    const bool hasInterval = group && group.hasAttribute("unitInterval");
    const bool isAllAtOnce = hasInterval && isZeroInterval(group);
    // Units one after another, chosen but without an interval typed yet, stay chosen through other edits.
    const bool isSuccessive =
        (hasInterval && !isAllAtOnce) || (group && group.attribute("id") == m_successiveChosenFor);
    if (unitIntervalTextInput)
        unitIntervalTextInput->setText(hasInterval && !isAllAtOnce ? group.attribute("unitInterval")
                                                                   : QString());
    const auto showDate = [&group](Part<DateField>& field, bool present, const char* attribute) {
        if (field)
            field->setDate(present ? DateUtil::ansiStringToDate(group.attribute(attribute)).date() : QDate());
    };
    showDate(startDateField, group && group.hasAttribute("startDate"), "startDate");
    showDate(endDateField, group && hasEndDate(group), "endDate");

    // A group without the attribute checks neither button, so an open question is not shown as a
    // no. The pair is enabled only for successive units; with all units at once the answer is
    // written by chooseAllAtOnce.
    const bool hasPastUnits = group && group.hasAttribute("seePastUnits");
    const bool seesPastUnits = hasPastUnits && group.attribute("seePastUnits") == "true";
    for (auto [part, checked] : {std::pair{&yesRadioButton, hasPastUnits && seesPastUnits},
                                 std::pair{&noRadioButton, hasPastUnits && !seesPastUnits}}) {
        if (!*part)
            continue;
        (*part)->setChecked(checked);
        (*part)->setEnabled(isSuccessive);
    }
    // While a successive choice is pending, a stored "0" must not check this button as well.
    if (allUnitAvaRadioButton)
        allUnitAvaRadioButton->setChecked(isAllAtOnce && !isSuccessive);
    if (unitSuccessiveRadioButton)
        unitSuccessiveRadioButton->setChecked(isSuccessive);
    const bool isSelected = static_cast<bool>(group);
    // The yes and no buttons are left out, as their state was settled above. A part that the skin
    // lacks comes as null and is skipped.
    for (Control* control : std::initializer_list<Control*>{
             startDateField.get(), endDateField.get(), clearEndDateButton.get(), allUnitAvaRadioButton.get(),
             unitSuccessiveRadioButton.get(), unitIntervalTextInput.get(), welcomeEmailButton.get()})
        if (control)
            control->setEnabled(isSelected);
}

void SettingsView::showPreview()
{
    if (!calendar)
        return;
    const xml::Node group = selectedGroup();
    std::vector<CalendarItem> items;
    if (group && group.hasAttribute("unitInterval") && group.hasAttribute("startDate")) {
        const QDateTime start = DateUtil::ansiStringToDate(group.attribute("startDate"));
        const double interval = toNumber(group.attribute("unitInterval"));
        const xml::NodeList units = course().children("unit");
        // With a start on 1 March and an interval of 7, U1 falls on 1 March, U2 on 8 March and U3
        // on 15 March. An interval of 0 puts them all on the start day.
        for (qsizetype i = 0; i < units.size(); ++i) {
            // Days are added to the day of the month, so a clock change keeps the release at its hour.
            const double days = double(i) * interval;
            QDateTime date;
            // If the start does not parse or the interval gives no finite number, the date stays
            // invalid and the calendar passes over the item.
            if (start.isValid() && std::isfinite(days)) {
                const QDate day = start.date().addDays(toInt64(days));
                // Where the clocks skip the start's hour that day, the release is at the day's first hour.
                date = QDateTime(day, start.time());
                if (!date.isValid())
                    date = day.startOfDay();
            }
            items.push_back({date, "U" + QString::number(i + 1)});
        }
    }
    calendar->setDataProvider(std::move(items));
}

// The tree cannot see a change of attributes in the course, so it is told to ask its tests again;
// without that its colours would stay as they were.
void SettingsView::scheduleChanged()
{
    emit dirty();
    repopulate();
    m_tree.refresh();
}

// Takes the settings out of the copy; the group itself stays in the tree. A group without an
// element is left alone and nothing is marked as changed.
void SettingsView::deleteSettings(const GroupPtr& group)
{
    if (m_isPopulating || !group)
        return;
    if (const xml::Node element = groupElement(group->id())) {
        // If the group is selected, the next fill gives it a bare element with the same id, and a
        // pending choice would then still show as successive.
        if (group->id() == m_successiveChosenFor)
            m_successiveChosenFor.clear();
        element.remove();
        scheduleChanged();
    }
}

void SettingsView::commitInterval()
{
    if (m_isPopulating || !unitIntervalTextInput)
        return;
    const xml::Node group = selectedGroup();
    if (!group)
        return;
    const QString typed = StringUtils::trim(unitIntervalTextInput->text());
    if (group.hasAttribute("unitInterval") && group.attribute("unitInterval") == typed)
        return;
    // An empty field says nothing: stored, it would read as all units at once, which nobody chose.
    if (typed.isEmpty() && (!group.hasAttribute("unitInterval") || isZeroInterval(group)))
        return;
    // From here the stored interval decides the mode, so typing 0 switches the group to all units
    // at once.
    m_successiveChosenFor.clear();
    group.setAttribute("unitInterval", typed);
    scheduleChanged();
}

void SettingsView::commitDate(DateField& field, const char* attribute)
{
    if (m_isPopulating)
        return;
    const xml::Node group = selectedGroup();
    if (!group)
        return;
    // A date of 5 March 2024 is stored as "2024-03-05 00:00:00". A cleared end date removes the
    // attribute, while a cleared start date changes nothing.
    const QDate day = field.date();
    if (day.isValid())
        // The day as written, even where the clocks skip its midnight.
        group.setAttribute(attribute, day.toString(u"yyyy-MM-dd") + " 00:00:00");
    else if (QByteArray(attribute) == "endDate")
        group.removeAttribute(attribute);
    else
        return;
    scheduleChanged();
}

// Only the choice of all units at once writes to the course and marks it as changed. The other one
// just remembers the group and sets the controls by hand, since no filling follows it.
void SettingsView::chooseAllAtOnce(bool allAtOnce)
{
    if (m_isPopulating)
        return;
    const xml::Node group = selectedGroup();
    if (!group)
        return;
    if (!allAtOnce) {
        // The interval is written when it is typed; until then the teacher may type one.
        m_successiveChosenFor = group.attribute("id");
        if (allUnitAvaRadioButton)
            allUnitAvaRadioButton->setChecked(false);
        for (Part<Toggle>* radio : {&yesRadioButton, &noRadioButton})
            if (*radio)
                (*radio)->setEnabled(true);
        if (unitIntervalTextInput)
            unitIntervalTextInput->focus();
        return;
    }
    m_successiveChosenFor.clear();
    group.setAttribute("unitInterval", "0");
    // Written along with the interval because a group is complete only with both, and the yes and
    // no buttons are off in this mode.
    group.setAttribute("seePastUnits", "true");
    scheduleChanged();
}

void SettingsView::choosePastUnits(bool seePastUnits)
{
    if (m_isPopulating)
        return;
    const xml::Node group = selectedGroup();
    if (!group)
        return;
    group.setAttribute("seePastUnits", seePastUnits ? "true" : "false");
    scheduleChanged();
}

void SettingsView::save()
{
    const xml::Node copy = course();
    // The button is normally off in these cases, but its state dates from the last fill, so the
    // conditions are tested again.
    if (!copy || !canSave() || m_isSaving)
        return;
    // Groups that canSave checked are either complete or without settings, so of those only
    // elements such as the bare ones from selectedGroup go.
    for (const xml::Node& group : publication().children("group"))
        if (!isComplete(group))
            group.remove();
    // Were a group still selected, the fill after the save would add a bare element for it to the
    // new copy.
    m_tree.clearSelection();
    // Only the course that was edited is replaced: the menu may hold others.
    const xml::Node original = m_xhtml->select(CourseSelector).value(0);
    // The menu may have been replaced since the copy was taken. If it now holds no course, the
    // copy is appended to it instead.
    if (original)
        original.parent().replaceChild(original, copy);
    else if (const xml::Node menu = m_xhtml->selectOne(MenuSelector))
        menu.appendChild(copy);
    // The edited element now belongs to the menu, so the handle is let go; later edits go to a
    // fresh copy of it.
    m_course = {};
    // The flags are set before the signal, because the mediator may call saveFailed while it is
    // being emitted and that call must have the last word.
    m_isSaving = true;
    m_hasSaveFailed = false;
    repopulate();
    emit saveCourse();
}

// The menu already holds the edited course, so the next copy is made from it and the teacher can
// try again without losing work.
void SettingsView::saveFailed()
{
    m_isSaving = false;
    m_hasSaveFailed = true;
    repopulate();
}

} // namespace vindemar
