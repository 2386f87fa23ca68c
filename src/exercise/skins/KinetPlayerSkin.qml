import QtQuick
import Vindemar.Ui
import Vindemar.Media
import Vindemar.Exercise

// A movie exercise: the movie on a card, and a spinner over it while it loads.
Rectangle {
    required property KinetPlayerView host

    color: Theme.ground
    state: "disabled"
    states: [
        State {
            name: "disabled"
        },
        State {
            name: "normal"
        }
    ]

    Card {
        objectName: "contentGroup"
        anchors.fill: parent
        anchors.margins: Theme.padding

        MovieLoader {
            objectName: "kinetLoader"
            anchors.fill: parent
            anchors.margins: Theme.padding
        }

        Spinner {
            objectName: "loadingGraphic"
            anchors.centerIn: parent
        }
    }
}
