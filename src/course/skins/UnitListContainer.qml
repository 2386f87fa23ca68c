import QtQuick
import Vindemar.Ui

// A white card with a soft edge around whatever its content group holds.
Rectangle {
    property alias contentGroup: group

    radius: Theme.radius
    color: Theme.card
    border.width: 1
    border.color: Theme.line
    state: enabled ? "normal" : "disabled"
    states: [
        State {
            name: "disabled"
        },
        State {
            name: "normal"
        }
    ]

    Item {
        id: group

        objectName: "contentGroup"
        anchors.fill: parent
    }
}
