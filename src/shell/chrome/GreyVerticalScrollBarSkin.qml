import QtQuick

// A wider vertical scroll bar in plain greys, for panels that carry no chrome colour.
ScrollBarSkin {
    orientation: Qt.Vertical
    minimumThickness: 15
    trackSkin: ScrollBarTrack {
        tint: "#E6E6E6"
    }
    thumbSkin: GreyVerticalScrollBarThumbSkin {
    }
    arrowSkin: GreyDirectionButton {
    }
}
