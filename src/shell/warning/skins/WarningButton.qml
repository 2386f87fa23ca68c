import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// What the yes and no buttons of the warning share: a border, a fill, a highlight, the label and a
// symbol before it.
Button {
    id: button

    property string accessibleName: text
    property url symbol
    /// The label's colour while the button is up, over, or selected and up or disabled.
    property color labelColor: Theme.text
    readonly property color upFillTop: Theme.card
    readonly property color upFillBottom: Theme.ground
    readonly property color upBorderTop: Theme.line
    readonly property color upBorderBottom: Qt.darker(Theme.line, 1.1)
    property color overFillTop: upFillTop
    property color overFillBottom: upFillBottom
    property color overBorderTop: upBorderTop
    property color overBorderBottom: upBorderBottom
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
                target: fillTop
                color: button.overFillTop
            }
            PropertyChanges {
                target: fillBottom
                color: button.overFillBottom
            }
            PropertyChanges {
                target: borderTop
                color: button.overBorderTop
            }
            PropertyChanges {
                target: borderBottom
                color: button.overBorderBottom
            }
            PropertyChanges {
                target: highlightTop
                color: Qt.rgba(1, 1, 1, 0.66)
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
                target: fillTop
                color: Qt.rgba(button.upFillTop.r, button.upFillTop.g, button.upFillTop.b, 0.99)
            }
            PropertyChanges {
                target: fillBottom
                color: Qt.rgba(button.upFillBottom.r, button.upFillBottom.g, button.upFillBottom.b, 0.6375)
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
            objectName: "border"
            anchors.fill: parent
            radius: height / 2
            border.color: button.activeFocus ? Theme.accent : "transparent"
            border.width: button.activeFocus ? 2 : 0

            gradient: Gradient {
                GradientStop {
                    id: borderTop

                    position: 0
                    color: button.upBorderTop
                }
                GradientStop {
                    id: borderBottom

                    position: 1
                    color: button.upBorderBottom
                }
            }
        }

        Rectangle {
            objectName: "fill"
            anchors.fill: parent
            anchors.margins: 1
            radius: height / 2

            gradient: Gradient {
                GradientStop {
                    id: fillTop

                    position: 0
                    color: button.upFillTop
                }
                GradientStop {
                    id: fillBottom

                    position: 1
                    color: button.upFillBottom
                }
            }
        }

        Rectangle {
            objectName: "highlight"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 2
            height: parent.height / 2 - 2
            radius: height / 2

            gradient: Gradient {
                GradientStop {
                    id: highlightTop

                    position: 0
                    color: Qt.rgba(1, 1, 1, 0.9)
                }
                GradientStop {
                    position: 1
                    color: Qt.rgba(1, 1, 1, 0)
                }
            }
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
                sourceSize.width: 20
                sourceSize.height: 20
                opacity: button.symbolOpacity
                Accessible.ignored: true
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
                objectName: "label"
                // The states in which the label takes the button's own colour.
                readonly property var ownColourStates: ({
                        "up": true,
                        "over": true,
                        "upAndSelected": true,
                        "disabledAndSelected": true
                    })

                color: ownColourStates[button.state] ? button.labelColor : Theme.text
            }
        }
    }
}
