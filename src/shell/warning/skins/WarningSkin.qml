import QtQuick
import QtQuick.Layouts
import Vindemar.Ui
import Vindemar.Shell

// The warning's content: what would be lost, and the two answers.
Item {
    id: skin

    required property WarningView host

    implicitWidth: Math.max(280, Window.width * 0.5)
    implicitHeight: Math.max(80, Window.height * 0.45, layout.implicitHeight + 2 * Theme.wide)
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
        spacing: Theme.wide

        Text {
            objectName: "warningMessage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize + 2
            lineHeight: 1.3
            color: Theme.text
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.padding

            WarningNoButtonSkin {
                objectName: "noButton"
            }

            WarningYesButtonSkin {
                objectName: "yesButton"
            }
        }
    }
}
