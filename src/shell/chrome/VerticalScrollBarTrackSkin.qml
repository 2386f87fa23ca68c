import QtQuick

// The track of the vertical scroll bar.
ScrollBarTrack {
}
