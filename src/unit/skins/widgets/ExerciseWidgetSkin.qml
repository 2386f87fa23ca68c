import QtQuick
import Vindemar.Ui
import Vindemar.Unit

// An exercise widget: its picture and title, which open it, above the text.
WidgetFrame {
    id: skin

    // The frame knows its host as any widget; this skin reads what its own kind adds.
    readonly property ExerciseWidget widget: host as ExerciseWidget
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
            source: skin.widget.thumbnailUrl
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            Accessible.role: Accessible.Button
            Accessible.name: skin.widget.exercisetitle

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            TapHandler {
                onTapped: skin.widget.openExercise()
            }
        }

        Image {
            visible: picture.status !== Image.Ready
            anchors.centerIn: parent
            width: 48
            height: 48
            sourceSize.width: 96
            sourceSize.height: 96
            source: "qrc:/Vindemar/Unit/assets/exercise_icon.svg"
            opacity: 0.6
        }
    }

    Text {
        id: title

        objectName: "exerciseTitle"
        y: skin.pictureHeight + Theme.gap + 2
        width: skin.contentWidth
        text: skin.widget.exercisetitle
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
            onTapped: skin.widget.openExercise()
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
