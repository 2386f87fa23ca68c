import QtQuick

// The arrow button of the grey scroll bar.
DirectionButton {
    tint: "#9A9A9A"
}
