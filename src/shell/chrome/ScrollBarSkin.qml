import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// A scroll bar with a track, a thumb and an arrow button at each end, each drawn by its own skin. It is
// "inactive" while there is nothing to scroll: no thumb, arrows that do not respond, half opacity;
// "disabled" is half opacity.
ScrollBar {
    id: bar

    property int minimumThickness: 10
    readonly property int minimumLength: 35
    property Component trackSkin: VerticalScrollBarTrackSkin {
    }
    property Component thumbSkin: VerticalScrollBarThumbSkin {
    }
    property Component arrowSkin: DirectionButton {
    }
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

    background: Item {
        Loader {
            objectName: "track"
            anchors.fill: parent
            sourceComponent: bar.trackSkin
            onLoaded: item.host = bar
        }

        Loader {
            id: decrement

            objectName: "decrementButton"
            width: bar.arrowSize
            height: bar.arrowSize
            sourceComponent: bar.arrowSkin
            onLoaded: item.direction = bar.isVertical ? Qt.UpArrow : Qt.LeftArrow
        }

        Loader {
            id: increment

            objectName: "incrementButton"
            x: bar.isVertical ? 0 : parent.width - width
            y: bar.isVertical ? parent.height - height : 0
            width: bar.arrowSize
            height: bar.arrowSize
            sourceComponent: bar.arrowSkin
            onLoaded: item.direction = bar.isVertical ? Qt.DownArrow : Qt.RightArrow
        }

        Connections {
            function onClicked() {
                bar.decrease();
            }

            target: decrement.item
        }

        Connections {
            function onClicked() {
                bar.increase();
            }

            target: increment.item
        }
    }

    contentItem: Loader {
        id: thumb

        objectName: "thumb"
        sourceComponent: bar.thumbSkin
        onLoaded: item.host = bar
    }
}
