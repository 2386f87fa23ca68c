pragma ComponentBehavior: Bound
import QtQuick
import Vindemar.Ui

// The selected navigator above a bar of tabs.
Rectangle {
    id: skin

    required property TabbedViewNavigator host

    color: Theme.ground

    Item {
        objectName: "contentGroup"
        width: parent.width
        height: parent.height - (tabBar.visible ? tabBar.height : 0)
    }

    Rectangle {
        id: tabBar

        objectName: "tabBar"
        y: parent.height - height
        width: parent.width
        height: Theme.touch + Theme.gap
        color: Theme.card

        Row {
            anchors.fill: parent

            Repeater {
                model: skin.host.tabLabels

                Rectangle {
                    required property int index
                    required property string modelData

                    objectName: (skin.host.tabNames[index] ?? "") + "Tab"
                    width: tabBar.width / Math.max(1, skin.host.tabLabels.length)
                    height: tabBar.height
                    color: index === skin.host.selectedIndex ? Theme.accentSoft : "transparent"
                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData

                    Text {
                        anchors.centerIn: parent
                        text: parent.modelData
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodySize
                        color: Theme.text
                    }

                    TapHandler {
                        onTapped: skin.host.selectTab(parent.index)
                    }
                }
            }
        }
    }
}
