import QtQuick
import Vindemar.Ui
import Vindemar.Shell

// The player's credits: the course builder's logo, two pictures and one line of thanks.
Item {
    id: skin

    required property CreditsView host

    state: "disabled"
    states: [
        State {
            name: "disabled"
        },
        State {
            name: "normal"
        }
    ]

    Card {
        anchors.centerIn: parent
        width: Math.min(560, parent.width - Theme.wide * 2)
        height: column.implicitHeight + Theme.wide * 2

        Column {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.wide
            spacing: Theme.padding

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "TMXLogo.svg"
                sourceSize.height: 48
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.wide

                Image {
                    source: "credit_LT.svg"
                    sourceSize.width: 96
                }

                Image {
                    source: "credit_RT.svg"
                    sourceSize.width: 96
                }
            }

            Text {
                objectName: "creditLabel"
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                color: Theme.text
            }

            AccentButton {
                objectName: "loginButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 280)
                focus: true
            }
        }
    }
}
