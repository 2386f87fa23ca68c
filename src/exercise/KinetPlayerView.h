#pragma once

#include "media/MovieLoader.h"
#include "platform/ui/Controls.h"
#include "shell/OrvelMediator.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// An exercise that is a movie to watch: it plays the movie that its model's "src" names, beside the
/// exercise file, with a picture shown while it loads.
class KinetPlayerView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++; a skin only wears it")

public:
    explicit KinetPlayerView(QQuickItem* parent = nullptr);

protected:
    void updateViewFromXHTML(const XHTMLPtr& xhtml) override;
    void onRemovedFromStage() override;

private:
    void onLoaded();

    Part<MovieLoader> kinetLoader{this, "kinetLoader", Required};
    /// Turns while the movie loads.
    Part<BusyIndicator> loadingGraphic{this, "loadingGraphic", Optional};
    Part<QQuickItem> contentGroup{this, "contentGroup", Optional};
    QMetaObject::Connection m_loaded;
};

/// Has the movie view's document loaded; the view does the rest.
class KinetPlayerMediator : public OrvelMediator {
public:
    KinetPlayerMediator(QString name, KinetPlayerView* view);
};

} // namespace vindemar
