import QtQuick
import Vindemar.Ui

// A white card on the ground, with a soft edge.
Rectangle {
    radius: Theme.radius
    color: Theme.card
    border.width: 1
    border.color: Theme.line
}
