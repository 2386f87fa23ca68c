import QtQuick
import Vindemar.Ui
import Vindemar.Unit

// The formatted text of a widget, with its links. An empty text takes no room unless it is being edited,
// when the prompt shows in its place; the focus is marked around it while editing.
WidgetTextBase {
    id: part

    readonly property bool empty: richEditableText.text.length === 0 && !richEditableText.displayingPrompt

    implicitHeight: empty && !editing ? 0 : richEditableText.implicitHeight

    richEditableText.font: Qt.font({
            "family": Theme.fontFamily,
            "pixelSize": Theme.bodySize
        })
    richEditableText.color: Theme.text

    Rectangle {
        objectName: "focusHighlight"
        x: -4
        y: -4
        width: part.width + 8
        height: part.height + 8
        z: -1
        radius: 6
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
        visible: part.editing && part.richEditableText.activeFocus
    }
}
