pragma ComponentBehavior: Bound
import QtQuick
import Vindemar.Ui
import Vindemar.Progress

// A unit's caption over one cell per exercise, each with its caption and a done mark.
Column {
    id: skin

    required property CoverageUnitRenderer host

    width: parent ? parent.width : 215
    spacing: Theme.gap
    states: [
        State {
            name: "normal"
        },
        State {
            name: "disabled"
        }
    ]

    Text {
        objectName: "coverageHeadingLabel"
        width: parent.width
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize + 2
        font.weight: Font.DemiBold
        color: Theme.text
        elide: Text.ElideRight
    }

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.line
    }

    Flow {
        objectName: "exerciseDataGroup"
        width: parent.width
        spacing: Theme.gap

        Repeater {
            model: skin.host.cells

            Rectangle {
                id: cell

                required property var modelData
                readonly property bool light: modelData.done === false || modelData.enabled === false

                width: Math.min(skin.width, Math.max(160, caption.implicitWidth + mark.width + Theme.padding * 2 + Theme.gap))
                height: Theme.touch
                radius: Theme.radius / 2
                color: modelData.colour
                opacity: modelData.enabled ? 1 : 0.7
                Accessible.role: Accessible.StaticText
                Accessible.name: skin.host.markNames ? caption.text + ", " + (!modelData.enabled ? skin.host.markNames.blocked : modelData.done ? skin.host.markNames.done : skin.host.markNames.notDone) : caption.text

                DoneMark {
                    id: mark

                    anchors.left: parent.left
                    anchors.leftMargin: Theme.padding
                    anchors.verticalCenter: parent.verticalCenter
                    done: cell.modelData.done
                    blocked: !cell.modelData.enabled
                    colour: cell.modelData.done && cell.modelData.enabled ? "white" : cell.modelData.enabled ? Theme.text : Theme.mutedText
                }

                Text {
                    id: caption

                    anchors.left: mark.right
                    anchors.leftMargin: Theme.gap
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.padding
                    anchors.verticalCenter: parent.verticalCenter
                    text: cell.modelData.caption
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                    color: cell.modelData.done && cell.modelData.enabled ? "white" : cell.modelData.enabled ? Theme.text : Theme.mutedText
                    font.italic: !cell.modelData.enabled
                    elide: Text.ElideRight
                }
            }
        }
    }
}
