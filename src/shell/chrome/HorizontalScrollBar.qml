import QtQuick
import Vindemar.Ui

// The horizontal scroll bar, tinted by the chrome colour.
ChromeScrollBar {
    orientation: Qt.Horizontal
}
