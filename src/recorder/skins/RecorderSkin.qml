import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vindemar.Ui
import Vindemar.Recorder

// The recorder window's content: the learner's panel, the model's below it when comparing, a cover
// while something is being made, and a warning when there is no microphone.
Item {
    id: skin

    required property RecorderView host
    // The record panel keeps the size it had while something is being made over it.
    property bool wasMinimized: true

    onStateChanged: {
        if (state === "minimized")
            wasMinimized = true;
        else if (state === "full" || state === "compare")
            wasMinimized = false;
    }
    // Never wider than the application's window, less a margin each side: the panels then narrow their
    // info text.
    implicitWidth: Math.min(column.implicitWidth + Theme.padding * 2, Window.width > 0 ? Window.width - Theme.padding * 2 - 2 : Infinity)
    implicitHeight: column.implicitHeight + Theme.padding * 2
    states: [
        State {
            name: "minimized"
        },
        State {
            name: "full"
        },
        State {
            name: "compare"
        },
        State {
            name: "progress"
        },
        State {
            name: "nomic"
        }
    ]

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.gap

        Rectangle {
            visible: skin.host.isMicrophoneMissing
            Layout.fillWidth: true
            Layout.preferredHeight: warning.implicitHeight + Theme.padding
            radius: Theme.radius / 2
            color: Theme.dangerSoft

            Text {
                id: warning

                anchors.fill: parent
                anchors.margins: Theme.gap
                text: skin.host.microphoneWarning
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.smallSize
                color: Theme.danger
            }
        }

        WaveformView {
            objectName: "recordWaveformView"
            audioProxyName: "recorder/record_proxy"
            // Small from the start, before the view gives its first state.
            minimized: skin.state !== "full" && skin.state !== "compare" && !(skin.state === "progress" && !skin.wasMinimized)
            Layout.fillWidth: true
            Layout.preferredWidth: implicitWidth
            Layout.preferredHeight: implicitHeight
        }

        // The compare panel's own place, so that it comes below the record panel.
        ColumnLayout {
            Layout.fillWidth: true
            visible: skin.state === "compare"
            spacing: 0

            StateContent {
                active: skin.state === "compare"
                content: Component {
                    WaveformView {
                        objectName: "compareWaveformView"
                        audioProxyName: "recorder/model_proxy"
                        Layout.fillWidth: true
                        Layout.preferredWidth: implicitWidth
                        Layout.preferredHeight: implicitHeight
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: skin.state === "progress"
        color: "#E6FFFFFF"
        radius: Theme.radius

        // Nothing under the cover can be used while something is being made.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }

        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - Theme.wide * 2, 360)
            spacing: Theme.gap

            Text {
                objectName: "progressLabel"
                Layout.alignment: Qt.AlignHCenter
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                color: Theme.text
            }

            ProgressBar {
                Layout.fillWidth: true
                from: 0
                to: Math.max(1, skin.host.progressTotal)
                value: skin.host.progressValue
                indeterminate: skin.host.progressIndeterminate
            }
        }
    }
}
