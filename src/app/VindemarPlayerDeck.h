#pragma once

#include "app/PlayerApplication.h"
#include "platform/ui/Swipe.h"
#include "richtext/Options.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;

namespace vindemar {

/// The player's main object: it picks the tablet's configuration, sets up the engines and makes the facade.
class VindemarPlayerDeck : public vindemar::PlayerApplication {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one player")

public:
    explicit VindemarPlayerDeck(QQuickItem* parent = nullptr);

    /// Runs before the application joins the display. Throws for a platform that is not a tablet's.
    /// Picks the rich-text options, which the player's window takes when the player joins it.
    void onInitialize();
    /// A swipe's horizontal offset: -1, 0 or 1.
    void onGestureSwipe(double offsetX);

    /// Initialises the player with the engine's skins and makes it fill the window from now on.
    void startIn(QQuickWindow& window, QQmlEngine& engine);

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    SwipeDetector m_swipes;
    std::optional<richtext::RichTextOptions> m_richTextOptions;
};

} // namespace vindemar
