import QtQuick

// A rectangle whose top corners and bottom corners may round differently.
Item {
    id: shape

    property color color: "white"
    property real topRadius: 0
    property real bottomRadius: 0
    readonly property real overlap: Math.max(topRadius, bottomRadius)

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Math.min(parent.height, parent.height / 2 + shape.overlap)
        radius: shape.topRadius
        color: shape.color
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.min(parent.height, parent.height / 2 + shape.overlap)
        radius: shape.bottomRadius
        color: shape.color
    }
}
