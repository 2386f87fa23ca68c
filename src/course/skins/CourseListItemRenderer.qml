import QtQuick
import Vindemar.Ui

// One course: its caption and, when it has one, its description, on a card that can be tapped.
Item {
    id: row

    required property int index
    required property string caption
    required property string description
    readonly property bool isSelected: ListView.isCurrentItem

    signal chosen

    implicitHeight: Math.max(Theme.touch + Theme.padding, texts.implicitHeight + Theme.padding * 2)
    state: isSelected ? "selected" : button.hovered ? "hovered" : "normal"
    states: [
        State {
            name: "normal"
        },
        State {
            name: "hovered"
        },
        State {
            name: "selected"
        }
    ]

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.accentSoft
        border.width: 1
        border.color: Theme.accent
        visible: row.state === "selected"
    }

    CourseListItemButton {
        id: button

        objectName: "itemButton"
        anchors.fill: parent
        visible: row.state !== "selected"
        text: ""
        Accessible.name: row.caption
        onClicked: row.chosen()
    }

    Column {
        id: texts

        anchors.verticalCenter: parent.verticalCenter
        x: Theme.wide
        width: parent.width - Theme.wide * 2 - chevron.width
        spacing: 4

        Text {
            objectName: "courseCaption"
            width: parent.width
            text: row.caption
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSize - 2
            font.weight: Font.DemiBold
            color: Theme.text
        }

        Text {
            objectName: "courseDescription"
            width: parent.width
            visible: row.description.length > 0
            text: row.description
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize - 1
            color: Theme.mutedText
        }
    }

    Text {
        id: chevron

        anchors.right: parent.right
        anchors.rightMargin: Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        text: "›"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.headlineSize
        color: Theme.accentPressed
    }

    // A tap on the selected row, whose button is hidden, opens the course again.
    TapHandler {
        enabled: row.state === "selected"
        onTapped: row.chosen()
    }
}
