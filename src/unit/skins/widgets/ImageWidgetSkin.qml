import QtQuick
import Vindemar.Ui
import Vindemar.Unit

// A picture widget: the picture, at the size its columns allow, above the text.
WidgetFrame {
    id: skin

    // The frame knows its host as any widget; this skin reads what its own kind adds.
    readonly property ImageWidget widget: host as ImageWidget
    readonly property bool failed: picture.status === Image.Error
    readonly property real shownWidth: Math.min(picture.width, skin.contentWidth)
    readonly property real shownHeight: failed ? 120 : (picture.width > 0 ? shownWidth * picture.height / picture.width : 0)

    icon: "qrc:/Vindemar/Unit/assets/image_icon.svg"
    contentHeight: shownHeight + (words.implicitHeight > 0 ? Theme.padding + words.implicitHeight : 0)
    textPart: words
    showsUploads: true

    // Loads the picture, and is given its size by the widget.
    Image {
        id: picture

        objectName: "image"
        visible: false
        source: skin.widget.imageUrl
        asynchronous: true
    }

    Image {
        x: (skin.contentWidth - width) / 2
        width: skin.shownWidth
        height: skin.failed ? 0 : skin.shownHeight
        source: picture.source
        visible: picture.status === Image.Ready
        asynchronous: true
        smooth: true
        mipmap: true
        Accessible.role: Accessible.Graphic
        Accessible.name: skin.host.caption
    }

    Rectangle {
        visible: skin.failed
        width: skin.contentWidth
        height: skin.shownHeight
        radius: Theme.radius / 2
        color: Theme.ground
        border.color: Theme.line

        Text {
            anchors.centerIn: parent
            text: qsTr("Picture unavailable")
            color: Theme.mutedText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallSize
        }
    }

    WidgetText {
        id: words

        objectName: "widgetText"
        y: skin.shownHeight + (implicitHeight > 0 ? Theme.padding : 0)
        width: skin.contentWidth
        height: implicitHeight
        widget: skin.host
    }
}
