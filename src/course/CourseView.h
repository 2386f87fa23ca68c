#pragma once

#include "course/DeleteEvent.h"
#include "course/PublishButton.h"
#include "platform/ui/Controls.h"
#include "platform/xml/ElementList.h"
#include "services/config/DirectStart.h"
#include "services/records/Group.h"
#include "shell/OrvelView.h"
#include "unit/UnitView.h"

#include <QDate>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// The open course: its caption and the list of its units. A unit that is not available is listed but
/// cannot be picked. On its first frame the screen starts the unit of its starting point, or else the
/// first available unit; a tap on another row starts that one.
///
/// A course builder's skin also offers controls to add, delete and copy units and to publish the course.
class CourseView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++; a skin only wears it")
    Q_PROPERTY(bool canPublish READ canPublish NOTIFY publishChangedNotice)
    Q_PROPERTY(bool previewVisible READ isPreviewVisible WRITE setPreviewVisible NOTIFY previewVisibleChanged)
    /// Why no unit plays, once the screen has found none to start; empty while one does.
    Q_PROPERTY(QString emptyCourseText READ emptyCourseText NOTIFY emptyCourseTextChanged)

public:
    Part<List> unitList{this, "unitList", Required};
    Part<Label> courseCaptionLabel{this, "courseCaptionLabel", Optional};
    Part<Button> addUnitButton{this, "addUnitButton", Optional};
    Part<PublishButton> publishSettingsButton{this, "publishSettingsButton", Optional};
    Part<PublishButton> oneClickPublishButton{this, "oneClickPublishButton", Optional};
    Part<Button> unitCopyButton{this, "unitCopyButton", Optional};
    Part<Button> unitPasteButton{this, "unitPasteButton", Optional};
    Part<Button> publishCourseButton{this, "publishCourseButton", Optional};
    Part<Element> publishSelectionGroup{this, "publishSelectionGroup", Optional};
    Part<Button> publishChangeButton{this, "publishChangeButton", Optional};
    /// The caption of the unit on show; its edit button is hidden while the unit is previewed.
    Part<UnitHeaderView> unitHeader{this, "unitHeader", Optional};

    explicit CourseView(QQuickItem* parent = nullptr);
    ~CourseView() override;

    /// Whether a unit may be picked: it has no "enabledFlag", or one without the disabled bit.
    static bool isAvailable(const xml::Node& unit);

    /// A unit that it names, directly or by one of its exercises, in this course, starts first if it is
    /// available.
    void setStartingPoint(std::optional<DirectStart> start) { m_start = std::move(start); }

    ElementList* unitListCollection() const { return m_units; }
    /// The course model's list; the view does not own it.
    void setUnitListCollection(ElementList* units);
    const GroupPtr& group() const { return m_group; }
    void setGroup(GroupPtr group) { m_group = std::move(group); }
    void setPreviewVisible(bool visible);
    bool isPreviewVisible() const { return m_isPreviewVisible; }
    const QString& emptyCourseText() const { return m_emptyCourseText; }

    /// The course element of the view's document.
    xml::Node course() const;
    /// True while the course has no publication group.
    bool canPublish() const;
    void publishChanged() { emit publishChangedNotice(); }
    bool canPasteFromTarget(const QObject* target) const;
    /// The unit of the selected row; null without one.
    xml::Node selectedUnit() const;
    int selectedRow() const { return m_selectedRow; }
    /// Starts the unit of that row again, or the first available one when it has none. The screen comes
    /// back so from one pushed over it, which took the unit away; before the first frame it does nothing,
    /// since that frame starts a unit anyway.
    void restartUnit(int row);

    /// Publishes the course at once for the learner's group, from `today` for a year.
    void publishNow(const QDate& today = QDate::currentDate());
    /// Opens the publication settings.
    void openSettings();

signals:
    void unitSelect(const vindemar::xml::Node& unit);
    void coursePublish();
    void helpPublish();
    void unitDuplicate();
    void publishChangedNotice();
    void previewVisibleChanged();
    void emptyCourseTextChanged();

protected:
    void updateViewFromXHTML(const XHTMLPtr& xhtml) override;
    QString getCurrentSkinState() const override;
    void commitProperties() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startFirstAvailableUnit();
    /// The row of the starting point's unit, or -1.
    int startingRow() const;
    void onSelectionChanged();
    void onUnitDelete(const DeleteEvent& event);
    void deleteUnit(const xml::Node& unit, int rows, int index);
    void showCaption();
    void setEmptyCourseText(const QString& text);
    /// Every tap on the display, once the controls under it have had it: it arms the publish menu or
    /// closes it.
    void onDisplayTap(const QPointF& scenePosition);

    QPointer<ElementList> m_units;
    std::optional<DirectStart> m_start;
    QString m_emptyCourseText;
    GroupPtr m_group;
    bool m_isPreviewVisible = false;
    /// Set once the first unit has been started; before, the list's own choice of a row starts nothing.
    bool m_isSelecting = false;
    int m_selectedRow = -1;
    QPointer<QQuickWindow> m_watchedWindow;
    bool m_isOutsideClick = false;
    bool m_isItemClick = false;
    bool m_isHidden = false;
};

} // namespace vindemar
