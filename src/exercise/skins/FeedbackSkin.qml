import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui
import Vindemar.Exercise

// What a feedback or hint window holds: the content in a scroller. Feedback sits inside a wide margin,
// at least 450 wide and at most 320 tall; a hint takes its content's own size, with a little room
// around it so that its text stays off the frame.
Item {
    id: skin

    required property FeedbackPanel host
    readonly property bool isFeedback: host.kind === "feedback"
    readonly property int sideInset: isFeedback ? 25 : Theme.padding
    readonly property int endInset: isFeedback ? 20 : Theme.gap
    readonly property real contentWidth: viewport.children.length > 0 ? viewport.children[0].width : 0
    readonly property real contentHeight: viewport.children.length > 0 ? viewport.children[0].height : 0

    implicitWidth: Math.max(isFeedback ? 450 : 0, contentWidth + 2 * sideInset)
    implicitHeight: isFeedback ? Math.min(320, contentHeight + 2 * endInset) : contentHeight + 2 * endInset

    Flickable {
        id: scroller

        anchors.fill: parent
        anchors.leftMargin: skin.sideInset
        anchors.rightMargin: skin.sideInset
        anchors.topMargin: skin.endInset
        anchors.bottomMargin: skin.endInset
        clip: true
        contentWidth: skin.contentWidth
        contentHeight: skin.contentHeight
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        Item {
            id: viewport

            property font font: Qt.font({
                    "family": Theme.fontFamily,
                    "pixelSize": Theme.bodySize
                })
            property color color: Theme.text

            objectName: "viewport"
            width: skin.contentWidth
            height: skin.contentHeight
        }
    }
}
