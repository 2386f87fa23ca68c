import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui
import Vindemar.Unit

// What every widget skin shares: a white card with a soft shadow, the chrome at its head, then the
// kind's content.
Item {
    id: frame

    required property AbstractWidget host
    property url icon
    property real minimumHeight: 80
    // The height of the content below the chrome.
    property real contentHeight: 0
    // The widget text, which the editing states switch.
    property Item textPart
    // The picture, document and clip skins show upload progress under the chrome while editing.
    property bool showsUploads: false
    // The tablet's exercise skin keeps its chrome and text in reading mode in every state.
    property bool editingShown: true
    readonly property real inset: Theme.padding
    readonly property real contentWidth: card.width - inset * 2
    readonly property real margin: Theme.gap
    default property alias content: body.data

    implicitHeight: Math.max(minimumHeight, margin * 2 + chrome.implicitHeight + contentHeight + inset * 1.5)

    states: [
        State {
            name: "normal"
        },
        State {
            name: "editing_normal"

            PropertyChanges {
                target: chrome
                editing: frame.editingShown
            }

            PropertyChanges {
                target: frame.textPart
                editing: frame.editingShown
            }
        },
        State {
            name: "editing_selected"

            PropertyChanges {
                target: chrome
                editing: frame.editingShown
                selected: frame.editingShown
            }

            PropertyChanges {
                target: frame.textPart
                editing: frame.editingShown
            }
        },
        State {
            name: "dragging"
        }
    ]

    // Two soft layers under the card stand for its shadow.
    Rectangle {
        x: card.x - 1
        y: card.y + 3
        width: card.width + 2
        height: card.height + 2
        radius: Theme.radius + 2
        color: "#0D2E2B27"
    }

    Rectangle {
        x: card.x
        y: card.y + 1
        width: card.width
        height: card.height
        radius: Theme.radius
        color: "#122E2B27"
    }

    Rectangle {
        id: card

        anchors.fill: parent
        anchors.margins: frame.margin
        radius: Theme.radius
        color: Theme.card
        border.width: frame.state === "dragging" || chrome.selected ? 2 : 1
        border.color: frame.state === "dragging" || chrome.selected ? Theme.accent : Theme.line

        WidgetChrome {
            id: chrome

            objectName: "widgetChrome"
            x: frame.inset
            width: parent.width - frame.inset * 2
            height: implicitHeight
            icon: frame.icon
            caption: frame.host.caption
        }

        // Hidden by the widget until an upload starts.
        Item {
            x: frame.inset
            y: chrome.height - 3
            width: frame.contentWidth
            height: 3

            // Made in the editing states only, and gone with them. The loader gives the bar its room,
            // since a bound component that a loader makes may name no id around it.
            Loader {
                anchors.fill: parent
                active: frame.showsUploads && frame.editingShown && frame.state.startsWith("editing")

                sourceComponent: ProgressBar {
                    id: upload

                    objectName: "progressRange"
                    from: 0
                    to: 100

                    background: Rectangle {
                        radius: 1.5
                        color: Theme.line
                    }

                    contentItem: Rectangle {
                        width: upload.visualPosition * upload.width
                        height: 3
                        radius: 1.5
                        color: Theme.accent
                    }
                }
            }
        }

        Item {
            id: body

            x: frame.inset
            y: chrome.height + frame.inset * 0.75
            width: frame.contentWidth
            height: frame.contentHeight
        }
    }
}
