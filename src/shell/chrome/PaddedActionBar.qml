import QtQuick
import Vindemar.Ui

// The action bar of the application's screens: the toolkit's bar, whose button gaps the bar may widen.
Rectangle {
    id: bar

    required property QtObject host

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
        anchors.leftMargin: Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        LinkButton {
            objectName: "backButton"
            text: qsTr("Back")
        }

        Row {
            objectName: "navigationGroup"
            spacing: Theme.gap
        }
    }

    Text {
        objectName: "titleDisplay"
        anchors.centerIn: parent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleSize
        font.weight: Font.DemiBold
        color: Theme.text
    }

    Row {
        objectName: "actionGroup"
        anchors.right: parent.right
        anchors.rightMargin: Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap
    }
}
