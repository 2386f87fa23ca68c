import QtQuick

// The horizontal scroll bar, tinted by the chrome colour.
ScrollBarSkin {
    orientation: Qt.Horizontal
    trackSkin: HorizontalScrollBarTrackSkin {
    }
    thumbSkin: HorizontalScrollBarThumbSkin {
    }
}
