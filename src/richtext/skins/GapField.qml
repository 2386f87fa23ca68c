import QtQuick
import QtQuick.Controls.Basic

// The control over a typed gap or a drop target: it takes the gap's room, so it draws no padding.
TextField {
    objectName: "gapField"
    padding: 0
    leftPadding: 2
    rightPadding: 2
    selectByMouse: !readOnly
    Accessible.name: qsTr("Gap")
    background: Rectangle {
        color: "white"
        border.color: parent.activeFocus ? "#d9a21b" : "#8a8478"
        border.width: 1
        radius: 3
    }
}
