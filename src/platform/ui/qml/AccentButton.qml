import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// The main action of a screen.
Button {
    id: button

    property bool primary: true
    property string accessibleName: text

    implicitHeight: Theme.touch + 6
    implicitWidth: Math.max(Theme.touch * 3, contentItem.implicitWidth + Theme.wide * 2)
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    font.weight: Font.DemiBold
    opacity: enabled ? 1 : 0.5
    Accessible.name: accessibleName

    contentItem: Text {
        text: button.text
        font: button.font
        color: Theme.accentText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: height / 2
        color: !button.primary ? (button.down ? Theme.line : Theme.card) : button.down ? Theme.accentPressed : button.hovered ? Qt.lighter(Theme.accent, 1.06) : Theme.accent
        border.width: button.primary ? 0 : 1
        border.color: Theme.line

        Behavior on color  {
            ColorAnimation {
                duration: 120
            }
        }
    }
}
