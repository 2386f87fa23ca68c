import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vindemar.Ui
import Vindemar.Recorder

// A recorder panel: a row of buttons with the recording's size and length, and at full size the
// waveform with its gain slider. A panel that records shows the input level along its right edge: beside
// the buttons when small, beside the waveform at full size. It is one meter, laid over a place kept for it
// in either row.
Rectangle {
    id: skin

    required property WaveformView host
    readonly property bool full: state === "record_full" || state === "playback_full"
    readonly property bool records: state === "record_full" || state === "record_minimized"

    implicitWidth: Math.max(full ? 660 : 555, buttons.implicitWidth + Theme.gap * 2)
    implicitHeight: full ? 280 : Theme.touch + Theme.gap * 2
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line
    states: [
        State {
            name: "normal"
        },
        State {
            name: "disabled"
        },
        State {
            name: "record_minimized"
        },
        State {
            name: "playback_minimized"
        },
        State {
            name: "record_full"
        },
        State {
            name: "playback_full"
        }
    ]

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap

        RowLayout {
            id: buttons

            Layout.fillWidth: true
            spacing: 6

            RecorderButton {
                objectName: "recordButton"
                visible: skin.records
                symbol: "●"
                symbolColor: skin.host.isRecording ? "#E51E39" : Theme.danger
                ToolTip.text: skin.host.recordToolTip
            }

            RecorderButton {
                objectName: "playButton"
                symbol: "▶"
                accessibleName: "Play"
                ToolTip.text: "Play"
            }

            RecorderButton {
                objectName: "pauseButton"
                symbol: "❚❚"
                accessibleName: "Pause"
                ToolTip.text: "Pause"
            }

            RecorderButton {
                objectName: "stopButton"
                symbol: "■"
                accessibleName: "Stop"
                ToolTip.text: "Stop"
            }

            RecorderButton {
                objectName: "newButton"
                visible: skin.records
                text: "New"
            }

            RecorderButton {
                objectName: "saveButton"
                visible: skin.records && skin.host.isSaveEnabled
                text: "Save"
            }

            RecorderButton {
                objectName: "compareButton"
                visible: skin.records
                enabled: skin.host.isCompareEnabled
                text: "Compare"
            }

            // A steady width, so that the window keeps its size as the text changes; where the window is
            // narrow the size and the length take a line each. The text sits in a box of its own, so that
            // its wrapping does not lay the row out again.
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 112
                Layout.preferredWidth: 240
                Layout.preferredHeight: Theme.touch
                Layout.leftMargin: 2

                Text {
                    objectName: "richText"
                    anchors.fill: parent
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.smallSize
                    color: Theme.mutedText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
            }

            // The window listens to the record panel's size and help only, so a panel that plays has none.
            RecorderButton {
                objectName: "maxButton"
                visible: skin.records && !skin.full
                text: "More"
                accessibleName: "Show the waveform"
            }

            RecorderButton {
                objectName: "minButton"
                visible: skin.records && skin.full
                faced: false
                text: "Less ▴"
                accessibleName: "Hide the waveform"
            }

            RecorderButton {
                objectName: "helpButton"
                visible: skin.records && skin.full
                symbol: "?"
                accessibleName: "Help"
            }

            Item {
                id: smallMeterPlace

                visible: skin.records && !skin.full
                Layout.preferredWidth: 10
                Layout.preferredHeight: Theme.touch - Theme.gap
            }
        }

        RowLayout {
            id: waveRow

            visible: skin.full
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            Slider {
                orientation: Qt.Vertical
                Layout.fillHeight: true
                Layout.preferredWidth: Theme.touch
                from: 0.5
                to: 8
                value: skin.host.gain
                onMoved: skin.host.gain = value
                Accessible.name: "Waveform gain"
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: "white"
                border.color: Theme.line
                clip: true

                WaveformRenderer {
                    id: renderer

                    objectName: "waveformRenderer"
                    anchors.fill: parent
                    anchors.margins: 1
                    onMenuRequested: at => {
                        menu.x = at.x;
                        menu.y = at.y;
                        menu.open();
                    }

                    Menu {
                        id: menu

                        MenuItem {
                            text: "Show all"
                            onTriggered: skin.host.onMenuItemSelect("showAll")
                        }

                        MenuItem {
                            text: "Reset view"
                            onTriggered: skin.host.onMenuItemSelect("resetView")
                        }

                        MenuItem {
                            text: "Cut selection"
                            enabled: skin.host.isCutEnabled
                            onTriggered: skin.host.onMenuItemSelect("cut")
                        }
                    }
                }
            }

            Item {
                id: fullMeterPlace

                visible: skin.records && skin.full
                Layout.preferredWidth: 14
                Layout.fillHeight: true
            }
        }
    }

    LevelMeter {
        readonly property Item place: skin.full ? fullMeterPlace : smallMeterPlace

        objectName: "levelMeter"
        visible: skin.records
        x: column.x + place.parent.x + place.x
        y: column.y + place.parent.y + place.y
        width: place.width
        height: place.height
    }
}
