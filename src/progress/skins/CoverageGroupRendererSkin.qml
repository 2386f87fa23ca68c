pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui
import Vindemar.Progress

// A unit's caption over one row per exercise group, each with a small mark per exercise.
Column {
    id: skin

    required property CoverageGroupRenderer host

    width: parent ? parent.width : 215
    spacing: Theme.gap
    states: [
        State {
            name: "normal"
        },
        State {
            name: "disabled"
        }
    ]

    Text {
        objectName: "coverageHeadingLabel"
        width: parent.width
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize + 2
        font.weight: Font.DemiBold
        color: Theme.text
        elide: Text.ElideRight
    }

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.line
    }

    Column {
        objectName: "groupDataGroup"
        width: parent.width
        spacing: 4

        Repeater {
            model: skin.host.rows

            Row {
                id: groupRow

                required property var modelData

                spacing: Theme.padding
                height: Math.max(32, indicators.height)
                opacity: modelData.enabled ? 1 : 0.5

                Text {
                    objectName: "captionLabel"
                    width: Math.min(180, skin.width / 3)
                    anchors.verticalCenter: parent.verticalCenter
                    // A closed group carries the padlock as well as its faded look.
                    leftPadding: groupRow.modelData.enabled ? 0 : lock.width + 4
                    text: groupRow.modelData.caption
                    Accessible.name: groupRow.modelData.enabled || !skin.host.markNames ? text : text + ", " + skin.host.markNames.blocked

                    DoneMark {
                        id: lock

                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        blocked: true
                        colour: Theme.mutedText
                        visible: !groupRow.modelData.enabled
                    }
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.smallSize + 1
                    color: Theme.mutedText
                    elide: Text.ElideRight
                }

                Flow {
                    id: indicators

                    objectName: "exerciseIndicatorList"
                    width: skin.width - Math.min(180, skin.width / 3) - Theme.padding
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    Repeater {
                        model: groupRow.modelData.indicators

                        Rectangle {
                            id: indicator

                            required property var modelData

                            objectName: "exerciseIndicator"
                            width: 26
                            height: 26
                            radius: 6
                            color: modelData.colour
                            Accessible.name: skin.host.markNames ? modelData.caption + ", " + (modelData.blocked ? skin.host.markNames.blocked : modelData.done ? skin.host.markNames.done : skin.host.markNames.notDone) : modelData.caption
                            ToolTip.visible: tipArea.containsMouse || tipArea.pressed
                            ToolTip.text: modelData.caption

                            DoneMark {
                                anchors.centerIn: parent
                                width: 16
                                height: 16
                                done: indicator.modelData.done
                                // Its colour tells done or not done alone; the padlock adds that it is closed.
                                blocked: indicator.modelData.blocked
                                colour: indicator.modelData.done ? "white" : "#2E2B27"
                            }

                            MouseArea {
                                id: tipArea

                                anchors.fill: parent
                                anchors.margins: -9
                                hoverEnabled: true
                            }
                        }
                    }
                }
            }
        }
    }
}
