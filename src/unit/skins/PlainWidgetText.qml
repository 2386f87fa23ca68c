import QtQuick
import Vindemar.Ui
import Vindemar.Unit

// The words of a widget's text, and its prompt while it is empty and being edited.
PlainWidgetTextBase {
    id: part

    implicitHeight: words.text.length > 0 ? words.implicitHeight : 0

    Text {
        id: words

        width: part.width
        text: part.plainText.length > 0 ? part.plainText : part.prompt
        color: part.plainText.length > 0 ? Theme.text : "#AAAAAA"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        lineHeight: 1.35
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
