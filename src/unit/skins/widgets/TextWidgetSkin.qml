import QtQuick
import Vindemar.Ui
import Vindemar.Unit

// A text widget: the chrome and the text.
WidgetFrame {
    id: skin

    icon: "qrc:/Vindemar/Unit/assets/text_icon.svg"
    minimumHeight: 150
    contentHeight: words.implicitHeight
    textPart: words

    WidgetText {
        id: words

        objectName: "widgetText"
        width: skin.contentWidth
        height: implicitHeight
        widget: skin.host
    }
}
