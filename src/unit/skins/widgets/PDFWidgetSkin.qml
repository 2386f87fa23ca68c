import QtQuick
import Vindemar.Ui
import Vindemar.Unit
import ".."

// A document widget: its thumbnail, which opens it, beside the text.
WidgetFrame {
    id: skin

    readonly property real thumbWidth: 96
    readonly property real thumbHeight: 128

    icon: "qrc:/unit/assets/pdf_icon.svg"
    contentHeight: Math.max(thumbHeight, words.implicitHeight)
    textPart: words

    Rectangle {
        width: skin.thumbWidth
        height: skin.thumbHeight
        radius: 6
        color: Theme.ground
        border.color: Theme.line

        Image {
            id: thumbnail

            objectName: "thumbnailImage"
            anchors.fill: parent
            anchors.margins: 1
            source: skin.host.thumbnailUrl
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Open %1").arg(skin.host.caption)

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            TapHandler {
                onTapped: skin.host.openDocument()
            }
        }

        Text {
            visible: thumbnail.status !== Image.Ready
            anchors.centerIn: parent
            text: "PDF"
            color: Theme.accentPressed
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSize
            font.weight: Font.Bold
        }
    }

    WidgetText {
        id: words

        objectName: "widgetText"
        x: skin.thumbWidth + Theme.padding
        width: skin.contentWidth - x
        height: implicitHeight
        widget: skin.host
    }
}
