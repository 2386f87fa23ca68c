import QtQuick
import Vindemar.Ui
import Vindemar.Unit
import Vindemar.Media

// A video widget on a tablet: the platform's web view on a screen of a film's proportions, above the
// text. The widget keeps the player a few units in from its own sides, and the player puts its web view
// as far again to the right, so with the video's room at the widget's left side the video runs from edge
// to edge of the card. While the widget is dragged its web view is off the screen.
WidgetFrame {
    id: skin

    // The body begins this far in from the widget's left side.
    readonly property real bodyLeft: skin.margin + skin.inset
    readonly property real screenHeight: Math.round(Math.max(0, skin.width - 16) * 9 / 16)

    icon: "qrc:/Vindemar/Unit/assets/video_icon.svg"
    contentHeight: holder.height + (words.implicitHeight > 0 ? Theme.padding + words.implicitHeight : 0)
    textPart: words

    VideoScreen {
        x: holder.x + 8
        width: Math.max(0, skin.width - 16)
        height: skin.screenHeight
        radius: 0
    }

    VideoTabletContent {
        id: holder

        x: -skin.bodyLeft
        width: skin.width
        height: skin.screenHeight + 8
        dragging: skin.state === "dragging"
    }

    WidgetText {
        id: words

        objectName: "widgetText"
        y: holder.height + (implicitHeight > 0 ? Theme.padding : 0)
        width: skin.contentWidth
        height: implicitHeight
        widget: skin.host
    }
}
