/*
 * Runs the tab bar, the skin state and the spinner of the progress tab. The chosen tab's data is
 * the name of the skin state, so a change of tab only has to invalidate the state. Whichever child
 * screen first reports its figures ends the wait through stopBusy, and leaving the stage starts it
 * again. Parts may join at any time, so each is set up in its whenAdded handler from the state
 * kept here.
 */
#include "progress/ProgressView.h"

namespace vindemar {

ProgressView::ProgressView(QQuickItem* parent)
    : OrvelView(parent)
{
    progressNavBar.whenAdded([this](ButtonBar& bar) {
        setTabs({{"progressNavBarCoverage", "coverage"},
                 {"progressNavBarCompare", "compare"},
                 {"progressNavBarAnalyse", "analysis"},
                 {"progressNavBarScores", "score"}});
        // The skin may have asked for its own tabs before the bar joined; the four just set are
        // then replaced by its two.
        if (m_usesTabsOfThePlayer)
            useTabsOfThePlayer();
        connect(&bar, &ButtonBar::changed, this, [this] { invalidateSkinState(); });
    });
    // The wait may already be over when the spinner joins, so it takes the current state.
    busyIndicator.whenAdded([this](BusyIndicator& spinner) { spinner.setRunning(m_isBusy); });
    progressAnonymousLabel.whenAdded([this](Label& label) { label.setText(copy("progressAnonymousLabel")); });
    progressCoverageView.whenAdded([this](ProgressCoverageView& coverage) {
        connect(&coverage, &ProgressCoverageView::figuresShown, this, &ProgressView::stopBusy);
    });
    progressAnalysisView.whenAdded([this](ProgressAnalysisView& analysis) {
        connect(&analysis, &ProgressAnalysisView::figuresShown, this, &ProgressView::stopBusy);
    });
    progressScoreView.whenAdded([this](ProgressScoreView& scores) {
        connect(&scores, &ProgressScoreView::tableDataProviderChanged, this, &ProgressView::stopBusy);
    });
    progressCompareView.whenAdded([this](ProgressCompareView& compare) {
        connect(&compare, &ProgressCompareView::barsChanged, this, &ProgressView::stopBusy);
    });
}

void ProgressView::setTabs(const QList<std::pair<QString, QString>>& tabs)
{
    if (!progressNavBar)
        return;
    QVariantList items;
    for (const auto& [key, data] : tabs)
        items.append(QVariantMap{{"label", copy(key)}, {"data", data}});
    progressNavBar->setItems(items);
    invalidateSkinState();
}

void ProgressView::useTabsOfThePlayer()
{
    // The skin asks as soon as it is made, which may be before its tab bar has joined the view.
    m_usesTabsOfThePlayer = true;
    // A bar that is missing or still empty is left alone: the flag is enough, as the whenAdded
    // handler acts on it.
    if (progressNavBar && !progressNavBar->items().isEmpty())
        setTabs({{"coverageLabel", "coverage"}, {"analysisLabel", "analysis"}});
}

void ProgressView::setAnonymousUser(bool anonymous)
{
    if (anonymous == m_isAnonymousUser)
        return;
    m_isAnonymousUser = anonymous;
    emit isAnonymousUserChanged();
}

void ProgressView::stopBusy()
{
    // Child screens signal again on later changes, such as each sort of the score grid, so
    // repeated calls must do nothing.
    if (!m_isBusy)
        return;
    m_isBusy = false;
    if (busyIndicator)
        busyIndicator->setRunning(false);
    emit isBusyChanged();
}

void ProgressView::onRemovedFromStage()
{
    OrvelView::onRemovedFromStage();
    // The first tab is chosen before the state is invalidated and before the early return below,
    // so the reset happens even if the view leaves while still waiting.
    if (progressNavBar && !progressNavBar->items().isEmpty())
        progressNavBar->setSelectedIndex(0);
    invalidateSkinState();
    if (m_isBusy)
        return;
    m_isBusy = true;
    if (busyIndicator)
        busyIndicator->setRunning(true);
    emit isBusyChanged();
}

QString ProgressView::getCurrentSkinState() const
{
    if (!progressNavBar)
        return "coverage";
    const QString data = progressNavBar->selectedItem().value("data").toString();
    // With no tab chosen the data is empty, and the state falls back to the one used when there is
    // no tab bar.
    return data.isEmpty() ? QStringLiteral("coverage") : data;
}

} // namespace vindemar
