pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui
import Vindemar.Progress

// A row of tabs, the selected one filled with the accent.
Rectangle {
    id: skin

    required property ButtonBar host

    implicitWidth: row.implicitWidth + 8
    implicitHeight: Theme.touch + 8
    radius: height / 2
    color: Theme.card
    border.color: Theme.line
    states: [
        State {
            name: "normal"
        },
        State {
            name: "disabled"
            PropertyChanges {
                target: skin
                opacity: 0.5
            }
        }
    ]

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        Repeater {
            model: skin.host.items

            Button {
                id: tab

                required property var modelData
                required property int index
                readonly property bool selected: index === skin.host.selectedIndex

                objectName: modelData.data ? modelData.data + "Tab" : ""
                width: Math.max(implicitWidth, 96)
                height: Theme.touch
                focusPolicy: Qt.NoFocus
                text: modelData.label
                checkable: false
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label
                Accessible.checked: selected
                onClicked: skin.host.choose(index)

                contentItem: Text {
                    text: tab.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                    font.weight: tab.selected ? Font.DemiBold : Font.Normal
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    leftPadding: Theme.padding
                    rightPadding: Theme.padding
                }

                background: Rectangle {
                    radius: height / 2
                    color: tab.selected ? Theme.accent : tab.hovered ? Theme.accentSoft : "transparent"
                }
            }
        }
    }
}
