import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// A quiet action that reads like a link.
Button {
    id: button

    property string accessibleName: text

    implicitHeight: Theme.touch
    implicitWidth: contentItem.implicitWidth + Theme.gap * 2
    font.family: Theme.fontFamily
    font.pixelSize: Theme.smallSize + 1
    opacity: enabled ? 1 : 0.5
    Accessible.name: accessibleName

    contentItem: Text {
        text: button.text
        font.family: button.font.family
        font.pixelSize: button.font.pixelSize
        font.underline: button.hovered || button.down
        color: Theme.accentPressed
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Item {
    }
}
