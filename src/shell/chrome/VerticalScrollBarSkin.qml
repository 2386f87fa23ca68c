import QtQuick

// The vertical scroll bar, tinted by the chrome colour.
ScrollBarSkin {
    orientation: Qt.Vertical
}
