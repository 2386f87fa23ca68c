import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// The control over a typed gap or a drop target: it takes the gap's room, so it draws no padding. A
// drag that it would take is shown by a stronger border.
TextField {
    id: field
    objectName: "gapField"

    property bool dragOver: false

    padding: 0
    leftPadding: 2
    rightPadding: 2
    selectByMouse: !readOnly
    Accessible.name: qsTr("Gap")
    background: Rectangle {
        color: field.dragOver ? Theme.accentSoft : Theme.card
        border.color: field.activeFocus || field.dragOver ? Theme.accent : Theme.mutedText
        border.width: field.dragOver ? 2 : 1
        radius: 3
    }
}
