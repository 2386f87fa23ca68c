import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// A small pale button beside a caption.
Button {
    id: button

    implicitHeight: Theme.touch
    implicitWidth: Math.max(Theme.touch * 2, contentItem.implicitWidth + Theme.padding * 2)
    font.family: Theme.fontFamily
    font.pixelSize: Theme.smallSize
    font.weight: Font.DemiBold
    opacity: enabled ? 1 : 0.5
    Accessible.name: text

    contentItem: Text {
        text: button.text
        font: button.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 2
        color: button.down || button.hovered ? Theme.accentSoft : Theme.card
        border.color: Theme.line
    }
}
