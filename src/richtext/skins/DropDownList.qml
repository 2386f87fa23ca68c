import QtQuick
import QtQuick.Controls.Basic

// The control over a drop-down gap: a tap opens a wheel of every option. A tap on the row already
// chosen closes it, as does a press anywhere outside it, and every close reports the choice.
Item {
    id: root
    objectName: "dropDownList"

    property var model: []
    property int currentIndex: -1
    property alias font: label.font
    property color color: "#2b2a28"
    readonly property bool isOpen: wheel.opened

    signal closed

    function open() {
        wheel.open();
    }
    function close() {
        wheel.close();
    }

    Accessible.role: Accessible.ComboBox
    Accessible.name: label.text

    Rectangle {
        anchors.fill: parent
        color: "white"
        border.color: wheel.opened ? "#d9a21b" : "#8a8478"
        radius: 3
        opacity: root.enabled ? 1 : 0.5
    }
    Text {
        id: label
        objectName: "labelDisplay"
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 14
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: root.color
        text: root.currentIndex >= 0 && root.currentIndex < root.model.length ? root.model[root.currentIndex] : ""
    }
    Text {
        objectName: "openButton"
        visible: root.enabled
        anchors.right: parent.right
        anchors.rightMargin: 3
        anchors.verticalCenter: parent.verticalCenter
        text: "\u25be"
        color: "#8a8478"
    }
    TapHandler {
        enabled: root.enabled
        onTapped: wheel.opened ? wheel.close() : wheel.open()
    }

    Popup {
        id: wheel
        objectName: "dropDown"
        y: root.height
        width: Math.max(root.width, 160)
        height: Math.min(5, Math.max(3, root.model.length)) * 44
        padding: 0
        closePolicy: Popup.CloseOnPressOutsideParent | Popup.CloseOnEscape
        onAboutToShow: tumbler.currentIndex = Math.max(0, root.currentIndex)
        onClosed: root.closed()
        background: Rectangle {
            color: "white"
            border.color: "#d9a21b"
            radius: 6
        }
        Tumbler {
            id: tumbler
            objectName: "spinner"
            anchors.fill: parent
            model: root.model
            visibleItemCount: Math.min(5, Math.max(3, root.model.length | 1))
            wrap: false
            onCurrentIndexChanged: if (wheel.opened)
                root.currentIndex = currentIndex
            delegate: Text {
                required property var modelData
                required property int index
                text: modelData
                font: label.font
                color: root.color
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (tumbler.visibleItemCount / 2)
                TapHandler {
                    onTapped: {
                        if (index === tumbler.currentIndex) {
                            root.currentIndex = index;
                            wheel.close();
                        } else {
                            tumbler.currentIndex = index;
                        }
                    }
                }
            }
        }
    }
}
