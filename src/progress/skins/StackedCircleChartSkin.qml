pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Vindemar.Ui
import Vindemar.Progress

// The doughnut: one ring segment per slice, a grey ring until there is time to show, and a tip that
// names the slice under the pointer or the finger.
Item {
    id: skin

    required property StackedCircleChart host
    // Room for the lifted slice.
    readonly property real outer: Math.min(width, height) / 2 - 8
    readonly property real thickness: outer * 0.42
    readonly property real inner: outer - thickness

    implicitWidth: 300
    implicitHeight: 300
    states: [
        State {
            name: "normal"
        },
        State {
            name: "disabled"
        }
    ]

    Shape {
        anchors.fill: parent
        visible: skin.host.emptyPieShow
        layer.enabled: true
        layer.samples: 8

        ShapePath {
            strokeColor: "#D6D0C4"
            strokeWidth: skin.thickness
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: skin.width / 2
                centerY: skin.height / 2
                radiusX: skin.outer - skin.thickness / 2
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    Item {
        id: pie

        objectName: "doughnutPieChart"
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 8

        Repeater {
            model: skin.host.slices

            Shape {
                id: slice

                required property var modelData
                required property int index
                readonly property bool lifted: skin.host.tipVisible && skin.host.pieUnitIndex === index

                anchors.fill: parent

                ShapePath {
                    strokeColor: slice.modelData.colour
                    strokeWidth: slice.lifted ? skin.thickness + 10 : skin.thickness
                    fillColor: "transparent"
                    capStyle: ShapePath.FlatCap

                    PathAngleArc {
                        centerX: skin.width / 2
                        centerY: skin.height / 2
                        radiusX: skin.outer - skin.thickness / 2 - (slice.lifted ? 0 : 5)
                        radiusY: radiusX
                        // Clockwise from the top.
                        startAngle: slice.modelData.start - 90
                        sweepAngle: slice.modelData.sweep
                    }
                }

                // A thin white gap between neighbours.
                ShapePath {
                    strokeColor: "white"
                    strokeWidth: skin.host.slices.length > 1 ? 2 : 0
                    fillColor: "transparent"
                    startX: skin.width / 2 + (skin.inner - 6) * Math.sin(slice.modelData.start * Math.PI / 180)
                    startY: skin.height / 2 - (skin.inner - 6) * Math.cos(slice.modelData.start * Math.PI / 180)

                    PathLine {
                        x: skin.width / 2 + (skin.outer + 6) * Math.sin(slice.modelData.start * Math.PI / 180)
                        y: skin.height / 2 - (skin.outer + 6) * Math.cos(slice.modelData.start * Math.PI / 180)
                    }
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        function pick(mouse) {
            const index = skin.host.sliceAt(mouse.x - width / 2, mouse.y - height / 2, skin.inner - 6, skin.outer + 6);
            if (index >= 0)
                skin.host.rollOver(index);
        }
        onPositionChanged: mouse => pick(mouse)
        onPressed: mouse => pick(mouse)
    }

    Column {
        anchors.centerIn: parent
        width: skin.inner * 1.6
        spacing: 2
        visible: skin.host.tipVisible

        Text {
            width: parent.width
            text: skin.host.tipCaption
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
            color: Theme.text
        }

        Text {
            width: parent.width
            text: skin.host.tipTime
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSize
            color: Theme.mutedText
        }
    }
}
