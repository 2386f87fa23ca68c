import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// What the yes and no buttons of the warning share: a border, a fill, a highlight, the label and a
// symbol before it.
Button {
    id: button

    property string accessibleName: text
    property url symbol
    property color labelColor: Theme.text
    property color overColor: Theme.ground
    property real highlightOpacity: 0.6
    property real symbolOpacity: 1
    property bool selected: false

    implicitWidth: Math.max(111, row.implicitWidth + 2 * Theme.wide)
    implicitHeight: Math.max(40, Theme.touch)
    state: (!enabled ? "disabled" : down ? "down" : hovered ? "over" : "up") + (selected ? "AndSelected" : "")
    Accessible.name: accessibleName
    states: [
        State {
            name: "up"
        },
        State {
            name: "upAndSelected"
        },
        State {
            name: "over"
            extend: "overStates"
        },
        State {
            name: "overAndSelected"
            extend: "overStates"
        },
        State {
            name: "overStates"

            PropertyChanges {
                target: fill
                color: button.overColor
            }
            PropertyChanges {
                target: highlight
                opacity: 0.66
            }
            PropertyChanges {
                target: button
                symbolOpacity: 0.8
            }
        },
        State {
            name: "down"
            extend: "downStates"
        },
        State {
            name: "downAndSelected"
            extend: "downStates"
        },
        State {
            name: "downStates"

            PropertyChanges {
                target: fill
                color: Qt.darker(button.overColor, 1.08)
                opacity: 0.99
            }
            PropertyChanges {
                target: highlight
                opacity: 0.6375 * 0.3
            }
        },
        State {
            name: "disabled"
            extend: "disabledStates"
        },
        State {
            name: "disabledAndSelected"
            extend: "disabledStates"
        },
        State {
            name: "disabledStates"

            PropertyChanges {
                target: button
                opacity: 0.5
            }
        }
    ]

    background: Item {
        Rectangle {
            id: fill

            objectName: "fill"
            anchors.fill: parent
            radius: height / 2
            color: Theme.card
        }

        Rectangle {
            id: highlight

            objectName: "highlight"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 2
            height: parent.height / 2 - 2
            radius: height / 2
            color: "#FFFFFF"
            opacity: button.highlightOpacity
        }

        Rectangle {
            objectName: "border"
            anchors.fill: parent
            radius: height / 2
            color: "transparent"
            border.color: Theme.line
            border.width: button.activeFocus ? 2 : 1
        }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.centerIn: parent
            spacing: Theme.gap

            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                source: button.symbol
                sourceSize: Qt.size(20, 20)
                opacity: button.symbolOpacity
                Accessible.ignored: true
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
                color: button.labelColor
            }
        }
    }
}
