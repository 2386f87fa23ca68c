#pragma once

#include "platform/xml/ElementList.h"
#include "progress/ProgressBarRenderer.h"
#include "progress/ProgressCourseButtonBar.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace vindemar {

/// Every score of one course in a grid that sorts by a tap on a header, under a bar with the course's
/// average score and a bar of course buttons.
class ProgressScoreView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString courseClass READ courseClass NOTIFY courseClassChanged)
    /// The rows: the course's `score` elements, in the order of the sorted column.
    Q_PROPERTY(QAbstractItemModel* tableDataProvider READ tableDataProvider NOTIFY tableDataProviderChanged)
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY tableDataProviderChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY tableDataProviderChanged)

public:
    Part<ProgressBarRenderer> progressBar{this, "progressBar", Required};
    Part<Element> scoreDetailsDataGrid{this, "scoreDetailsDataGrid", Required};
    Part<ProgressCourseButtonBar> progressCourseButtonBar{this, "progressCourseButtonBar", Optional};
    Part<Label> scoreGridC1{this, "scoreGridC1", Optional};
    Part<Label> scoreGridC2{this, "scoreGridC2", Optional};
    Part<Label> scoreGridC3{this, "scoreGridC3", Optional};
    Part<Label> scoreGridC4{this, "scoreGridC4", Optional};
    Part<Label> scoreGridC5{this, "scoreGridC5", Optional};
    Part<Button> scoreEmptyScoreLabelButton{this, "ScoreEmptyScoreLabelButton", Optional};

    /// The columns, in order: the row attribute each shows.
    static const QStringList& columnFields();

    explicit ProgressScoreView(QQuickItem* parent = nullptr);
    ~ProgressScoreView() override;

    QString courseClass() const { return m_courseClass.value_or(QString()); }
    void setCourseClass(std::optional<QString> courseClass);
    ElementList* tableDataProvider() const { return m_rows.get(); }
    int sortColumn() const { return m_sortColumn; }
    bool sortAscending() const { return m_sortAscending; }

    /// A tap on a header: sorts by that column, or the other way round when it is sorted by it already.
    Q_INVOKABLE void sortBy(int column);
    /// What a column shows of a row.
    Q_INVOKABLE QString cellText(int row, int column) const;

    /// The listener of the course bar.
    void onCourseSelect();

signals:
    void courseClassChanged();
    void tableDataProviderChanged();
    void courseSelect(const QString& courseClass);

protected:
    void updateViewFromXHTML(const XHTMLPtr& xhtml) override;
    void onViewCreationComplete() override;
    void commitProperties() override;

private:
    void applyCourse();
    void showRows(const xml::NodeList& rows);

    std::optional<QString> m_courseClass;
    bool m_isCourseChanged = false;
    std::unique_ptr<ElementList> m_rows;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
};

} // namespace vindemar
