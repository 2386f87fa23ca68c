import QtQuick
import QtQuick.Layouts
import Vindemar.Ui
import Vindemar.Exercise

// The marking window's content: how many answers were right, wrong and missed, then the three ways on.
Item {
    id: skin

    required property MarkingView host

    implicitWidth: layout.implicitWidth + 2 * Theme.wide
    implicitHeight: layout.implicitHeight + 2 * Theme.wide
    state: "disabled"
    states: [
        State {
            name: "disabled"
        },
        State {
            name: "normal"
        }
    ]

    ColumnLayout {
        id: layout

        objectName: "contentGroup"
        anchors.fill: parent
        anchors.margins: Theme.wide
        spacing: Theme.padding

        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Repeater {
                model: [{
                        "name": "correctLabel",
                        "text": skin.host.correctText,
                        "tint": Theme.success
                    }, {
                        "name": "incorrectLabel",
                        "text": skin.host.incorrectText,
                        "tint": Theme.danger
                    }, {
                        "name": "missedLabel",
                        "text": skin.host.missedText,
                        "tint": Theme.mutedText
                    }]

                delegate: RowLayout {
                    required property var modelData

                    spacing: Theme.gap

                    Rectangle {
                        width: 10
                        height: 10
                        radius: 5
                        color: parent.modelData.tint
                    }

                    Text {
                        objectName: parent.modelData.name
                        text: parent.modelData.text
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodySize + 2
                        color: Theme.text
                    }
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            AccentButton {
                objectName: "tryAgainButton"
            }

            AccentButton {
                objectName: "seeAnswersButton"
            }

            AccentButton {
                objectName: "moveForwardButton"
            }
        }
    }
}
