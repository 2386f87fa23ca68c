import QtQuick
import Vindemar.Ui
import Vindemar.Exercise

// A reminder: one line of text, set in from the left.
Item {
    id: skin

    required property FeedbackPanel host

    implicitWidth: Math.min(480, label.implicitWidth) + 20 + 50
    implicitHeight: label.implicitHeight + 40

    Text {
        id: label

        objectName: "reminderText"
        anchors.fill: parent
        anchors.topMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 20
        anchors.leftMargin: 50
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        color: Theme.text
    }
}
