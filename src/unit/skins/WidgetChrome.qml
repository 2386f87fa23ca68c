pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui
import Vindemar.Unit

// The head bar of a widget: the kind's icon, the caption, and, while editing, the drag handle and the
// menu button.
WidgetChromeBase {
    id: chrome

    implicitHeight: Math.max(Theme.touch + Theme.gap, caption.implicitHeight + Theme.padding + Theme.gap)

    Rectangle {
        id: badge

        width: 32
        height: 32
        radius: 16
        color: Theme.accentSoft
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter

        Image {
            anchors.centerIn: parent
            width: 18
            height: 18
            sourceSize.width: 36
            sourceSize.height: 36
            source: chrome.icon
        }
    }

    FontMetrics {
        id: captionMetrics

        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize + 1
        font.weight: Font.DemiBold
    }

    // A long caption takes a second line in a narrow widget, and a smaller size where two lines at the
    // full size cannot hold it or one of its words, rather than losing its end. One that two lines cannot
    // hold even at the smallest size takes the lines it needs, and the head bar grows.
    Text {
        id: caption

        objectName: "widgetCaptionLabel"
        anchors.left: badge.right
        anchors.leftMargin: Theme.gap + 4
        anchors.right: tools.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        font.family: Theme.fontFamily
        font.pixelSize: chrome.captionPixelSize(text, captionMetrics.font, width, Theme.bodySize + 1, Theme.smallSize, 2)
        font.weight: Font.DemiBold
        color: Theme.text
        wrapMode: Text.Wrap
        lineHeight: 1.1
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    TextInput {
        objectName: "widgetCaptionTextInput"
        visible: false
        anchors.left: badge.right
        anchors.leftMargin: Theme.gap + 4
        anchors.right: tools.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize + 1
        font.weight: Font.DemiBold
        color: Theme.text
        selectByMouse: true
        clip: true
    }

    Row {
        id: tools

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        AbstractButton {
            id: menuButton

            objectName: "menuButton"
            visible: chrome.editing
            width: Theme.touch
            height: Theme.touch
            Accessible.name: qsTr("Widget menu")
            onClicked: chrome.toggleMenu()

            // Marks the menu as open.
            Rectangle {
                objectName: "menuMark"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4
                width: 16
                height: 3
                radius: 1.5
                color: Theme.accent
                opacity: chrome.menuState === "open" ? 1 : 0
            }

            contentItem: Item {
                Column {
                    anchors.centerIn: parent
                    spacing: 3

                    Repeater {
                        model: 3

                        Rectangle {
                            width: 4
                            height: 4
                            radius: 2
                            color: chrome.menuState === "open" ? Theme.accentPressed : Theme.mutedText
                        }
                    }
                }
            }
        }

        Item {
            objectName: "dragArea"
            visible: chrome.editing
            width: Theme.touch
            height: Theme.touch
            Accessible.name: qsTr("Move")

            Grid {
                anchors.centerIn: parent
                columns: 2
                spacing: 4

                Repeater {
                    model: 6

                    Rectangle {
                        width: 4
                        height: 4
                        radius: 2
                        color: chrome.selected ? Theme.accentPressed : Theme.mutedText
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.line
    }
}
