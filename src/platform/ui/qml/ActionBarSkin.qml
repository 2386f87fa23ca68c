import QtQuick
import Vindemar.Ui

// The bar above a navigator's views: back and navigation buttons, the title, the action buttons.
Rectangle {
    id: bar

    required property ActionBar host

    implicitHeight: Theme.touch + Theme.gap * 2
    color: Theme.card

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.line
    }

    Row {
        id: leading

        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        LinkButton {
            objectName: "backButton"
            text: qsTr("Back")
            Accessible.name: qsTr("Back")
        }

        Row {
            objectName: "navigationGroup"
            spacing: Theme.gap
        }
    }

    Text {
        objectName: "titleDisplay"
        anchors.centerIn: parent
        width: Math.max(0, parent.width - 2 * Math.max(leading.width, trailing.width) - Theme.wide * 2)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleSize
        font.weight: Font.DemiBold
        color: Theme.text
    }

    Row {
        id: trailing

        objectName: "actionGroup"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap
    }
}
