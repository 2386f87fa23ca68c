pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Vindemar.Ui
import Vindemar.Progress

// Two bars per course, the learner's average over everyone's, along a labelled score axis.
Item {
    id: skin

    required property ProgressCompareView host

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
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: Theme.wide
        anchors.rightMargin: Theme.wide
        height: Math.min(parent.height - Theme.wide, texts.height + chart.height + Theme.wide * 3)
        clip: true

        Column {
            id: texts

            x: Theme.wide
            y: Theme.wide
            width: parent.width - Theme.wide * 2
            spacing: Theme.gap

            Text {
                objectName: "chartCaptionLabel"
                width: parent.width
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleSize
                font.weight: Font.DemiBold
                color: Theme.text
            }

            Text {
                objectName: "compareInstructionLabel"
                width: parent.width
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                color: Theme.mutedText
            }

            Row {
                spacing: Theme.wide

                Row {
                    spacing: Theme.gap

                    Rectangle {
                        width: 28
                        height: 12
                        radius: 3
                        // The lighter bar of each course.
                        color: "#B9B2A6"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        text: skin.host.myLegend
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.smallSize + 1
                        color: Theme.mutedText
                    }
                }

                Row {
                    spacing: Theme.gap

                    Rectangle {
                        width: 28
                        height: 12
                        radius: 3
                        color: "#5E574D"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        text: skin.host.everyoneLegend
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.smallSize + 1
                        color: Theme.mutedText
                    }
                }
            }
        }

        Item {
            id: chart

            objectName: "compareChart"
            readonly property real axisWidth: Math.min(200, width * 0.3)
            readonly property real plotWidth: width - axisWidth - Theme.padding
            readonly property real band: 80

            anchors.top: texts.bottom
            anchors.topMargin: Theme.wide
            height: band * skin.host.bars.length + 24
            x: Theme.wide
            width: parent.width - Theme.wide * 2

            // Grid lines and the score axis's labels.
            Repeater {
                model: skin.host.axisLabels

                Item {
                    required property string modelData
                    required property int index

                    x: chart.axisWidth + Theme.padding + chart.plotWidth * index / 5
                    height: chart.band * skin.host.bars.length + 24

                    Rectangle {
                        width: 1
                        height: parent.height - 24
                        color: Theme.line
                    }

                    Text {
                        objectName: "horizontalAxis"
                        y: parent.height - 20
                        x: -width / 2
                        text: parent.modelData
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.smallSize
                        color: Theme.mutedText
                    }
                }
            }

            Column {
                objectName: "verticalAxis"

                Repeater {
                    model: skin.host.bars

                    Item {
                        id: band

                        required property var modelData

                        width: chart.width
                        height: chart.band

                        Text {
                            width: chart.axisWidth
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignRight
                            text: band.modelData.caption
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodySize
                            color: Theme.text
                        }

                        Shape {
                            x: chart.axisWidth + Theme.padding
                            width: chart.plotWidth
                            height: parent.height
                            layer.enabled: true
                            layer.samples: 8

                            ShapePath {
                                fillColor: band.modelData.colour
                                strokeColor: "transparent"
                                startX: 0
                                startY: band.height * 0.18
                                PathLine {
                                    x: chart.plotWidth * band.modelData.myAverageScore / 100
                                    y: band.height * 0.18
                                }
                                PathLine {
                                    x: chart.plotWidth * band.modelData.myAverageScore / 100
                                    y: band.height * 0.48
                                }
                                PathLine {
                                    x: 0
                                    y: band.height * 0.48
                                }
                            }

                            ShapePath {
                                fillColor: band.modelData.colourDark
                                strokeColor: "transparent"
                                startX: 0
                                startY: band.height * 0.52
                                PathLine {
                                    x: chart.plotWidth * band.modelData.everyoneAverageScore / 100
                                    y: band.height * 0.52
                                }
                                PathLine {
                                    x: chart.plotWidth * band.modelData.everyoneAverageScore / 100
                                    y: band.height * 0.82
                                }
                                PathLine {
                                    x: 0
                                    y: band.height * 0.82
                                }
                            }
                        }

                        Text {
                            x: chart.axisWidth + Theme.padding + chart.plotWidth * band.modelData.myAverageScore / 100 + 6
                            y: band.height * 0.33 - height / 2
                            text: band.modelData.myText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.smallSize
                            color: Theme.text
                        }

                        Text {
                            x: chart.axisWidth + Theme.padding + chart.plotWidth * band.modelData.everyoneAverageScore / 100 + 6
                            y: band.height * 0.67 - height / 2
                            text: band.modelData.everyoneText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.smallSize
                            color: Theme.mutedText
                        }
                    }
                }
            }
        }
    }
}
