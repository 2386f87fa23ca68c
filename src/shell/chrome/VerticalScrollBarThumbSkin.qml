import QtQuick

// The thumb of the vertical scroll bar.
ScrollBarThumb {
}
