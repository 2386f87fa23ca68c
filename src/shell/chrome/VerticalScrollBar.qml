import QtQuick
import Vindemar.Ui

// The vertical scroll bar, tinted by the chrome colour.
ChromeScrollBar {
    orientation: Qt.Vertical
}
