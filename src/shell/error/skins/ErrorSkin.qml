import QtQuick
import QtQuick.Layouts
import Vindemar.Ui
import Vindemar.Shell

// The error pop-up's content: the picture beside what went wrong, and the button that closes it.
Item {
    id: skin

    required property ErrorView host

    implicitWidth: 520
    implicitHeight: layout.implicitHeight + 2 * Theme.wide
    state: "disabled"
    states: [
        State {
            name: "disabled"
        },
        State {
            name: "normal"
        }
    ]

    ColumnLayout {
        id: layout

        objectName: "contentGroup"
        anchors.fill: parent
        anchors.margins: Theme.wide
        spacing: 0

        Item {
            Layout.preferredHeight: Theme.gap
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.wide

            Image {
                id: picture

                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 105
                Layout.preferredHeight: 105
                source: "ErrorPicture.svg"
                sourceSize.width: 105
                sourceSize.height: 105
                Accessible.ignored: true

                NumberAnimation on scale  {
                    from: 0.6
                    to: 1
                    duration: 320
                    easing.type: Easing.OutBack
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: Theme.padding

                Text {
                    objectName: "problemLabel"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.smallSize
                    font.weight: Font.DemiBold
                    font.capitalization: Font.AllUppercase
                    color: Theme.danger
                }

                Text {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: skin.host.errorText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                    lineHeight: 1.25
                    color: Theme.text
                }

                ErrorButtonSkin {
                    objectName: "closeButton"
                    Layout.alignment: Qt.AlignRight
                    Layout.topMargin: Theme.gap
                    focus: true
                }
            }
        }
    }
}
