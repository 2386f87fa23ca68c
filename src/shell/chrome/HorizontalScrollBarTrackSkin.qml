import QtQuick

// The track of the horizontal scroll bar.
ScrollBarTrack {
}
