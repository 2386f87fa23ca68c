import QtQuick
import Vindemar.Ui
import Vindemar.Unit

// An exercise widget: its picture and title, which open it, above the text.
WidgetFrame {
    id: skin

    readonly property real pictureHeight: Math.round(Math.min(180, skin.contentWidth * 9 / 16))

    icon: "qrc:/Vindemar/Unit/assets/exercise_icon.svg"
    contentHeight: title.y + title.implicitHeight + (words.implicitHeight > 0 ? Theme.gap + words.implicitHeight : 0)
    textPart: words

    Rectangle {
        id: frameOfPicture

        width: skin.contentWidth
        height: skin.pictureHeight
        radius: Theme.radius / 2
        color: Theme.accentSoft
        clip: true

        Image {
            id: picture

            objectName: "exerciseImage"
            anchors.fill: parent
            source: skin.host.thumbnailUrl
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            Accessible.role: Accessible.Button
            Accessible.name: skin.host.exercisetitle

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            TapHandler {
                onTapped: skin.host.openExercise()
            }
        }

        Image {
            visible: picture.status !== Image.Ready
            anchors.centerIn: parent
            width: 48
            height: 48
            sourceSize: Qt.size(96, 96)
            source: "qrc:/Vindemar/Unit/assets/exercise_icon.svg"
            opacity: 0.6
        }
    }

    Text {
        id: title

        objectName: "exerciseTitle"
        y: skin.pictureHeight + Theme.gap + 2
        width: skin.contentWidth
        text: skin.host.exercisetitle
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
        textFormat: Text.PlainText

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        TapHandler {
            onTapped: skin.host.openExercise()
        }
    }

    WidgetText {
        id: words

        objectName: "widgetText"
        y: title.y + title.implicitHeight + (implicitHeight > 0 ? Theme.gap : 0)
        width: skin.contentWidth
        height: implicitHeight
        widget: skin.host
    }
}
