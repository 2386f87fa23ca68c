import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// A button of a recorder panel: a face with a symbol or a word, lifted when hovered and pressed in when
// held.
Button {
    id: button

    property string symbol
    property color symbolColor: Theme.text
    property bool faced: true
    property string accessibleName: text.length > 0 ? text : symbol
    readonly property string look: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"

    implicitWidth: symbol.length > 0 ? Theme.touch : Math.max(Theme.touch, label.implicitWidth + 24)
    implicitHeight: Theme.touch
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: accessibleName
    ToolTip.visible: hovered && ToolTip.text.length > 0
    ToolTip.delay: 600

    contentItem: Item {
        Text {
            id: label

            anchors.centerIn: parent
            anchors.verticalCenterOffset: !button.faced ? 0 : button.look === "over" ? -1 : button.look === "down" ? 1 : 0
            text: button.symbol.length > 0 ? button.symbol : button.text
            font.family: Theme.fontFamily
            font.pixelSize: button.symbol.length > 0 ? 18 : Theme.smallSize + 1
            font.weight: Font.DemiBold
            color: button.enabled ? button.symbolColor : Theme.line
        }
    }

    background: Rectangle {
        visible: button.faced
        y: button.look === "over" ? -1 : button.look === "down" ? 1 : 0
        height: parent.height
        radius: 8
        color: button.look === "down" ? Theme.accentSoft : Theme.card
        border.color: button.visualFocus ? Theme.accent : Theme.line
        border.width: button.visualFocus ? 2 : 1
    }
}
