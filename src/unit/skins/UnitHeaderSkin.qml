import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// The caption of the unit above its board; the course builder renames the unit here.
Rectangle {
    id: skin

    required property QtObject host

    implicitHeight: Theme.touch + Theme.padding * 2
    color: Theme.ground
    state: "disabled"
    states: [
        State {
            name: "disabled"
        },
        State {
            name: "normal"
        },
        State {
            name: "editing"
        }
    ]

    Row {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.wide
        anchors.rightMargin: Theme.wide
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.padding

        StateContent {
            active: skin.state === "normal"
            width: active ? childrenRect.width : 0
            height: Theme.touch

            Row {
                spacing: Theme.padding

                Text {
                    objectName: "unitCaptionLabel"
                    width: Math.min(implicitWidth, skin.width - Theme.wide * 2 - 120)
                    height: Theme.touch
                    verticalAlignment: Text.AlignVCenter
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleSize
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                EditButton {
                    objectName: "editButton"
                }
            }
        }

        StateContent {
            active: skin.state === "editing"
            width: active ? childrenRect.width : 0
            height: Theme.touch

            Row {
                spacing: Theme.padding

                TextField {
                    objectName: "unitCaptionTextInput"
                    width: Math.max(240, skin.width / 2)
                    height: Theme.touch
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                }

                EditButton {
                    objectName: "doneButton"
                }
            }
        }
    }
}
