import QtQuick
import Vindemar.Ui
import Vindemar.Unit
import Vindemar.Media

// A video widget as a browser shows it: the outside service's movie player on a screen of a film's
// proportions, above the text. The widget sizes the player and the text by its own width, so the video
// runs from edge to edge of the card, and the text part spans the widget and keeps its words in line
// with those of the other widgets.
WidgetFrame {
    id: skin

    // The body begins this far in from the widget's left side.
    readonly property real bodyLeft: skin.margin + skin.inset
    readonly property real screenHeight: Math.round(Math.max(0, skin.width - 16) * 9 / 16)

    icon: "qrc:/Vindemar/Unit/assets/video_icon.svg"
    contentHeight: holder.height + (words.implicitHeight > 0 ? Theme.padding + words.implicitHeight : 0)
    textPart: words

    VideoScreen {
        x: 8 - skin.bodyLeft
        width: Math.max(0, skin.width - 16)
        height: skin.screenHeight
        radius: 0
    }

    VideoWebContent {
        id: holder

        x: -skin.bodyLeft
        width: skin.width
        height: skin.screenHeight + 12
        dragging: skin.state === "dragging"
    }

    WidgetText {
        id: words

        objectName: "widgetText"
        x: -skin.bodyLeft
        y: holder.height + (implicitHeight > 0 ? Theme.padding : 0)
        width: skin.width
        inset: skin.bodyLeft
        height: implicitHeight
        widget: skin.host
    }
}
