pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Vindemar.Ui
import Vindemar.Publication

// A month: its name between two arrows, the weekday names, and six weeks of days. The two groups of
// cells are the skin's own children, since a day finds its calendar through them.
Item {
    id: skin

    required property Calendar host
    readonly property real cellWidth: width / 7
    // The days are not tapped, so they may be shorter than a finger.
    readonly property real shortestWeek: 26
    // What each day needs for its number and all of its marks, and so each week.
    property var dayNeeds: []
    readonly property var weekNeeds: {
        const weeks = [0, 0, 0, 0, 0, 0];
        for (let day = 0; day < dayNeeds.length && day < 42; ++day)
            weeks[Math.floor(day / 7)] = Math.max(weeks[Math.floor(day / 7)], dayNeeds[day] || 0);
        return weeks;
    }
    // How much more than the shortest week the busy weeks take together.
    readonly property real busyExtra: weekNeeds.reduce((sum, need) => sum + Math.max(0, need - shortestWeek), 0)
    readonly property real weekHeight: Math.max(shortestWeek, (height - header.height - days.height - 4 - busyExtra) / 6)

    function noteNeed(day, need) {
        const needs = dayNeeds.slice();
        needs[day] = need;
        dayNeeds = needs;
    }

    // A week grows to show every mark of its busiest day; the others share what is left.
    implicitHeight: header.height + 4 + days.height + 6 * shortestWeek + busyExtra

    component Arrow: Button {
        id: arrow

        property bool pointsLeft: true

        implicitWidth: Theme.touch
        implicitHeight: Theme.touch
        opacity: enabled ? 1 : 0.5

        background: Rectangle {
            radius: width / 2
            color: arrow.down ? Theme.accentSoft : arrow.hovered ? Theme.ground : Theme.card
            border.width: 1
            border.color: Theme.line
        }

        contentItem: Item {
            Shape {
                anchors.centerIn: parent
                width: 10
                height: 16
                antialiasing: true

                ShapePath {
                    strokeColor: Theme.text
                    strokeWidth: 2.5
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    startX: arrow.pointsLeft ? 9 : 1
                    startY: 1

                    PathLine {
                        x: arrow.pointsLeft ? 1 : 9
                        y: 8
                    }

                    PathLine {
                        x: arrow.pointsLeft ? 9 : 1
                        y: 15
                    }
                }
            }
        }
    }

    state: "disabled"
    states: [
        State {
            name: "normal"
        },
        State {
            name: "disabled"

            PropertyChanges {
                skin.opacity: 0.5
            }
        }
    ]

    Item {
        id: header

        width: parent.width
        height: Theme.touch

        Arrow {
            objectName: "prevMonthButton"
            anchors.left: parent.left
            pointsLeft: true
            Accessible.name: qsTr("Previous month")
        }

        Text {
            objectName: "monthLabel"
            anchors.centerIn: parent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSize - 2
            font.weight: Font.DemiBold
            color: Theme.text
        }

        Arrow {
            objectName: "nextMonthButton"
            anchors.right: parent.right
            pointsLeft: false
            Accessible.name: qsTr("Next month")
        }
    }

    Row {
        id: days

        property alias model: dayNames.model

        objectName: "daysDataGroup"
        anchors.top: header.bottom
        anchors.topMargin: 4

        Repeater {
            id: dayNames

            Text {
                required property string modelData

                width: skin.cellWidth
                height: 20
                text: modelData
                font.family: Theme.fontFamily
                font.pixelSize: Theme.smallSize
                font.weight: Font.Medium
                color: Theme.mutedText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Grid {
        property alias model: cells.model

        objectName: "dataGroup"
        anchors.top: days.bottom
        columns: 7

        Repeater {
            id: cells

            DayRenderer {
                id: day

                required property var modelData
                required property int index
                // The box's margins and the marks' own.
                readonly property real need: marks.implicitHeight + 2 * 2 + 2 * 3

                cell: modelData
                width: skin.cellWidth
                height: Math.max(skin.weekHeight, skin.weekNeeds[Math.floor(index / 7)])
                onNeedChanged: skin.noteNeed(index, need)
                Component.onCompleted: skin.noteNeed(index, need)
                state: "inMonth"
                states: [
                    State {
                        name: "inMonth"
                    },
                    State {
                        name: "notInMonth"

                        PropertyChanges {
                            box.border.width: 1
                            box.border.color: Theme.line
                            box.color: Theme.ground
                            number.color: Theme.mutedText
                            number.font.weight: Font.Normal
                        }
                    }
                ]

                Rectangle {
                    id: box

                    anchors.fill: parent
                    anchors.margins: 2
                    radius: 6
                    color: Theme.card
                    border.width: 2
                    border.color: Theme.accent

                    // The day's number leads, and its marks follow on the same line while there is room,
                    // then on further lines.
                    Flow {
                        id: marks

                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 3
                        spacing: 3

                        Text {
                            id: number

                            height: 16
                            rightPadding: 2
                            text: day.dayText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.smallSize
                            font.weight: Font.DemiBold
                            color: Theme.text
                            verticalAlignment: Text.AlignVCenter
                        }

                        Repeater {
                            model: day.labels

                            Rectangle {
                                required property string modelData

                                width: mark.implicitWidth + 8
                                height: 16
                                radius: 4
                                color: Theme.accent

                                Text {
                                    id: mark

                                    anchors.centerIn: parent
                                    text: parent.modelData
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.smallSize - 2
                                    font.weight: Font.DemiBold
                                    color: Theme.accentText
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
