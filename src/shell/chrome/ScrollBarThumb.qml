import QtQuick
import Vindemar.Ui

// The thumb: a rim, and a fill that lightens towards its edge and darkens a little while it is dragged.
ScrollBarPart {
    id: thumb

    property color tint: Theme.mutedText
    /// The name of the fill's gradient entry, for skins that offer it.
    property string fillName

    implicitWidth: host?.minimumThickness ?? 10
    implicitHeight: implicitWidth

    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: thumb.tint
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: Math.min(width, height) / 2

        gradient: Gradient {
            orientation: thumb.width > thumb.height ? Gradient.Vertical : Gradient.Horizontal

            GradientStop {
                objectName: thumb.fillName
                position: 0
                color: Qt.lighter(thumb.tint, thumb.isDown ? 1.1 : 1.3)
            }

            GradientStop {
                position: 1
                color: Qt.lighter(thumb.tint, thumb.isDown ? 1.05 : 1.2)
            }
        }
    }
}
