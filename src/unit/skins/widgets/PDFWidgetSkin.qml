import QtQuick
import Vindemar.Ui
import Vindemar.Unit

// A document widget: its thumbnail, which opens it, beside the text.
WidgetFrame {
    id: skin

    // The frame knows its host as any widget; this skin reads what its own kind adds.
    readonly property PDFWidget widget: host as PDFWidget
    // The text stands beside the thumbnail while there is room for a few words a line, and below it
    // in a narrow widget.
    readonly property bool stacked: contentWidth < 300
    readonly property real thumbWidth: stacked ? 84 : 96
    readonly property real thumbHeight: stacked ? 112 : 128

    icon: "qrc:/Vindemar/Unit/assets/pdf_icon.svg"
    contentHeight: stacked ? thumbHeight + (words.implicitHeight > 0 ? Theme.padding + words.implicitHeight : 0) : Math.max(thumbHeight, words.implicitHeight)
    textPart: words
    showsUploads: true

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
            source: skin.widget.thumbnailUrl
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Open %1").arg(skin.host.caption)

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            TapHandler {
                onTapped: skin.widget.openDocument()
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
        x: skin.stacked ? 0 : skin.thumbWidth + Theme.padding
        y: skin.stacked ? skin.thumbHeight + Theme.padding : 0
        width: skin.contentWidth - x
        height: implicitHeight
        widget: skin.host
    }
}
