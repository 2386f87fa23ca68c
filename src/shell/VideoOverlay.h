#pragma once

#include "platform/ui/PopUpLayer.h"

#include <functional>

namespace vindemar {

/// Video players drawn by the platform's web view sit above everything the window draws, pop-ups
/// included, on both tablets. The video feature fills these in so that a modal pop-up can put them out
/// of the way; until it does, they do nothing.
struct VideoOverlayHiding {
    static inline std::function<void()> hideAll;
    static inline std::function<void()> showAll;

    static void hide()
    {
        if (hideAll)
            hideAll();
    }
    static void show()
    {
        if (showAll)
            showAll();
    }

    /// From now on the videos are hidden while the layer holds a modal pop-up of any kind, and shown
    /// again when the last one has gone.
    static void followModalPopUps(PopUpLayer& layer)
    {
        if (layer.property(FollowedMark).toBool())
            return;
        layer.setProperty(FollowedMark, true);
        QObject::connect(&layer, &PopUpLayer::popUpsChanged, &layer, [layer = &layer] {
            const bool hasModal = layer->hasModalPopUp();
            if (hasModal == s_isHidden)
                return;
            s_isHidden = hasModal;
            hasModal ? hide() : show();
        });
    }

private:
    static constexpr auto FollowedMark = "videosHideUnderModalPopUps";
    static inline bool s_isHidden = false;
};

} // namespace vindemar
