import QtQuick
import QtQuick.Layouts
import Vindemar.Ui

// The bar of the exercise bench: what the screens around an exercise would offer.
Rectangle {
    color: Theme.ground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch + 2 * Theme.gap
            color: Theme.card

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.padding
                anchors.rightMargin: Theme.padding
                spacing: Theme.gap

                Text {
                    objectName: "benchTitle"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 140
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                    font.bold: true
                    color: Theme.text
                }
                BenchButton {
                    objectName: "previousButton"
                    text: qsTr("Previous")
                    primary: false
                }
                BenchButton {
                    objectName: "nextButton"
                    text: qsTr("Next")
                    primary: false
                }
                BenchButton {
                    objectName: "restartButton"
                    text: qsTr("Restart")
                    primary: false
                }
                BenchButton {
                    objectName: "printButton"
                    text: qsTr("Print")
                    primary: false
                }
                BenchButton {
                    objectName: "markButton"
                    text: qsTr("Mark")
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.line
            }
        }

        Item {
            objectName: "benchContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    // In a narrow window the buttons give up room before the title does.
    component BenchButton: AccentButton {
        Layout.fillWidth: true
        Layout.minimumWidth: Theme.touch * 2
        Layout.maximumWidth: implicitWidth
    }
}
