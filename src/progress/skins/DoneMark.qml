import QtQuick
import QtQuick.Shapes

// A tick for done, a ring for not done and a padlock for blocked, so that the mark never rests on colour
// alone.
Item {
    id: mark

    property bool done: false
    property bool blocked: false
    property color colour: "#2E2B27"

    implicitWidth: 18
    implicitHeight: 18

    Shape {
        anchors.fill: parent
        visible: !mark.blocked
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: mark.colour
            strokeWidth: 2.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: mark.done ? mark.width * 0.18 : mark.width / 2
            startY: mark.done ? mark.height * 0.52 : mark.height * 0.1

            PathLine {
                x: mark.done ? mark.width * 0.42 : mark.width / 2
                y: mark.done ? mark.height * 0.76 : mark.height * 0.1
            }

            PathLine {
                x: mark.done ? mark.width * 0.84 : mark.width / 2
                y: mark.done ? mark.height * 0.26 : mark.height * 0.1
            }
        }

        ShapePath {
            strokeColor: mark.done ? "transparent" : mark.colour
            strokeWidth: 2
            fillColor: "transparent"
            startX: mark.width / 2
            startY: mark.height * 0.12

            PathAngleArc {
                centerX: mark.width / 2
                centerY: mark.height / 2
                radiusX: mark.width * 0.38
                radiusY: mark.height * 0.38
                startAngle: -90
                sweepAngle: 360
            }
        }
    }

    Shape {
        objectName: "blockedMark"
        anchors.fill: parent
        visible: mark.blocked
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: mark.colour
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: mark.width * 0.34
            startY: mark.height * 0.46

            PathLine {
                x: mark.width * 0.34
                y: mark.height * 0.34
            }

            PathArc {
                x: mark.width * 0.66
                y: mark.height * 0.34
                radiusX: mark.width * 0.16
                radiusY: mark.width * 0.16
            }

            PathLine {
                x: mark.width * 0.66
                y: mark.height * 0.46
            }
        }

        ShapePath {
            strokeColor: "transparent"
            fillColor: mark.colour
            startX: mark.width * 0.22
            startY: mark.height * 0.46

            PathLine {
                x: mark.width * 0.78
                y: mark.height * 0.46
            }

            PathLine {
                x: mark.width * 0.78
                y: mark.height * 0.86
            }

            PathLine {
                x: mark.width * 0.22
                y: mark.height * 0.86
            }

            PathLine {
                x: mark.width * 0.22
                y: mark.height * 0.46
            }
        }
    }
}
