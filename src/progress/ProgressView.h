#pragma once

#include "platform/ui/Controls.h"
#include "progress/ButtonBar.h"
#include "progress/ProgressAnalysisView.h"
#include "progress/ProgressCompareView.h"
#include "progress/ProgressCoverageView.h"
#include "progress/ProgressScoreView.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// The screen of the progress tab: a tab bar over the progress screens, a spinner until the first
/// figures are there, and a text of its own for a learner who has not logged in by name.
class ProgressView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isAnonymousUser READ isAnonymousUser WRITE setAnonymousUser NOTIFY isAnonymousUserChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)

public:
    Part<ButtonBar> progressNavBar{this, "progressNavBar", Optional};
    Part<ProgressCoverageView> progressCoverageView{this, "progressCoverageView", Optional};
    Part<ProgressAnalysisView> progressAnalysisView{this, "progressAnalysisView", Optional};
    Part<ProgressScoreView> progressScoreView{this, "progressScoreView", Optional};
    Part<ProgressCompareView> progressCompareView{this, "progressCompareView", Optional};
    Part<BusyIndicator> busyIndicator{this, "busyIndicator", Optional};
    Part<Label> progressAnonymousLabel{this, "progressAnonymousLabel", Optional};

    explicit ProgressView(QQuickItem* parent = nullptr);

    const CopyProvider* getCopyProvider() const { return copyProvider(); }
    /// For the skin's own texts.
    Q_INVOKABLE QString copyText(const QString& key) const { return copy(key); }

    bool isAnonymousUser() const { return m_isAnonymousUser; }
    void setAnonymousUser(bool anonymous);
    bool isBusy() const { return m_isBusy; }
    /// Nothing more is coming: the figures are there, the reload failed or there is nothing to load.
    void stopBusy();

    /// The tabs of this player's skin, which offers coverage and analysis only. Called by the skin once
    /// it is made.
    Q_INVOKABLE void useTabsOfThePlayer();

signals:
    void isAnonymousUserChanged();
    void isBusyChanged();

protected:
    QString getCurrentSkinState() const override;
    /// The navigator keeps the view between visits of the tab, and each visit starts afresh: on the first
    /// tab, waiting for the reloaded figures.
    void onRemovedFromStage() override;

private:
    void setTabs(const QList<std::pair<QString, QString>>& tabs);

    bool m_isAnonymousUser = false;
    bool m_isBusy = true;
    bool m_usesTabsOfThePlayer = false;
};

} // namespace vindemar
