import QtQuick

// A rectangle whose top corners and bottom corners may round differently. Its halves overlap, so that
// when faded it is drawn first and then blended, and the overlap shows no band.
Item {
    id: shape

    property color color: "white"
    property real topRadius: 0
    property real bottomRadius: 0
    readonly property real overlap: Math.max(topRadius, bottomRadius)

    layer.enabled: opacity < 1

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
