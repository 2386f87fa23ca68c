import QtQuick

// The thumb of the grey vertical scroll bar.
ScrollBarThumb {
    tint: "#9A9A9A"
    fillName: "rectFill"
}
