import QtQuick
import QtQuick.Layouts
import Vindemar.Ui

// A notice or question in a small white card.
Card {
    id: skin

    required property Alert host

    implicitWidth: Math.max(320, Math.min(520, column.implicitWidth + 2 * Theme.wide))
    implicitHeight: column.implicitHeight + 2 * Theme.wide
    Accessible.role: Accessible.AlertMessage
    Accessible.name: host.title !== "" ? host.title : host.message
    states: [
        State {
            name: "normal"
        },
        State {
            name: "disabled"
        }
    ]

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.wide
        spacing: Theme.padding

        Text {
            Layout.fillWidth: true
            visible: text !== ""
            text: skin.host.title
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSize
            font.weight: Font.DemiBold
            color: Theme.text
        }

        Text {
            Layout.fillWidth: true
            Layout.preferredWidth: 320
            text: skin.host.message
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            color: Theme.text
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gap

            AccentButton {
                objectName: "cancelButton"
                primary: false
                activeFocusOnTab: true
            }

            AccentButton {
                objectName: "noButton"
                primary: false
                activeFocusOnTab: true
            }

            AccentButton {
                objectName: "yesButton"
                activeFocusOnTab: true
            }

            AccentButton {
                objectName: "okButton"
                activeFocusOnTab: true
            }
        }
    }
}
