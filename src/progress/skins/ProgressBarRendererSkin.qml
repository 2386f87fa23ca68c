import QtQuick
import Vindemar.Ui
import Vindemar.Progress

// "Label 45%" over a rounded track that fills to the value.
Item {
    id: skin

    required property ProgressBarRenderer host

    implicitWidth: 320
    implicitHeight: label.implicitHeight + Theme.gap + track.height
    states: [
        State {
            name: "normal"
        },
        State {
            name: "disabled"
        }
    ]

    Text {
        id: label

        objectName: "commentLabel"
        width: parent.width
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleSize
        font.weight: Font.DemiBold
        color: Theme.text
        elide: Text.ElideRight
    }

    Rectangle {
        id: track

        anchors.top: label.bottom
        anchors.topMargin: Theme.gap
        width: parent.width
        height: 16
        radius: height / 2
        color: skin.host.trackColour

        Rectangle {
            objectName: "overallProgressRect"
            height: parent.height
            width: Math.max(skin.host.fillPercent > 0 ? height : 0, parent.width * skin.host.fillPercent / 100)
            radius: height / 2
            color: skin.host.fillColour
            antialiasing: true
        }
    }
}
