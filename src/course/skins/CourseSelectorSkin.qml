import QtQuick
import Vindemar.Ui
import Vindemar.Course

// The learner's courses as cards on the ground, under a title.
Rectangle {
    id: skin

    required property CourseSelectorView host

    color: Theme.ground
    state: "disabled"
    states: [
        State {
            name: "disabled"
        },
        State {
            name: "normal"
        }
    ]

    Text {
        id: title

        objectName: "courseListTitleLabel"
        x: list.x
        y: Theme.wide
        width: list.width
        font.family: Theme.fontFamily
        font.pixelSize: Theme.headlineSize
        font.weight: Font.DemiBold
        color: Theme.text
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
    }

    ListView {
        id: list

        signal tapped
        signal rowRequest(string kind, int row)

        objectName: "courseList"
        anchors.top: title.bottom
        anchors.topMargin: Theme.padding
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(720, parent.width - Theme.wide * 2)
        spacing: Theme.gap + 4
        clip: true
        currentIndex: -1
        bottomMargin: Theme.wide
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: title.text

        // A tap in the row area below the last row sends the chosen course again.
        TapHandler {
            onTapped: point => {
                const at = point.position;
                if (list.indexAt(at.x + list.contentX, at.y + list.contentY) === -1)
                    list.tapped();
            }
        }

        delegate: CourseListItemRenderer {
            width: ListView.view.width
            onChosen: {
                ListView.view.currentIndex = index;
                ListView.view.tapped();
            }
        }
    }

    Text {
        anchors.centerIn: list
        width: list.width
        visible: skin.host.isEmpty
        text: skin.host.emptyListText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        color: Theme.mutedText
    }

    Spinner {
        objectName: "busyIndicator"
        anchors.centerIn: list
        running: true
    }
}
