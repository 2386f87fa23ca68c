import QtQuick
import Vindemar.Ui
import Vindemar.Unit
import "qrc:/media/skins"
import ".."

// A video widget as a browser shows it: the outside service's movie player in a screen of a film's
// proportions, above the text.
WidgetFrame {
    id: skin

    readonly property real screenHeight: Math.round(skin.contentWidth * 9 / 16)

    icon: "qrc:/unit/assets/video_icon.svg"
    contentHeight: screenHeight + (words.implicitHeight > 0 ? Theme.padding + words.implicitHeight : 0)
    textPart: words

    VideoScreen {
        width: skin.contentWidth
        height: skin.screenHeight

        VideoWebContent {
            anchors.fill: parent
            dragging: skin.state === "dragging"
        }
    }

    WidgetText {
        id: words

        objectName: "widgetText"
        y: skin.screenHeight + (implicitHeight > 0 ? Theme.padding : 0)
        width: skin.contentWidth
        height: implicitHeight
        widget: skin.host
    }
}
