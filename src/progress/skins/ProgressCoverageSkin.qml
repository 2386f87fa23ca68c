pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui
import Vindemar.Progress

// The course's coverage over a card of its units, each exercise marked done or not done.
Item {
    id: skin

    required property ProgressCoverageView host
    // What the rows call each of their marks, as the legend does.
    readonly property var markNames: ({
            "done": completeText.text,
            "notDone": notCompleteText.text,
            "blocked": othersText.text
        })

    state: "disabled"
    states: [
        State {
            name: "disabled"
        },
        State {
            name: "normal"
        }
    ]

    Flickable {
        id: page

        anchors.fill: parent
        anchors.leftMargin: Theme.wide
        anchors.rightMargin: Theme.wide
        contentHeight: column.height + Theme.wide
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Each showing starts at the top, with the course's bar in sight.
        onWindowChanged: contentY = 0
        ScrollBar.vertical: ScrollBar {
        }

        Column {
            id: column

            width: page.width
            spacing: Theme.padding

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

            Row {
                spacing: Theme.wide

                Row {
                    spacing: Theme.gap

                    DoneMark {
                        done: true
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Text {
                        id: completeText

                        objectName: "completeLabel"
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.smallSize + 1
                        color: Theme.mutedText
                    }
                }

                Row {
                    spacing: Theme.gap

                    DoneMark {
                        done: false
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Text {
                        id: notCompleteText

                        objectName: "notCompleteLabel"
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.smallSize + 1
                        color: Theme.mutedText
                    }
                }

                Row {
                    spacing: Theme.gap

                    DoneMark {
                        blocked: true
                        colour: Theme.mutedText
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Text {
                        id: othersText

                        objectName: "othersLabel"
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.smallSize + 1
                        color: Theme.mutedText
                    }
                }
            }

            Card {
                width: parent.width
                height: units.height + Theme.wide * 2

                Column {
                    id: units

                    x: Theme.wide
                    y: Theme.wide
                    width: parent.width - Theme.wide * 2
                    spacing: Theme.wide

                    // A row for each unit, or for each group of units when the course has groups.
                    Repeater {
                        id: unitRows

                        model: skin.host.hasGroups ? null : skin.host.unitListCollection

                        CoverageUnitRenderer {
                            required element

                            markNames: skin.markNames
                            width: units.width
                            height: implicitHeight
                        }
                    }

                    Repeater {
                        id: groupRows

                        model: skin.host.hasGroups ? skin.host.unitListCollection : null

                        CoverageGroupRenderer {
                            required element

                            markNames: skin.markNames
                            width: units.width
                            height: implicitHeight
                        }
                    }

                    Text {
                        visible: unitRows.count + groupRows.count === 0
                        text: skin.host.copyText("coverageNoUnitsLabel")
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodySize
                        color: Theme.mutedText
                    }
                }
            }
        }
    }
}
