import QtQuick
import QtQuick.Shapes
import Vindemar.Ui

// Three cells of honeycomb with a drop of honey, drawn in a 104 × 75 box.
Item {
    id: graphic

    property color cellColor: Theme.accent
    property color dropColor: Theme.accentPressed

    implicitWidth: 104
    implicitHeight: 75

    component Cell: ShapePath {
        property real cx
        property real cy
        property real r: 17

        strokeColor: graphic.cellColor
        strokeWidth: 3
        fillColor: Qt.rgba(graphic.cellColor.r, graphic.cellColor.g, graphic.cellColor.b, 0.18)
        joinStyle: ShapePath.RoundJoin
        startX: cx + r
        startY: cy

        PathLine {
            x: cx + r / 2
            y: cy + r * 0.866
        }

        PathLine {
            x: cx - r / 2
            y: cy + r * 0.866
        }

        PathLine {
            x: cx - r
            y: cy
        }

        PathLine {
            x: cx - r / 2
            y: cy - r * 0.866
        }

        PathLine {
            x: cx + r / 2
            y: cy - r * 0.866
        }

        PathLine {
            x: cx + r
            y: cy
        }
    }

    Shape {
        anchors.fill: parent
        antialiasing: true
        transform: Scale {
            xScale: graphic.width / 104
            yScale: graphic.height / 75
        }

        Cell {
            cx: 27
            cy: 22
        }

        Cell {
            cx: 54
            cy: 37
        }

        Cell {
            cx: 27
            cy: 52
        }

        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillColor: graphic.dropColor
            startX: 84
            startY: 18

            PathQuad {
                x: 93
                y: 40
                controlX: 95
                controlY: 30
            }

            PathArc {
                x: 75
                y: 40
                radiusX: 9
                radiusY: 9
            }

            PathQuad {
                x: 84
                y: 18
                controlX: 73
                controlY: 30
            }
        }
    }
}
