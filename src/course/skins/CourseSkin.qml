import QtQuick
import Vindemar.Ui
import Vindemar.Unit
import Vindemar.Course

// The course's units in a card at the side; the unit that plays takes the rest of the screen.
Rectangle {
    id: skin

    required property CourseView host
    readonly property bool isNarrow: width < height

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
            name: "uniteditor"
        },
        State {
            name: "unitplayer"
        }
    ]
    Component.onCompleted: host.previewVisible = true

    UnitListContainer {
        id: unitContainer

        x: Theme.padding
        y: Theme.padding
        width: skin.isNarrow ? parent.width - Theme.padding * 2 : Math.min(320, parent.width * 0.28)
        height: skin.isNarrow ? Math.min(parent.height * 0.4, caption.height + list.contentHeight + Theme.gap + Theme.padding * 2) : parent.height - Theme.padding * 2

        Column {
            id: unitVGroup

            parent: unitContainer.contentGroup
            anchors.fill: parent
            anchors.margins: Theme.padding
            spacing: Theme.gap

            Text {
                id: caption

                objectName: "courseCaptionLabel"
                width: parent.width
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleSize
                font.weight: Font.DemiBold
                color: Theme.text
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
            }

            ListView {
                id: list

                property bool dragEnabled: false

                signal rowRequest(string kind, int row)
                signal rowMoved(int from, int to)

                objectName: "unitList"
                width: parent.width
                height: parent.height - caption.height - parent.spacing
                clip: true
                currentIndex: -1
                spacing: 2
                boundsBehavior: Flickable.StopAtBounds
                Accessible.role: Accessible.List
                Accessible.name: caption.text

                delegate: UnitRowRenderer {
                    width: ListView.view.width
                }
            }
        }
    }

    // The unit on show: its caption above its board, in one card that takes the rest of the screen.
    Rectangle {
        id: unitArea

        x: skin.isNarrow ? Theme.padding : unitContainer.x + unitContainer.width + Theme.padding
        y: skin.isNarrow ? unitContainer.y + unitContainer.height + Theme.padding : Theme.padding
        width: skin.isNarrow ? parent.width - Theme.padding * 2 : parent.width - x - Theme.padding
        height: parent.height - y - Theme.padding
        radius: Theme.radius
        color: Theme.ground
        border.color: Theme.line
        clip: true

        UnitHeaderView {
            id: header

            objectName: "unitHeader"
            width: parent.width
            height: implicitHeight
            visible: skin.host.emptyCourseText === ""
        }

        Rectangle {
            visible: header.visible
            x: Theme.wide
            y: header.height - 1
            width: parent.width - Theme.wide * 2
            height: 1
            color: Theme.line
        }

        UnitView {
            visible: header.visible
            y: header.height
            width: parent.width
            height: parent.height - y
        }

        // Why nothing plays: the course has no units, or none is open to the learner yet.
        Text {
            anchors.centerIn: parent
            width: parent.width - Theme.wide * 2
            visible: text !== ""
            text: skin.host.emptyCourseText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            color: Theme.mutedText
        }
    }
}
