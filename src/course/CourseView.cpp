#include "course/CourseView.h"

#include "course/LaterScreens.h"
#include "platform/ui/Alert.h"
#include "platform/ui/NextFrame.h"
#include "platform/ui/ViewNavigator.h"
#include "services/config/Config.h"
#include "services/documents/XHTML.h"
#include "services/menu/EnabledFlag.h"

#include <QLocale>

namespace vindemar {

namespace {

constexpr auto COURSE_SELECTOR = "script#model[type='application/xml'] course";

} // namespace

CourseView::CourseView(QQuickItem* parent)
    : OrvelView(parent)
{
    unitHeader.whenAdded([this](UnitHeaderView&) { invalidateProperties(); });
    unitList.whenAdded([this](List& list) {
        list.setDragEnabled(true);
        list.setModel(m_units);
        list.onCurrentIndexChanged(this, [this] { onSelectionChanged(); });
        list.onRowRequest(this, [this](const QString& kind, int row) {
            if (kind == DeleteEvent::UNIT_DELETE && m_units && row >= 0 && row < m_units->count())
                onUnitDelete(DeleteEvent(kind, m_units->at(row), true));
        });
        list.onRowMoved(this, [this](int from, int to) {
            if (!m_units)
                return;
            const xml::Node selected = selectedUnit();
            m_units->move(from, to);
            m_selectedRow = m_units->indexOf(selected);
            if (unitList)
                unitList->setCurrentIndex(m_selectedRow);
        });
        callNextFrame(this, [this] { startFirstAvailableUnit(); });
    });
    courseCaptionLabel.whenAdded([this](Label&) { showCaption(); });

    addUnitButton.whenAdded([this](Button& button) {
        button.setLabel(copy("addUnitButton"));
        button.onClicked(this, [this] {
            if (m_units)
                m_units->append(xml::Node::element("unit", {{"caption", copy("newUnitCaption")}}));
        });
    });
    const auto setUpPublish = [this](PublishButton& button, const char* label, const char* text,
                                     std::function<void()> action) {
        button.setLabel(copy(label));
        button.setText(copy(text));
        connect(&button, &PublishButton::clicked, this, [action = std::move(action)] { action(); });
    };
    publishSettingsButton.whenAdded([this, setUpPublish](PublishButton& button) {
        setUpPublish(button, "publishSettingsButton", "publishSettingsLabel", [this] { openSettings(); });
    });
    oneClickPublishButton.whenAdded([this, setUpPublish](PublishButton& button) {
        setUpPublish(button, "oneClickPublishButton", "oneClickLabel", [this] { publishNow(); });
    });
    unitCopyButton.whenAdded([this](Button& button) {
        button.setLabel(copy("unitCopyButton"));
        button.onClicked(this, [this] { emit unitDuplicate(); });
    });
    publishCourseButton.whenAdded([this](Button& button) {
        button.setLabel(copy("publishCourseButton"));
        button.onClicked(this, [this] {
            if (publishSelectionGroup && publishSelectionGroup->item())
                publishSelectionGroup->item()->setOpacity(1);
            m_isHidden = false;
            m_isOutsideClick = false;
        });
    });
    publishChangeButton.whenAdded([this](Button& button) {
        button.setLabel(copy("publishChangeButton"));
        button.onClicked(this, [this] { openSettings(); });
    });
}

CourseView::~CourseView()
{
    // The list must let go of the rows before they go.
    if (unitList)
        unitList->setModel(nullptr);
}

bool CourseView::isAvailable(const xml::Node& unit)
{
    return unit
           && (!unit.hasAttribute("enabledFlag")
               || !(toUint32(unit.numberAttribute("enabledFlag")) & EnabledFlag::EF_DISABLED));
}

void CourseView::setUnitListCollection(ElementList* units)
{
    if (units == m_units)
        return;
    m_units = units;
    m_selectedRow = -1;
    // What a unit's row shows: its caption, and whether it has opened yet.
    if (units)
        units->setAttributeRoles({"caption", "enabledFlag"});
    if (unitList) {
        unitList->setModel(units);
        unitList->setCurrentIndex(-1);
    }
}

void CourseView::setPreviewVisible(bool visible)
{
    if (visible == m_isPreviewVisible)
        return;
    m_isPreviewVisible = visible;
    emit previewVisibleChanged();
    invalidateSkinState();
    invalidateProperties();
}

void CourseView::commitProperties()
{
    OrvelView::commitProperties();
    if (unitHeader && unitHeader->editButton)
        unitHeader->editButton->setVisible(!m_isPreviewVisible);
}

QString CourseView::getCurrentSkinState() const
{
    return m_isPreviewVisible ? QStringLiteral("unitplayer") : QStringLiteral("uniteditor");
}

xml::Node CourseView::course() const
{
    return m_xhtml ? m_xhtml->selectOne(COURSE_SELECTOR) : xml::Node();
}

bool CourseView::canPublish() const
{
    const xml::Node element = course();
    const xml::Node publication = element ? element.child("publication") : xml::Node();
    return !publication || !publication.child("group");
}

bool CourseView::canPasteFromTarget(const QObject* target) const
{
    return target
           && ((unitList && target == unitList->object())
               || (unitPasteButton && target == unitPasteButton->object()));
}

xml::Node CourseView::selectedUnit() const
{
    return m_units && m_selectedRow >= 0 ? m_units->at(m_selectedRow) : xml::Node();
}

void CourseView::updateViewFromXHTML(const XHTMLPtr&)
{
    showCaption();
    publishChanged();
}

void CourseView::showCaption()
{
    if (courseCaptionLabel)
        courseCaptionLabel->setText(course().attribute("caption"));
}

int CourseView::startingRow() const
{
    if (!m_start || !m_units)
        return -1;
    for (int row = 0; row < m_units->count(); ++row) {
        const xml::Node unit = m_units->at(row);
        if (!m_start->courseID.isEmpty() && unit.parent().attribute("id") != m_start->courseID)
            continue;
        if (!m_start->unitID.isEmpty()) {
            if (unit.attribute("id") == m_start->unitID)
                return row;
        } else if (!m_start->exerciseID.isEmpty()) {
            for (const xml::Node& exercise : unit.descendants("exercise")) {
                if (exercise.attribute("id") == m_start->exerciseID)
                    return row;
            }
        }
    }
    return -1;
}

void CourseView::startFirstAvailableUnit()
{
    m_isSelecting = true;
    if (!m_units || !unitList)
        return;
    const int start = startingRow();
    m_start.reset();
    int row = start >= 0 && isAvailable(m_units->at(start)) ? start : 0;
    while (row < m_units->count() && !isAvailable(m_units->at(row)))
        ++row;
    if (row < m_units->count()) {
        m_selectedRow = row;
        unitList->setCurrentIndex(row);
        setEmptyCourseText({});
        emit unitSelect(m_units->at(row));
        return;
    }
    unitList->setCurrentIndex(-1);
    setEmptyCourseText(copy(m_units->count() == 0 ? "courseHasNoUnitsLabel" : "courseUnitsLockedLabel"));
}

void CourseView::setEmptyCourseText(const QString& text)
{
    if (text == m_emptyCourseText)
        return;
    m_emptyCourseText = text;
    emit emptyCourseTextChanged();
}

void CourseView::restartUnit(int row)
{
    if (!m_isSelecting || !m_units || !unitList)
        return;
    if (row < 0 || row >= m_units->count() || !isAvailable(m_units->at(row))) {
        startFirstAvailableUnit();
        return;
    }
    m_selectedRow = row;
    unitList->setCurrentIndex(row);
    emit unitSelect(m_units->at(row));
}

void CourseView::onSelectionChanged()
{
    if (!m_isSelecting || !unitList || !m_units)
        return;
    const int row = unitList->currentIndex();
    if (row == m_selectedRow)
        return;
    const xml::Node unit = m_units->at(row);
    // A locked unit starts nothing, and the row that was playing stays chosen.
    if (!isAvailable(unit)) {
        unitList->setCurrentIndex(m_selectedRow);
        return;
    }
    m_selectedRow = row;
    emit unitSelect(unit);
}

void CourseView::onUnitDelete(const DeleteEvent& event)
{
    if (!m_units)
        return;
    const int rows = m_units->count();
    const int index = m_units->indexOf(event.element);
    const xml::Node unit = event.element;
    const QPointer<CourseView> self = this;
    Alert* alert = Alert::show(this, copy("deleteUnitWarning"), copy("noUndoWarning"), Alert::Yes | Alert::No,
                               [self, unit, rows, index](Alert::Choice choice) {
                                   if (self && choice == Alert::Yes)
                                       self->deleteUnit(unit, rows, index);
                               });
    if (!alert)
        return;
    alert->setLabel(Alert::Yes, copy("yesButton"));
    alert->setLabel(Alert::No, copy("noButton"));
}

void CourseView::deleteUnit(const xml::Node& unit, int rows, int index)
{
    if (!m_units)
        return;
    if (rows > 1) {
        // The list moves its current row as the unit goes; the one selection change is announced below.
        const bool wasSelecting = std::exchange(m_isSelecting, false);
        m_units->removeAt(m_units->indexOf(unit));
        if (index != 0 && unitList)
            unitList->setCurrentIndex(index - 1);
        m_isSelecting = wasSelecting;
        m_selectedRow = unitList ? unitList->currentIndex() : -1;
        if (const xml::Node selected = selectedUnit())
            emit unitSelect(selected);
        return;
    }
    unit.removeChildren();
    unit.setAttribute("caption", copy("newUnitCaption"));
    emit unitSelect(unit);
}

void CourseView::publishNow(const QDate& today)
{
    m_isItemClick = true;
    const xml::Node element = course();
    if (element && canPublish()) {
        xml::Node publication = element.child("publication");
        if (!publication)
            publication = element.appendChild(xml::Node::element("publication"));
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // A year after 29 February is 1 March.
        QDate end(today.year() + 1, today.month(), today.day());
        if (!end.isValid())
            end = QDate(today.year() + 1, 3, 1);
        publication.appendChild(
            xml::Node::element("group", {{"id", m_group ? m_group->id() : QString()},
                                         {"seePastUnits", "true"},
                                         {"unitInterval", "0"},
                                         {"startDate", english.toString(today, "yyyy-MM-dd")},
                                         {"endDate", english.toString(end, "yyyy-MM-dd")}}));
        emit coursePublish();
    }
}

void CourseView::onAddedToStage()
{
    OrvelView::onAddedToStage();
    m_watchedWindow = window();
    if (m_watchedWindow)
        m_watchedWindow->installEventFilter(this);
}

void CourseView::onRemovedFromStage()
{
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = nullptr;
    OrvelView::onRemovedFromStage();
}

bool CourseView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd) {
        auto* pointer = static_cast<QPointerEvent*>(event);
        if (pointer->pointCount() > 0) {
            const QPointF position = pointer->point(0).scenePosition();
            // The controls under the finger come first.
            QMetaObject::invokeMethod(
                this, [this, position] { onDisplayTap(position); }, Qt::QueuedConnection);
        }
    }
    return OrvelView::eventFilter(watched, event);
}

void CourseView::onDisplayTap(const QPointF& scenePosition)
{
    QQuickItem* menu = publishSelectionGroup ? publishSelectionGroup->item() : nullptr;
    if (!menu)
        return;
    if (menu->opacity() > 0 && menu->contains(menu->mapFromScene(scenePosition)) && !m_isItemClick)
        m_isOutsideClick = false;
    if (m_isOutsideClick) {
        menu->setOpacity(0);
        m_isHidden = true;
        if (publishCourseButton)
            publishCourseButton->setChecked(false);
    } else {
        m_isOutsideClick = true;
        m_isItemClick = false;
    }
}

void CourseView::openSettings()
{
    m_isItemClick = true;
    if (canPublish() && config() && config()->illustrationCloseFlag)
        emit helpPublish();
    if (LaterScreens::settings.isNull() || !navigator()) {
        log().warn("The publication settings cannot be shown here");
        return;
    }
    navigator()->pushView(LaterScreens::settings);
}

} // namespace vindemar
