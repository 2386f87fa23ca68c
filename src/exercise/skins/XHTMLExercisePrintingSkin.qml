import QtQuick
import Vindemar.Ui
import Vindemar.RichText

// The exercise on paper: the instruction, then the header, the part that stays put, the body and the
// reading text one under the other, at their full height.
Rectangle {
    id: skin

    required property QtObject host

    color: "white"
    implicitHeight: stack.implicitHeight + 2 * Theme.wide
    state: "disabled"
    states: [
        State {
            name: "disabled"
        },
        State {
            name: "normal"
        }
    ]

    Column {
        id: stack

        objectName: "contentGroup"
        x: Theme.wide
        y: Theme.wide
        width: parent.width - 2 * Theme.wide
        spacing: Theme.padding

        Row {
            spacing: Theme.gap
            visible: skin.host.rule !== ""

            Image {
                source: "qrc:/Vindemar/Exercise/skins/assets/instruction.svg"
                width: 20
                height: 20
                sourceSize.width: 20
                sourceSize.height: 20
            }

            Text {
                text: skin.host.rule
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                font.italic: true
                color: Theme.text
                width: stack.width - 28
                wrapMode: Text.Wrap
            }
        }

        Repeater {
            model: ["header", "noscroll", "body", "readingText"]

            delegate: Item {
                required property string modelData

                objectName: modelData + "Group"
                width: stack.width
                height: visible ? text.implicitHeight : 0
                visible: false

                XHTMLRichText {
                    id: text

                    objectName: parent.modelData + "RichText"
                    width: parent.width
                    height: implicitHeight
                }
            }
        }
    }
}
