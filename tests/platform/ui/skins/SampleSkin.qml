import QtQuick
import QtQuick.Controls.Basic

Item {
    required property QtObject host

    implicitWidth: 300
    implicitHeight: 200
    states: [
        State {
            name: "normal"
        },
        State {
            name: "disabled"
        }
    ]

    Column {
        Button {
            objectName: "okButton"
            width: 120
            height: 44
        }

        Text {
            objectName: "caption"
            visible: parent.parent.state === "normal"
        }
    }
}
