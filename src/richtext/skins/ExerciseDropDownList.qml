pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// A plain drop-down list in exercise text, for pointers: its open button shows a list of the options
// under the gap (over it when the window has no room below), and picking one reports the change.
// Disabled, it keeps its full colour and shows a line in place of its open button.
Item {
    id: root
    objectName: "dropDownList"

    property var model: []
    property int currentIndex: -1
    property alias font: label.font
    property color color: Theme.text
    readonly property bool isOpen: popUp.opened

    signal closed
    // A pick that moved the choice.
    signal changed

    function open() {
        popUp.open();
    }
    function close() {
        popUp.close();
    }

    state: !enabled ? "disabled" : popUp.opened ? "open" : "normal"

    Accessible.role: Accessible.ComboBox
    Accessible.name: label.text

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: Theme.card
        border.color: popUp.opened ? Theme.accent : Theme.mutedText
        radius: 2
    }
    Text {
        id: label
        objectName: "labelDisplay"
        anchors.fill: parent
        anchors.leftMargin: root.state === "disabled" ? 0 : 4
        anchors.rightMargin: root.state === "disabled" ? 0 : openButton.width
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: root.color
        text: root.currentIndex >= 0 && root.currentIndex < root.model.length ? root.model[root.currentIndex] : ""
    }
    Rectangle {
        objectName: "line"
        visible: root.state === "disabled"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: root.color
    }
    ExerciseDropDownListButton {
        id: openButton
        objectName: "openButton"
        visible: root.state !== "disabled"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.min(parent.height + 4, 24)
    }
    // The hand shows that the gap can be opened.
    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        enabled: root.enabled
        onTapped: popUp.opened ? popUp.close() : popUp.open()
    }

    Popup {
        id: popUp
        objectName: "dropDown"
        y: root.height
        width: Math.max(root.width, 120)
        height: Math.min(root.model.length, 6) * rowHeight + 2
        // Never past the window's edges; below the gap when there is room, else above it.
        margins: 0
        padding: 1
        closePolicy: Popup.CloseOnPressOutsideParent | Popup.CloseOnEscape
        onAboutToShow: {
            const top = root.mapToItem(null, 0, 0).y;
            const fitsBelow = top + root.height + height <= root.Window.height;
            y = fitsBelow || top < height ? root.height : -height;
        }
        onClosed: root.closed()

        readonly property real rowHeight: Math.max(label.font.pixelSize + 12, 28)

        background: Rectangle {
            objectName: "border"
            color: Theme.card
            border.color: Theme.mutedText
            radius: 2
            // A soft shadow under the list.
            Rectangle {
                objectName: "dropShadow"
                z: -1
                anchors.fill: parent
                anchors.topMargin: 2
                anchors.leftMargin: 2
                anchors.rightMargin: -2
                anchors.bottomMargin: -3
                radius: 3
                color: Theme.shade
                opacity: 0.3
            }
        }
        ListView {
            id: list
            objectName: "dataGroup"
            anchors.fill: parent
            clip: true
            model: root.model
            boundsBehavior: Flickable.StopAtBounds
            delegate: Rectangle {
                required property var modelData
                required property int index
                objectName: "row" + index
                width: ListView.view.width
                height: popUp.rowHeight
                color: index === root.currentIndex ? Theme.accentSoft : rowTap.pressed ? Theme.ground : Theme.card
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: parent.modelData
                    font: label.font
                    color: root.color
                }
                TapHandler {
                    id: rowTap
                    onTapped: {
                        const moved = parent.index !== root.currentIndex;
                        root.currentIndex = parent.index;
                        popUp.close();
                        if (moved)
                            root.changed();
                    }
                }
            }
        }
    }
}
