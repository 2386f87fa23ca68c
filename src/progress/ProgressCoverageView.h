#pragma once

#include "platform/xml/ElementList.h"
#include "progress/ProgressBarRenderer.h"
#include "progress/ProgressCourseButtonBar.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace vindemar {

/// How much of one course the learner has covered: a bar with the course's coverage, and its units with
/// each exercise marked done or not done.
///
/// The course shown is the one of the course class; a change of class is shown once the menu is there.
class ProgressCoverageView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QAbstractItemModel* unitListCollection READ unitListCollection NOTIFY unitListCollectionChanged)
    Q_PROPERTY(QString courseClass READ courseClass NOTIFY courseClassChanged)
    /// Whether the course shown sorts its exercises into groups.
    Q_PROPERTY(bool hasGroups READ hasGroups NOTIFY unitListCollectionChanged)

public:
    Part<ProgressBarRenderer> progressBar{this, "progressBar", Required};
    Part<ProgressCourseButtonBar> progressCourseButtonBar{this, "progressCourseButtonBar", Optional};
    Part<Label> completeLabel{this, "completeLabel", Optional};
    Part<Label> notCompleteLabel{this, "notCompleteLabel", Optional};
    Part<Label> othersLabel{this, "othersLabel", Optional};
    Part<Label> coverageInstructionLabel{this, "coverageInstructionLabel", Optional};

    explicit ProgressCoverageView(QQuickItem* parent = nullptr);
    ~ProgressCoverageView() override;

    ElementList* unitListCollection() const { return m_units.get(); }
    QString courseClass() const { return m_courseClass.value_or(QString()); }
    /// The same class again, or none again, changes nothing.
    void setCourseClass(std::optional<QString> courseClass);
    bool hasGroups() const { return m_hasGroups; }
    /// For the skin's own texts.
    Q_INVOKABLE QString copyText(const QString& key) const { return copy(key); }

signals:
    void unitListCollectionChanged();
    void courseClassChanged();
    /// The learner chose a course; its class in lower case.
    void courseSelect(const QString& courseClass);
    /// The figures of a document are on the screen.
    void figuresShown();

protected:
    void updateViewFromXHTML(const XHTMLPtr& xhtml) override;
    void onViewCreationComplete() override;
    void commitProperties() override;

private:
    void applyCourse();

    std::optional<QString> m_courseClass;
    bool m_isCourseChanged = false;
    bool m_isDocumentNew = false;
    /// The menu that the figures come from; another one, reloaded while the view was away, is shown anew.
    xml::Node m_shownMenu;
    std::unique_ptr<ElementList> m_units;
    bool m_hasGroups = false;
};

} // namespace vindemar
