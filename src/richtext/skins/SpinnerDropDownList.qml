pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// The touch drop-down over a drop-down gap: a tap opens a wheel with a row for every option, its band on
// the option chosen, or on the first when none is. The wheel chooses the row its band comes to, or shows
// when it closes. A tap on the row already chosen closes it, as does a press anywhere outside it, and
// every close reports the choice. It opens below the gap, or above it when the window has no room below.
Item {
    id: root
    objectName: "dropDownList"

    property var model: []
    property int currentIndex: -1
    property alias font: label.font
    property color color: Theme.text
    readonly property bool isOpen: wheel.opened

    signal closed
    // Every close once an option is chosen, whether the choice moved or not.
    signal changed

    function open() {
        wheel.open();
    }
    function close() {
        wheel.close();
    }

    state: !enabled ? "disabled" : wheel.opened ? "open" : "normal"
    // "normal", "open" or "disabled"; disabled, the whole control is dimmed and shows a line in place
    // of its open button.
    opacity: state === "disabled" ? 0.5 : 1

    Accessible.role: Accessible.ComboBox
    Accessible.name: label.text

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: Theme.card
        border.color: wheel.opened ? Theme.accent : Theme.mutedText
        radius: 3
    }
    Text {
        id: label
        objectName: "labelDisplay"
        anchors.fill: parent
        anchors.leftMargin: root.state === "disabled" ? 0 : 4
        anchors.rightMargin: root.state === "disabled" ? 0 : 14
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: root.color
        text: root.currentIndex >= 0 && root.currentIndex < root.model.length ? root.model[root.currentIndex] : ""
    }
    // The gap's line, while the choice cannot be changed.
    Rectangle {
        objectName: "line"
        visible: root.state === "disabled"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: root.color
    }
    Text {
        objectName: "openButton"
        visible: root.state !== "disabled"
        anchors.right: parent.right
        anchors.rightMargin: 3
        anchors.verticalCenter: parent.verticalCenter
        text: "\u25be"
        color: Theme.mutedText
    }
    // The hand shows that the gap can be opened.
    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        enabled: root.enabled
        onTapped: wheel.opened ? wheel.close() : wheel.open()
    }

    Popup {
        id: wheel
        objectName: "dropDown"

        // A row for every option, as many as the window has room for; a longer list flicks.
        readonly property int rows: Math.max(1, Math.min(root.model.length, Math.floor((root.Window.height - 2) / Theme.touch)))

        y: root.height
        width: Math.max(root.width, 160)
        height: rows * Theme.touch + 2
        // Never past the window's edges; below the gap when there is room, else above it.
        margins: 0
        padding: 1
        closePolicy: Popup.CloseOnPressOutsideParent | Popup.CloseOnEscape
        onAboutToShow: {
            tumbler.currentIndex = Math.max(0, root.currentIndex);
            tumbler.positionViewAtIndex(tumbler.currentIndex, ListView.Contain);
            const top = root.mapToItem(null, 0, 0).y;
            const fitsBelow = top + root.height + height <= root.Window.height;
            y = fitsBelow || top < height ? root.height : -height;
        }
        // The band shows the choice: closed without a move, the wheel takes the row it showed.
        onClosed: {
            if (root.currentIndex < 0 && root.model.length > 0)
                root.currentIndex = tumbler.currentIndex;
            root.closed();
            if (root.currentIndex >= 0)
                root.changed();
        }
        background: Rectangle {
            color: Theme.card
            border.color: Theme.accent
            radius: 6
        }
        ListView {
            id: tumbler
            objectName: "spinner"
            anchors.fill: parent
            clip: true
            model: root.model
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            // The band glides to the row that the wheel comes to.
            highlightFollowsCurrentItem: true
            highlightMoveDuration: 150
            highlight: Rectangle {
                x: 3
                width: ListView.view ? ListView.view.width - 6 : 0
                radius: 4
                color: Theme.accentSoft
            }
            onCurrentIndexChanged: if (wheel.opened)
                root.currentIndex = currentIndex
            delegate: Text {
                id: row
                required property var modelData
                required property int index
                objectName: "row" + index
                width: ListView.view.width
                height: Theme.touch
                text: modelData
                font: label.font
                color: root.color
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                TapHandler {
                    onTapped: {
                        if (row.index === tumbler.currentIndex) {
                            root.currentIndex = row.index;
                            wheel.close();
                        } else {
                            tumbler.currentIndex = row.index;
                        }
                    }
                }
            }
        }
    }
}
