pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui
import Vindemar.Progress

// One button per course, with the course's icon; the course shown is drawn dark and bold.
Item {
    id: skin

    required property ProgressCourseButtonBar host

    implicitWidth: row.implicitWidth
    implicitHeight: Theme.touch
    state: "normal"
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

    Flickable {
        anchors.fill: parent
        contentWidth: row.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        interactive: contentWidth > width

        Row {
            id: row

            objectName: "dataGroup"
            spacing: Theme.gap

            Repeater {
                objectName: "middleButton"
                model: skin.host.items

                Button {
                    id: button

                    required property var modelData
                    required property int index
                    readonly property bool selected: index === skin.host.selectedIndex

                    height: Theme.touch
                    focusPolicy: Qt.NoFocus
                    Accessible.name: modelData.label
                    Accessible.checked: selected
                    onClicked: skin.host.choose(index)

                    contentItem: Row {
                        spacing: Theme.gap
                        leftPadding: Theme.padding
                        rightPadding: Theme.padding

                        Image {
                            objectName: "iconDisplay"
                            anchors.verticalCenter: parent.verticalCenter
                            source: button.modelData.icon
                            sourceSize.width: 22
                            sourceSize.height: 22
                            visible: status !== Image.Null
                        }

                        Text {
                            objectName: "labelDisplay"
                            anchors.verticalCenter: parent.verticalCenter
                            text: button.modelData.label
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodySize
                            font.weight: button.selected ? Font.DemiBold : Font.Normal
                            // Dark when chosen, mid grey under the pointer, light otherwise.
                            color: button.selected ? Qt.rgba(48 / 255, 48 / 255, 48 / 255, 1) : button.hovered ? Qt.rgba(128 / 255, 128 / 255, 128 / 255, 1) : Theme.mutedText
                        }
                    }

                    background: Rectangle {
                        objectName: "fill"
                        radius: Theme.radius
                        color: button.selected ? Theme.card : "transparent"
                        border.width: button.selected ? 2 : 1
                        border.color: button.selected ? button.modelData.colour : Theme.line
                    }
                }
            }
        }
    }
}
