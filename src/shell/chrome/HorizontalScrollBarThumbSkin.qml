import QtQuick

// The thumb of the horizontal scroll bar.
ScrollBarThumb {
}
