import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// The button of the error pop-up: a soft honey gradient with a highlight, pressed in when down.
Button {
    id: button

    property string accessibleName: text
    property color highlightColor: "#FFFFFF"
    property real fillTopOpacity: 1
    property real fillBottomOpacity: 1

    implicitWidth: Math.max(50, Theme.touch * 3, label.implicitWidth + 2 * Theme.wide)
    implicitHeight: Math.max(30, Theme.touch)
    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    Accessible.name: accessibleName
    states: [
        State {
            name: "up"
        },
        State {
            name: "over"

            PropertyChanges {
                target: fillTop
                color: Qt.lighter(Theme.accent, 1.12)
            }
        },
        State {
            name: "down"

            PropertyChanges {
                target: fillTop
                color: Theme.accentPressed
            }
            PropertyChanges {
                target: fillBottom
                color: Theme.accentPressed
            }
            PropertyChanges {
                target: highlightStroke
                visible: false
            }
            PropertyChanges {
                target: innerStrokes
                visible: true
            }
        },
        State {
            name: "disabled"

            PropertyChanges {
                target: button
                opacity: 0.5
            }
        }
    ]

    background: Item {
        Rectangle {
            objectName: "shadow"
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: height / 2
            color: Theme.text
            opacity: 0.12
        }

        Rectangle {
            objectName: "fill"
            anchors.fill: parent
            radius: height / 2

            gradient: Gradient {
                GradientStop {
                    id: fillTop

                    position: 0
                    color: Theme.accent
                }
                GradientStop {
                    id: fillBottom

                    position: 1
                    color: Qt.darker(Theme.accent, 1.06)
                }
            }
        }

        Rectangle {
            objectName: "lowlight"
            anchors.fill: parent
            anchors.topMargin: parent.height / 2
            radius: height / 2
            color: Theme.accentPressed
            opacity: 0.12
        }

        Rectangle {
            objectName: "highlight"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 2
            height: parent.height / 2 - 2
            radius: height / 2
            color: button.highlightColor
            opacity: 0.3
        }

        Rectangle {
            id: highlightStroke

            objectName: "highlightStroke"
            anchors.fill: parent
            anchors.margins: 1
            radius: height / 2
            color: "transparent"
            border.color: button.highlightColor
            opacity: 0.5
        }

        Item {
            id: innerStrokes

            anchors.fill: parent
            visible: false

            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                radius: height / 2
                color: "transparent"
                border.color: Theme.accentPressed
            }

            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: height / 2
                color: "transparent"
                border.color: Theme.text
                opacity: 0.15
            }
        }

        Rectangle {
            objectName: "border"
            anchors.fill: parent
            radius: height / 2
            color: "transparent"
            border.color: Theme.accentPressed
        }
    }

    contentItem: Text {
        id: label

        text: button.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        font.weight: Font.DemiBold
        color: Theme.accentText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
