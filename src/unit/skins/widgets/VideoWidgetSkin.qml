import QtQuick
import Vindemar.Ui
import Vindemar.Unit
import ".."

// A video widget: a screen in the proportions of a film, above the text. The video player takes the
// screen's place once it is built.
WidgetFrame {
    id: skin

    readonly property real screenHeight: Math.round(skin.contentWidth * 9 / 16)

    icon: "qrc:/unit/assets/video_icon.svg"
    contentHeight: screenHeight + (words.implicitHeight > 0 ? Theme.padding + words.implicitHeight : 0)
    textPart: words

    Rectangle {
        objectName: "videoHolder"
        width: skin.contentWidth
        height: skin.screenHeight
        radius: Theme.radius / 2
        color: Theme.text
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Play %1").arg(skin.host.caption)

        Rectangle {
            anchors.centerIn: parent
            width: 64
            height: 64
            radius: 32
            color: Theme.accent

            Image {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 3
                width: 26
                height: 26
                sourceSize: Qt.size(52, 52)
                source: "qrc:/unit/assets/play_mark.svg"
            }
        }

        TapHandler {
            onTapped: skin.host.onPlayerPressed()
        }
    }

    PlainWidgetText {
        id: words

        objectName: "widgetText"
        y: skin.screenHeight + (implicitHeight > 0 ? Theme.padding : 0)
        width: skin.contentWidth
        height: implicitHeight
        widget: skin.host
    }
}
