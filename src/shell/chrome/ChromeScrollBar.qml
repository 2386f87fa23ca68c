import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// A scroll bar with a track, a thumb and an arrow button at each end. It is "inactive" while there is
// nothing to scroll: no thumb, arrows that do not respond, half opacity; "disabled" is half opacity.
ScrollBar {
    id: bar

    property int minimumThickness: 10
    readonly property int minimumLength: 35
    property color tint: Theme.line
    property color thumbTint: Theme.mutedText
    readonly property bool isVertical: orientation === Qt.Vertical
    readonly property int arrowSize: isVertical ? width : height

    implicitWidth: isVertical ? minimumThickness : minimumLength
    implicitHeight: isVertical ? minimumLength : minimumThickness
    width: Math.max(isVertical ? minimumThickness : minimumLength, implicitWidth)
    height: Math.max(isVertical ? minimumLength : minimumThickness, implicitHeight)
    padding: 0
    topPadding: isVertical ? arrowSize : 0
    bottomPadding: isVertical ? arrowSize : 0
    leftPadding: isVertical ? 0 : arrowSize
    rightPadding: isVertical ? 0 : arrowSize
    policy: ScrollBar.AlwaysOn
    state: !enabled ? "disabled" : size >= 1 ? "inactive" : "normal"
    states: [
        State {
            name: "normal"
        },
        State {
            name: "disabled"

            PropertyChanges {
                target: bar
                opacity: 0.5
            }
        },
        State {
            name: "inactive"

            PropertyChanges {
                target: bar
                opacity: 0.5
            }

            PropertyChanges {
                target: thumb
                visible: false
            }

            PropertyChanges {
                target: decrement
                enabled: false
            }

            PropertyChanges {
                target: increment
                enabled: false
            }
        }
    ]

    background: Rectangle {
        objectName: "track"
        color: bar.tint
        radius: Math.min(width, height) / 2

        DirectionButton {
            id: decrement

            objectName: "decrementButton"
            width: bar.arrowSize
            height: bar.arrowSize
            tint: bar.thumbTint
            onClicked: bar.decrease()
        }

        DirectionButton {
            id: increment

            objectName: "incrementButton"
            x: bar.isVertical ? 0 : parent.width - width
            y: bar.isVertical ? parent.height - height : 0
            width: bar.arrowSize
            height: bar.arrowSize
            tint: bar.thumbTint
            onClicked: bar.increase()
        }
    }

    contentItem: Rectangle {
        id: thumb

        objectName: "thumb"
        implicitWidth: bar.minimumThickness
        implicitHeight: bar.minimumThickness
        radius: Math.min(width, height) / 2
        color: bar.thumbTint

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: parent.radius
            color: Qt.lighter(bar.thumbTint, bar.pressed ? 1.1 : 1.3)
        }
    }
}
