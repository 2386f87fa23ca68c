import QtQuick
import Vindemar.Ui
import Vindemar.Unit
import Vindemar.Media

// A sound clip widget: the clip's player above the text. Each press on play counts as playing the clip.
WidgetFrame {
    id: skin

    // The frame knows its host as any widget; this skin reads what its own kind adds.
    readonly property AudioWidget widget: host as AudioWidget

    icon: "qrc:/Vindemar/Unit/assets/audio_icon.svg"
    contentHeight: clip.height + (words.implicitHeight > 0 ? Theme.padding + words.implicitHeight : 0)
    textPart: words
    showsUploads: true

    Rectangle {
        id: clip

        width: skin.contentWidth
        height: Theme.touch + Theme.gap
        radius: height / 2
        color: Theme.ground

        AudioWidgetContent {
            id: content

            // In a narrow widget the play control sits as close to the edge as the bar's knob does.
            readonly property real inset: parent.width < 240 ? Theme.gap / 2 : Theme.padding

            x: inset
            width: parent.width - inset - Theme.gap / 2
            anchors.verticalCenter: parent.verticalCenter
            src: skin.widget.audioUrl
            Component.onCompleted: content.audioPlayer.addPlayHandler(function () {
                    skin.widget.onPlayClicked();
                })
        }
    }

    WidgetText {
        id: words

        objectName: "widgetText"
        y: clip.height + (implicitHeight > 0 ? Theme.padding : 0)
        width: skin.contentWidth
        height: implicitHeight
        widget: skin.host
    }
}
