pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui
import Vindemar.Progress

// The course buttons, the average score, and every score in a grid that sorts by a tap on a header.
Item {
    id: skin

    required property ProgressScoreView host
    readonly property var widths: [0.24, 0.28, 0.12, 0.14, 0.22]

    state: "disabled"
    states: [
        State {
            name: "disabled"
        },
        State {
            name: "normal"
        }
    ]

    Column {
        anchors.fill: parent
        anchors.leftMargin: Theme.wide
        anchors.rightMargin: Theme.wide
        anchors.bottomMargin: Theme.wide
        spacing: Theme.padding

        ProgressCourseButtonBar {
            objectName: "progressCourseButtonBar"
            width: parent.width
            height: Theme.touch
        }

        Card {
            width: parent.width
            height: bar.height + Theme.wide * 2

            ProgressBarRenderer {
                id: bar

                objectName: "progressBar"
                x: Theme.wide
                y: Theme.wide
                width: parent.width - Theme.wide * 2
                height: implicitHeight
            }
        }

        Card {
            id: grid

            objectName: "scoreDetailsDataGrid"
            width: parent.width
            height: parent.height - y
            clip: true

            Row {
                id: header

                x: Theme.padding
                width: parent.width - Theme.padding * 2
                height: Theme.touch

                Repeater {
                    model: 5

                    Button {
                        id: column

                        required property int index
                        readonly property bool sorted: skin.host.sortColumn === index

                        width: header.width * skin.widths[index]
                        height: Theme.touch
                        focusPolicy: Qt.TabFocus
                        Accessible.name: label.text
                        onClicked: skin.host.sortBy(index)

                        contentItem: Row {
                            spacing: 4

                            Text {
                                id: label

                                objectName: "scoreGridC" + (column.index + 1)
                                width: Math.min(implicitWidth, column.width - 20)
                                anchors.verticalCenter: parent.verticalCenter
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.smallSize + 1
                                font.weight: Font.DemiBold
                                color: Theme.text
                                elide: Text.ElideRight
                            }

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: column.sorted
                                text: skin.host.sortAscending ? "▲" : "▼"
                                font.pixelSize: 10
                                color: Theme.accentPressed
                            }
                        }

                        background: Rectangle {
                            color: column.hovered ? Theme.accentSoft : "transparent"
                        }
                    }
                }
            }

            Rectangle {
                anchors.top: header.bottom
                width: parent.width
                height: 1
                color: Theme.line
            }

            ListView {
                id: rows

                anchors.top: header.bottom
                anchors.topMargin: 1
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                model: skin.host.tableDataProvider
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                }

                delegate: Rectangle {
                    id: row

                    required property int index

                    width: rows.width
                    height: 40
                    color: index % 2 ? Theme.card : Theme.ground

                    Row {
                        id: cells

                        x: Theme.padding
                        width: parent.width - Theme.padding * 2
                        height: parent.height

                        Repeater {
                            model: 5

                            Text {
                                required property int index

                                width: cells.width * skin.widths[index]
                                height: cells.height
                                verticalAlignment: Text.AlignVCenter
                                leftPadding: 6
                                text: skin.host.cellText(row.index, index)
                                elide: Text.ElideRight
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.smallSize + 1
                                color: Theme.text
                            }
                        }
                    }
                }
            }

            // A notice more than a control: it shows only while the course has no scores.
            Button {
                id: emptyNotice

                objectName: "ScoreEmptyScoreLabelButton"
                anchors.centerIn: rows
                flat: true
                focusPolicy: Qt.NoFocus
                background: null

                contentItem: Text {
                    text: emptyNotice.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                    color: Theme.mutedText
                }
            }
        }
    }
}
