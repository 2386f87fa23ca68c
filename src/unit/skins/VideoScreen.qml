import QtQuick
import Vindemar.Ui

// The dark screen that a widget's video plays on, with the film mark while nothing covers it.
Rectangle {
    radius: Theme.radius / 2
    color: Theme.text

    Image {
        anchors.centerIn: parent
        width: 40
        height: 40
        sourceSize.width: 80
        sourceSize.height: 80
        source: "qrc:/Vindemar/Unit/assets/video_icon.svg"
        opacity: 0.35
    }
}
