#pragma once

#include <functional>

namespace vindemar {

/// Video players drawn by the platform's web view sit above everything the window draws, pop-ups
/// included. The video feature fills these in so that a modal pop-up can put them out of the way; until
/// it does, they do nothing.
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
};

} // namespace vindemar
