import QtQuick
import Vindemar.Exercise

// The exercise host: one group that holds the view the exercise asks for.
Rectangle {
    required property DynamicView host

    color: "white"
    state: "disabled"
    states: [
        State {
            name: "disabled"
        },
        State {
            name: "normal"
        }
    ]

    Item {
        objectName: "contentGroup"
        anchors.fill: parent
    }
}
