import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui
import Vindemar.Unit
import ".."

// A sound clip widget: a play control and the clip's name, above the text. The clip player takes the
// control's place once it is built.
WidgetFrame {
    id: skin

    icon: "qrc:/unit/assets/audio_icon.svg"
    contentHeight: Theme.touch + (words.implicitHeight > 0 ? Theme.padding + words.implicitHeight : 0)
    textPart: words

    Rectangle {
        width: skin.contentWidth
        height: Theme.touch
        radius: height / 2
        color: Theme.ground

        AbstractButton {
            id: play

            objectName: "playButton"
            width: Theme.touch
            height: Theme.touch
            enabled: skin.host.hasSrc
            Accessible.name: qsTr("Play")
            onClicked: skin.host.onPlayClicked()

            background: Rectangle {
                radius: width / 2
                color: play.down ? Theme.accentPressed : Theme.accent
                opacity: play.enabled ? 1 : 0.5
            }

            contentItem: Item {
                Image {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: 2
                    width: 18
                    height: 18
                    sourceSize: Qt.size(36, 36)
                    source: "qrc:/unit/assets/play_mark.svg"
                }
            }
        }

        Text {
            anchors.left: play.right
            anchors.leftMargin: Theme.padding
            anchors.right: parent.right
            anchors.rightMargin: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            text: skin.host.src
            color: Theme.mutedText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallSize
            elide: Text.ElideMiddle
        }
    }

    PlainWidgetText {
        id: words

        objectName: "widgetText"
        y: Theme.touch + (implicitHeight > 0 ? Theme.padding : 0)
        width: skin.contentWidth
        height: implicitHeight
        widget: skin.host
    }
}
