import QtQuick
import QtQuick.Layouts
import Vindemar.Media
import Vindemar.Ui

// The clip of an audio widget: its icon and a full player of the clip at `src`. The widget skin places
// this below its chrome. A narrow widget gives the icon's room to the position bar, so that a finger can
// move it; the widget's chrome shows the same icon.
RowLayout {
    id: content

    property url src
    property alias audioPlayer: player

    spacing: Theme.gap

    Image {
        objectName: "audio_icon"
        visible: content.width >= 240
        source: "audio_icon.svg"
        sourceSize.width: 24
        sourceSize.height: 24
        Layout.alignment: Qt.AlignVCenter
    }

    AudioPlayer {
        id: player

        objectName: "audioPlayer"
        src: content.src
        controls: "full"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touch
    }
}
