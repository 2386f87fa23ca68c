import QtQuick
import Vindemar.Ui
import Vindemar.Progress

// The frame of the progress shell: a heading with the tab bar, and the screen of the chosen tab below.
Rectangle {
    id: skin

    required property QtObject host
    // Whether the score and compare screens are made too.
    property bool allScreens: false

    color: Theme.ground
    state: "disabled"
    states: [
        State {
            name: "disabled"
        },
        State {
            name: "normal"
        },
        State {
            name: "coverage"
        },
        State {
            name: "analysis"
        },
        State {
            name: "compare"
        },
        State {
            name: "score"
        }
    ]

    Item {
        id: heading

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.wide
        height: Math.max(Theme.touch, tabs.implicitHeight)

        Image {
            id: icon

            objectName: "icon_progress"
            source: "icons/progress.svg"
            sourceSize.width: 32
            sourceSize.height: 32
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            objectName: "progressCaption"
            anchors.left: icon.right
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            text: skin.host.copyText("progressCaption")
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSize
            font.weight: Font.DemiBold
            color: Theme.text
            visible: skin.width >= 700
        }

        ButtonBar {
            id: tabs

            objectName: "progressNavBar"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, skin.width - Theme.wide * 2)
            height: implicitHeight
            visible: !skin.host.isAnonymousUser
        }
    }

    Item {
        id: content

        objectName: "contentGroup"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heading.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: Theme.padding
        visible: !skin.host.isAnonymousUser
        // Nothing half-filled shows while the figures are on their way.
        opacity: skin.host.isBusy ? 0 : 1

        Behavior on opacity  {
            NumberAnimation {
                duration: 150
            }
        }

        StateContent {
            active: skin.state === "coverage"

            ProgressCoverageView {
                objectName: "progressCoverageView"
            }
        }

        StateContent {
            active: skin.state === "analysis"

            ProgressAnalysisView {
                objectName: "progressAnalysisView"
            }
        }

        StateContent {
            active: skin.allScreens && skin.state === "score"

            ProgressScoreView {
                objectName: "progressScoreView"
            }
        }

        StateContent {
            active: skin.allScreens && skin.state === "compare"

            ProgressCompareView {
                objectName: "progressCompareView"
            }
        }
    }

    Spinner {
        objectName: "busyIndicator"
        anchors.centerIn: content
        running: true
        visible: running && !skin.host.isAnonymousUser
    }

    Card {
        anchors.centerIn: parent
        width: Math.min(520, parent.width - Theme.wide * 2)
        height: anonymous.implicitHeight + Theme.wide * 2
        visible: skin.host.isAnonymousUser

        Text {
            id: anonymous

            objectName: "progressAnonymousLabel"
            anchors.fill: parent
            anchors.margins: Theme.wide
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            color: Theme.text
        }
    }
}
