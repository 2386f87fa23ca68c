import QtQuick
import Vindemar.Media
import Vindemar.Ui

// The video of a widget in a browser-like player: the outside service's movie player in a movie loader.
// A widget skin places this where its video goes; the loader stays out of sight while the widget is dragged.
Item {
    id: content

    property bool dragging: false

    objectName: "videoHolder"
    implicitHeight: 260

    MovieLoader {
        objectName: "kinetLoader"
        x: 8
        width: parent.width - 16
        height: parent.height - 12
        visible: !content.dragging

        Rectangle {
            anchors.fill: parent
            visible: parent.unavailable
            color: Theme.line
            radius: Theme.radius

            Text {
                anchors.centerIn: parent
                text: qsTr("This video is unavailable")
                color: Theme.mutedText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
            }
        }
    }
}
