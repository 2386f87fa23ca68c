import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui
import Vindemar.Unit

// The caption of the unit above its board; the course builder renames the unit here.
Rectangle {
    id: skin

    required property UnitHeaderView host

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

        Text {
            objectName: "unitCaptionLabel"
            visible: skin.state === "normal"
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

        // Holds the content where it stands in the row, at the content's size.
        Item {
            visible: skin.state === "normal"
            width: Theme.touch * 2 + Theme.padding
            height: Theme.touch

            StateContent {
                active: skin.state === "normal"

                EditButton {
                    objectName: "editButton"
                }
            }
        }

        Item {
            visible: skin.state === "editing"
            width: Math.max(240, skin.width / 2)
            height: Theme.touch

            StateContent {
                active: skin.state === "editing"

                TextField {
                    objectName: "unitCaptionTextInput"
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                }
            }
        }

        Item {
            visible: skin.state === "editing"
            width: Theme.touch * 2 + Theme.padding
            height: Theme.touch

            StateContent {
                active: skin.state === "editing"

                EditButton {
                    objectName: "doneButton"
                }
            }
        }
    }
}
