pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vindemar.Ui
import Vindemar.Media

// One row: a round play or pause control and the position in the clip; or, compact, the round control alone.
Item {
    id: skin

    required property AudioPlayer host
    readonly property bool full: state.endsWith("_full")
    readonly property bool compact: state.endsWith("_compact")
    readonly property bool playing: state.startsWith("playing")
    readonly property bool unavailable: state.startsWith("unavailable")

    state: "hidden"
    implicitWidth: full ? 280 : Theme.touch
    implicitHeight: state === "hidden" ? 0 : Theme.touch
    visible: state !== "hidden"
    states: [
        State {
            name: "hidden"
        },
        State {
            name: "stopped_compact"
        },
        State {
            name: "playing_compact"
        },
        State {
            name: "paused_compact"
        },
        State {
            name: "played_compact"
        },
        State {
            name: "unavailable_compact"
        },
        State {
            name: "stopped_full"
        },
        State {
            name: "playing_full"
        },
        State {
            name: "paused_full"
        },
        State {
            name: "played_full"
        },
        State {
            name: "unavailable_full"
        }
    ]

    component RoundControl: AbstractButton {
        id: control

        property string glyph: "play"

        implicitWidth: Theme.touch
        implicitHeight: Theme.touch
        enabled: !skin.unavailable
        Accessible.name: glyph === "pause" ? qsTr("Pause") : glyph === "stop" ? qsTr("Stop") : qsTr("Play")

        background: Rectangle {
            radius: width / 2
            color: !control.enabled ? Theme.line : control.pressed ? Theme.accentPressed : Theme.accent
        }

        contentItem: Item {
            Canvas {
                anchors.centerIn: parent
                width: 16
                height: 16
                property string glyph: control.glyph
                onGlyphChanged: requestPaint()
                onPaint: {
                    const context = getContext("2d");
                    context.reset();
                    context.fillStyle = Theme.accentText;
                    if (glyph === "pause") {
                        context.fillRect(2, 1, 4, 14);
                        context.fillRect(10, 1, 4, 14);
                    } else if (glyph === "stop") {
                        context.fillRect(2, 2, 12, 12);
                    } else {
                        context.beginPath();
                        context.moveTo(3, 1);
                        context.lineTo(15, 8);
                        context.lineTo(3, 15);
                        context.closePath();
                        context.fill();
                    }
                }
            }
        }
    }

    RoundControl {
        objectName: "compactComponent"
        visible: skin.compact
        glyph: skin.playing ? "stop" : "play"
        opacity: skin.state.startsWith("played") ? 0.75 : 1
    }

    RowLayout {
        anchors.fill: parent
        visible: skin.full
        spacing: Theme.gap

        RoundControl {
            objectName: "playComponent"
            visible: !skin.playing
            glyph: "play"
        }

        RoundControl {
            objectName: "pauseComponent"
            visible: skin.playing
            glyph: "pause"
        }

        // A clip that cannot play has no position to move to, and a narrow row needs the room for the word.
        Slider {
            objectName: "scrubBar"
            Layout.fillWidth: true
            from: 0
            to: 1
            visible: !skin.unavailable
            Accessible.name: qsTr("Position in the clip")
        }

        Text {
            visible: skin.unavailable
            Layout.fillWidth: true
            elide: Text.ElideRight
            text: qsTr("Unavailable")
            color: Theme.mutedText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallSize
        }
    }
}
