import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// The open button of the plain drop-down list: a small bevelled face with an arrow, in the states
// "up", "over", "down" and "disabled". The arrow is centred, or sits 10 pixels in when the button has
// a label.
AbstractButton {
    id: control
    objectName: "exerciseDropDownListButton"

    property real cornerRadius: 2

    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"

    background: Item {
        Rectangle {
            objectName: "fill"
            anchors.fill: parent
            radius: control.cornerRadius
            color: control.state === "down" ? Qt.darker(Theme.line, 1.15) : control.state === "over" ? Qt.lighter(Theme.ground, 1.02) : Theme.ground
        }
        Rectangle {
            objectName: "lowlight"
            anchors.fill: parent
            radius: control.cornerRadius
            color: "transparent"
            gradient: control.state === "over" ? null : lowlightGradient
            opacity: control.state === "up" || control.state === "disabled" ? 0.35 : 0.15
            Gradient {
                id: lowlightGradient
                GradientStop {
                    position: 0.5
                    color: "transparent"
                }
                GradientStop {
                    position: 1
                    color: Theme.shade
                }
            }
        }
        Rectangle {
            objectName: "highlight"
            anchors.fill: parent
            anchors.bottomMargin: parent.height / 2
            radius: control.cornerRadius
            color: Theme.card
            opacity: control.state === "up" || control.state === "disabled" ? 0.5 : 0.2
        }
        Rectangle {
            objectName: "highlightStroke"
            visible: control.state !== "down"
            anchors.fill: parent
            anchors.margins: 1
            radius: control.cornerRadius
            color: "transparent"
            border.color: Theme.card
            opacity: control.state === "over" ? 0.4 : 0.8
        }
        Rectangle {
            objectName: "hldownstroke1"
            visible: control.state === "down"
            anchors.fill: parent
            anchors.margins: 1
            radius: control.cornerRadius
            color: "transparent"
            border.color: Theme.shade
            opacity: 0.25
        }
        Rectangle {
            objectName: "hldownstroke2"
            visible: control.state === "down"
            anchors.fill: parent
            anchors.margins: 2
            radius: control.cornerRadius
            color: "transparent"
            border.color: Theme.shade
            opacity: 0.12
        }
        Rectangle {
            objectName: "border"
            anchors.fill: parent
            radius: control.cornerRadius
            color: "transparent"
            border.color: control.state === "down" ? Theme.text : Theme.mutedText
            border.width: 1
        }
    }

    contentItem: Item {
        Item {
            objectName: "arrowGroup"
            x: control.text.length > 0 ? 10 : (control.width - 11) / 2
            y: (control.height - 6) / 2
            width: 11
            height: 6
            // The arrow keeps its own colour whatever the chrome's.
            Canvas {
                objectName: "arrow"
                anchors.fill: parent
                onPaint: {
                    const context = getContext("2d");
                    context.reset();
                    context.fillStyle = Theme.text;
                    context.beginPath();
                    context.moveTo(0, 0);
                    context.lineTo(11, 0);
                    context.lineTo(5.5, 6);
                    context.closePath();
                    context.fill();
                }
            }
        }
    }
}
