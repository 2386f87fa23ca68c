#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Skinnable.h"
#include "platform/xml/ElementList.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// A unit's caption over one cell per exercise, each marked done, not done or blocked.
class CoverageUnitRenderer : public vindemar::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vindemar::ListedElement element READ element WRITE setElement NOTIFY elementChanged)
    /// One map per exercise: `caption`, `colour`, `done`, `enabled`.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY elementChanged)
    /// How the marks read aloud: `done`, `notDone` and `blocked`, given by the screen that lists the units.
    Q_PROPERTY(QVariantMap markNames MEMBER m_markNames NOTIFY markNamesChanged)

public:
    Part<Label> coverageHeadingLabel{this, "coverageHeadingLabel", Required};
    Part<Element> exerciseDataGroup{this, "exerciseDataGroup", Required};

    explicit CoverageUnitRenderer(QQuickItem* parent = nullptr);

    const ListedElement& element() const { return m_element; }
    /// A unit element, or none.
    void setElement(const ListedElement& unit);
    const QVariantList& cells() const { return m_cells; }

signals:
    void elementChanged();
    void markNamesChanged();

private:
    void show();

    ListedElement m_element;
    QVariantList m_cells;
    QVariantMap m_markNames;
};

/// A unit's caption over one row per exercise group of its course, each row with one indicator per
/// exercise of that group in the unit.
class CoverageGroupRenderer : public vindemar::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vindemar::ListedElement element READ element WRITE setElement NOTIFY elementChanged)
    /// One map per group: `caption`, `enabled`, `courseColour`, and `indicators`, one map per exercise
    /// with `caption`, `colour`, `done` and `blocked`.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY elementChanged)
    /// How the marks read aloud: `done` and `notDone`, given by the screen that lists the units.
    Q_PROPERTY(QVariantMap markNames MEMBER m_markNames NOTIFY markNamesChanged)

public:
    Part<Label> coverageHeadingLabel{this, "coverageHeadingLabel", Required};
    Part<Element> groupDataGroup{this, "groupDataGroup", Required};

    explicit CoverageGroupRenderer(QQuickItem* parent = nullptr);

    const ListedElement& element() const { return m_element; }
    void setElement(const ListedElement& unit);
    const QVariantList& rows() const { return m_rows; }
    /// The detached grouping that the rows show: `coverage` › `group` › `exercise`.
    const xml::Node& grouping() const { return m_grouping; }

signals:
    void elementChanged();
    void markNamesChanged();

private:
    void show();

    ListedElement m_element;
    xml::Node m_grouping;
    QVariantList m_rows;
    QVariantMap m_markNames;
};

} // namespace vindemar
