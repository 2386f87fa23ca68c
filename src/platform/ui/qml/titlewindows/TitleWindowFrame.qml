import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// What both frames of a titled window draw: a shadow, a white card, a title area that moves the window,
// the close button, the content and, in the control-bar states, a bar under it. The window works out
// the insets and radii; the frame only shows them.
Item {
    id: frame

    required property QtObject host
    property int minimumWidth: 280
    property int minimumHeight: 155
    /// Whether the title area shows when the window has no title.
    property bool keepsTitleArea: true
    readonly property bool withControls: state.endsWith("WithControlBar")
    readonly property bool isInactive: state.startsWith("inactive")
    readonly property bool showsTitle: keepsTitleArea || host.title !== ""
    readonly property real inset: host.frameInset
    property real shadowOpacity: 0.16
    property real shadowDistance: 4
    readonly property int titleHeight: showsTitle ? 56 : 0
    readonly property int barHeight: withControls ? 64 : 0

    implicitWidth: Math.max(minimumWidth, contentGroup.implicitWidth + 2 * inset)
    implicitHeight: Math.max(minimumHeight, Math.max(titleHeight, closeButton.visible ? 50 : 0) + contentGroup.implicitHeight + barHeight + 2 * inset)
    state: "normal"
    Accessible.role: Accessible.Dialog
    Accessible.name: host.title
    states: [
        State {
            name: "normal"
        },
        State {
            name: "inactive"

            PropertyChanges {
                target: frame
                shadowOpacity: 0.22
                shadowDistance: 7
            }
        },
        State {
            name: "disabled"

            PropertyChanges {
                target: frame
                opacity: 0.5
            }
        },
        State {
            name: "normalWithControlBar"
        },
        State {
            name: "inactiveWithControlBar"

            PropertyChanges {
                target: frame
                shadowOpacity: 0.22
                shadowDistance: 7
            }
        },
        State {
            name: "disabledWithControlBar"

            PropertyChanges {
                target: frame
                opacity: 0.5
            }
        }
    ]

    // Faded, the frame is drawn first and then blended as one sheet, so that neither the shadow nor the
    // card shows through what lies over it. The sheet reaches down to the shadow's edge.
    Item {
        objectName: "sheet"
        width: frame.width
        height: frame.height + Math.max(0, frame.shadowDistance)
        layer.enabled: frame.opacity < 1 || frame.host.opacity < 1

        CornerRect {
            objectName: "dropShadow"
            x: 0
            y: frame.shadowDistance
            width: frame.width
            height: frame.height
            visible: frame.host.dropShadowShown
            color: Theme.text
            opacity: frame.shadowOpacity
            topRadius: frame.host.topRadius
            bottomRadius: frame.host.bottomRadius
        }

        Item {
            width: frame.width
            height: frame.height

            CornerRect {
                id: background

                objectName: "background"
                anchors.fill: parent
                anchors.margins: frame.inset
                color: Theme.card
                topRadius: frame.host.topRadius
                bottomRadius: frame.host.bottomRadius
            }

            CornerRect {
                objectName: "border"
                anchors.fill: parent
                visible: false
                color: "transparent"
                topRadius: frame.host.topRadius
                bottomRadius: frame.host.bottomRadius

                Rectangle {
                    objectName: "borderStroke"
                    anchors.fill: parent
                    color: "transparent"
                    radius: frame.host.topRadius
                    border.width: 1
                    border.color: frame.host.borderStrokeColor.valid ? frame.host.borderStrokeColor : Theme.line
                    opacity: frame.host.borderStrokeAlpha
                }
            }

            Item {
                id: contents

                objectName: "contents"
                anchors.fill: parent
                anchors.margins: frame.inset

                Item {
                    id: topGroup

                    objectName: "topGroup"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: frame.titleHeight

                    CornerRect {
                        objectName: "tbFill"
                        anchors.fill: parent
                        visible: frame.showsTitle
                        topRadius: topMaskRect.topRadius
                        bottomRadius: 0
                        color: frame.host.styles.popUpBarColor !== undefined ? frame.host.styles.popUpBarColor : Theme.accentSoft
                        opacity: frame.host.styles.popUpBarAlpha !== undefined ? frame.host.styles.popUpBarAlpha : 1
                    }

                    MouseArea {
                        objectName: "moveArea"
                        anchors.fill: parent
                        cursorShape: Qt.SizeAllCursor
                    }

                    Label {
                        objectName: "titleDisplay"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.rightMargin: closeButton.visible ? closeButton.width + Theme.gap : Theme.wide
                        anchors.leftMargin: Theme.wide
                        anchors.verticalCenter: parent.verticalCenter
                        visible: frame.showsTitle
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodySize + 2
                        font.weight: Font.DemiBold
                        color: frame.host.styles.popUpBarTextColor !== undefined ? frame.host.styles.popUpBarTextColor : Theme.text
                    }
                }

                Item {
                    id: contentGroup

                    objectName: "contentGroup"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: topGroup.bottom
                    anchors.topMargin: frame.showsTitle || !closeButton.visible ? 0 : closeButton.height
                    anchors.bottom: bottomGroup.top
                    implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
                    implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
                }

                // The control bar exists only in the states that have one.
                Loader {
                    id: bottomGroup

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: frame.barHeight
                    active: frame.withControls

                    sourceComponent: Item {
                        objectName: "bottomGroup"

                        CornerRect {
                            anchors.fill: parent
                            topRadius: 0
                            bottomRadius: frame.host.bottomMaskRadius
                            color: Theme.ground
                        }

                        Item {
                            objectName: "controlBarGroup"
                            anchors.fill: parent
                            anchors.margins: Theme.gap
                        }
                    }
                }

                TitleWindowCloseSkin {
                    id: closeButton

                    objectName: "closeButton"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: Math.max(0, (frame.titleHeight - height) / 2)
                    anchors.rightMargin: Theme.gap
                    z: 1
                }
            }

            // The masks give the title area and the control bar their corners.
            Item {
                objectName: "topGroupMask"
                x: frame.inset
                y: frame.inset
                width: contents.width
                height: frame.titleHeight
                visible: false

                CornerRect {
                    id: topMaskRect

                    objectName: "topMaskRect"
                    anchors.fill: parent
                    topRadius: frame.host.topRadius
                    bottomRadius: 0
                }
            }

            Loader {
                x: frame.inset
                y: frame.height - frame.inset - height
                width: contents.width
                height: frame.barHeight
                active: frame.withControls

                sourceComponent: Item {
                    objectName: "bottomGroupMask"
                    visible: false

                    CornerRect {
                        objectName: "bottomMaskRect"
                        anchors.fill: parent
                        topRadius: frame.host.topRadius
                        bottomRadius: frame.host.bottomMaskRadius
                    }
                }
            }
        }
    }
}
