import QtQuick
import Vindemar.Ui

// A wider vertical scroll bar in plain greys, for panels that carry no chrome colour.
ChromeScrollBar {
    orientation: Qt.Vertical
    minimumThickness: 15
    tint: "#E6E6E6"
    thumbTint: "#9A9A9A"
}
