import QtQuick
import Vindemar.Ui
import Vindemar.Course

// A publish action: its name, and beside it what it does.
Rectangle {
    id: skin

    required property PublishButton host

    implicitWidth: Math.max(Theme.touch * 4, texts.implicitWidth + Theme.padding * 2)
    implicitHeight: Math.max(Theme.touch, texts.implicitHeight + Theme.gap * 2)
    radius: Theme.radius
    color: tap.pressed ? Theme.accentSoft : Theme.card
    border.width: 1
    border.color: Theme.line
    Accessible.role: Accessible.Button
    Accessible.name: skin.host.label

    Row {
        id: texts

        anchors.verticalCenter: parent.verticalCenter
        x: Theme.padding
        spacing: Theme.gap

        Text {
            objectName: "labelDisplay"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
            color: Theme.text
        }

        Text {
            text: skin.host.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallSize
            color: Theme.mutedText
        }
    }

    TapHandler {
        id: tap

        onTapped: skin.host.click()
    }
}
