pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtMultimedia
import Vindemar.Ui
import Vindemar.Media

// The picture, and below it one row of controls: play or pause, the position, the times, sound and full screen.
Rectangle {
    id: skin

    required property MovraVideoPlayer host
    readonly property bool playing: state === "playing"
    // Too narrow for every control, the player keeps the position and its bar, and full screen.
    readonly property bool narrow: width < 300

    color: Theme.text
    radius: Theme.radius
    clip: true
    implicitWidth: 320
    implicitHeight: 240
    state: "stopped"
    states: [
        State {
            name: "stopped"
        },
        State {
            name: "playing"
        },
        State {
            name: "paused"
        },
        State {
            name: "unavailable"
        }
    ]

    component ControlButton: AbstractButton {
        id: control

        property string glyph

        implicitWidth: Theme.touch
        implicitHeight: Theme.touch
        enabled: skin.state !== "unavailable"
        Accessible.name: glyph

        background: Rectangle {
            radius: width / 2
            color: control.pressed ? Theme.accentPressed : control.hovered ? Theme.accent : "transparent"
        }

        contentItem: Text {
            text: control.glyph === "Pause" ? "\u275A\u275A" : control.glyph === "Play" ? "\u25B6" : control.glyph === "Sound" ? "\u266A" : "\u26F6"
            color: Theme.card
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        VideoOutput {
            objectName: "videoDisplay"
            Layout.fillWidth: true
            Layout.fillHeight: true
            fillMode: VideoOutput.PreserveAspectFit

            Text {
                anchors.centerIn: parent
                visible: skin.state === "unavailable"
                text: qsTr("This video is unavailable")
                color: Theme.card
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
            }
        }

        RowLayout {
            objectName: "playerControls"
            Layout.fillWidth: true
            Layout.margins: Theme.gap / 2
            spacing: Theme.gap / 2

            ControlButton {
                objectName: "playPauseButton"
                glyph: skin.playing ? "Pause" : "Play"
            }

            Label {
                objectName: "currentTimeDisplay"
                color: Theme.card
                font.family: Theme.fontFamily
                font.pixelSize: Theme.smallSize
                text: "0:00"
            }

            Slider {
                objectName: "scrubBar"
                Layout.fillWidth: true
                Layout.minimumWidth: Theme.touch
                from: 0
                to: 1
                enabled: skin.state !== "unavailable"
                Accessible.name: qsTr("Position in the video")
            }

            Label {
                objectName: "durationDisplay"
                visible: !skin.narrow
                color: Theme.card
                font.family: Theme.fontFamily
                font.pixelSize: Theme.smallSize
                text: "0:00"
            }

            ControlButton {
                objectName: "muteButton"
                visible: !skin.narrow
                glyph: "Sound"
            }

            ControlButton {
                objectName: "fullScreenButton"
                glyph: "Full screen"
            }
        }
    }
}
