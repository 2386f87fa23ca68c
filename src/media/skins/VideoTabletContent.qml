import QtQuick
import Vindemar.Media

// The video of a widget on a tablet: the platform's own web view, placed over this area by the player.
// While the widget is dragged the player is hidden, which takes its web view off the screen.
Item {
    id: content

    property bool dragging: false

    objectName: "videoHolder"
    implicitHeight: 260

    NewWebViewVideoPlayer {
        objectName: "videoPlayer"
        visible: !content.dragging
    }
}
