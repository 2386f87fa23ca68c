pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui
import Vindemar.Progress

// The time spent per unit: the doughnut beside its legend, with the total above.
Item {
    id: skin

    required property ProgressAnalysisView host
    readonly property bool narrow: width < 820

    state: "disabled"
    states: [
        State {
            name: "disabled"
        },
        State {
            name: "normal"
        }
    ]
    Component.onCompleted: host.type = "progressanalysisview/unit_based"

    Flickable {
        id: page

        anchors.fill: parent
        anchors.leftMargin: Theme.wide
        anchors.rightMargin: Theme.wide
        contentHeight: card.height + Theme.wide
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Each showing starts at the top, with the course's bar in sight.
        onWindowChanged: contentY = 0
        ScrollBar.vertical: ScrollBar {
        }

        Card {
            id: card

            width: page.width
            height: layout.height + Theme.wide * 2

            Column {
                id: layout

                x: Theme.wide
                y: Theme.wide
                width: parent.width - Theme.wide * 2
                spacing: Theme.padding

                Text {
                    objectName: "analysisTimeLabel"
                    width: parent.width
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleSize
                    font.weight: Font.DemiBold
                    color: Theme.text
                }

                Text {
                    objectName: "analysisInstructionLabel1"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                    color: Theme.mutedText
                }

                Grid {
                    columns: skin.narrow ? 1 : 2
                    spacing: Theme.wide
                    width: parent.width

                    StackedCircleChart {
                        objectName: "stackedChart"
                        width: skin.narrow ? Math.min(layout.width, 340) : 340
                        height: width
                    }

                    Column {
                        id: durations

                        objectName: "durationDataGroup"
                        width: skin.narrow ? layout.width : layout.width - 340 - Theme.wide
                        spacing: 4

                        Repeater {
                            model: skin.host.legend

                            Rectangle {
                                id: entry

                                required property var modelData
                                required property int index

                                // Not the parent's: a delegate on its way out has none.
                                width: durations.width
                                height: Theme.touch
                                radius: Theme.radius / 2
                                color: index % 2 ? "transparent" : Theme.ground

                                Rectangle {
                                    id: swatch

                                    anchors.left: parent.left
                                    anchors.leftMargin: Theme.gap
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 22
                                    height: 22
                                    radius: 6
                                    border.width: 2
                                    border.color: entry.modelData.colour
                                    opacity: entry.modelData.charted ? 1 : 0.45
                                    gradient: Gradient {
                                        GradientStop {
                                            position: 0
                                            color: entry.modelData.gradientColour
                                        }
                                        GradientStop {
                                            position: 1
                                            color: entry.modelData.colour
                                        }
                                    }
                                }

                                Text {
                                    anchors.left: swatch.right
                                    anchors.leftMargin: Theme.padding
                                    anchors.right: minutes.left
                                    anchors.rightMargin: Theme.gap
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: entry.modelData.caption
                                    elide: Text.ElideRight
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.bodySize
                                    color: Theme.text
                                }

                                Text {
                                    id: minutes

                                    anchors.right: parent.right
                                    anchors.rightMargin: Theme.padding
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: entry.modelData.time
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.bodySize
                                    color: Theme.mutedText
                                }
                            }
                        }
                    }
                }

                Text {
                    objectName: "analysisInstructionLabel2"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.smallSize + 1
                    color: Theme.mutedText
                }
            }
        }
    }
}
