import QtQuick
import QtQuick.Layouts
import Vindemar.Login
import Vindemar.Ui

// The login screen: the player's name beside a card with the two fields.
Rectangle {
    id: skin

    required property LoginView host
    readonly property bool narrow: width < height || width < 900

    color: Theme.ground
    states: [
        State {
            name: "normal"
        },
        State {
            name: "disabled"
        }
    ]

    Image {
        objectName: "brandingImage1"
        visible: false
    }

    Image {
        objectName: "brandingImage2"
        visible: false
    }

    Image {
        objectName: "brandingImage3"
        visible: false
    }

    Image {
        objectName: "brandingImage4"
        visible: false
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: skin.narrow ? Theme.wide : Theme.wide * 2
        columns: skin.narrow ? 1 : 2
        rowSpacing: Theme.wide
        columnSpacing: Theme.wide * 2

        Column {
            Layout.fillWidth: true
            Layout.alignment: skin.narrow ? Qt.AlignHCenter | Qt.AlignBottom : Qt.AlignVCenter
            spacing: Theme.padding

            HoneyGraphic {
                cellColor: Theme.accent
                dropColor: Theme.accentPressed
                width: skin.narrow ? 104 : 156
                height: skin.narrow ? 75 : 112
                x: skin.narrow ? (parent.width - width) / 2 : 0
            }

            Text {
                width: parent.width
                text: "Vindemar"
                font.family: Theme.fontFamily
                font.pixelSize: skin.narrow ? Theme.headlineSize : Theme.headlineSize + 12
                font.weight: Font.Bold
                color: Theme.text
                horizontalAlignment: skin.narrow ? Text.AlignHCenter : Text.AlignLeft
            }

            Text {
                width: parent.width
                text: skin.host.licencee
                visible: text.length > 0
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleSize
                color: Theme.mutedText
                wrapMode: Text.WordWrap
                horizontalAlignment: skin.narrow ? Text.AlignHCenter : Text.AlignLeft
            }
        }

        Card {
            Layout.alignment: skin.narrow ? Qt.AlignHCenter | Qt.AlignTop : Qt.AlignVCenter
            Layout.preferredWidth: Math.min(440, skin.width - Theme.wide * 2)
            Layout.preferredHeight: form.implicitHeight + Theme.wide * 2

            ColumnLayout {
                id: form

                anchors.fill: parent
                anchors.margins: Theme.wide
                spacing: Theme.padding

                Field {
                    id: key

                    Layout.fillWidth: true
                    label: skin.host.loginKey_lbl
                    input.objectName: "loginKeyInput"
                    input.inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    input.focus: true
                    KeyNavigation.tab: password.input
                }

                Field {
                    id: password

                    Layout.fillWidth: true
                    label: skin.host.loginPassword_lbl
                    echoMode: TextInput.Password
                    input.objectName: "passwordInput"
                    KeyNavigation.tab: loginButton
                }

                AccentButton {
                    id: loginButton

                    objectName: "loginButton"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gap
                    KeyNavigation.tab: forgot
                }

                LinkButton {
                    id: forgot

                    objectName: "forgotPassword_btn"
                    Layout.alignment: Qt.AlignHCenter
                    text: skin.host.forgotPassword_lbl
                    visible: text.length > 0
                }
            }
        }
    }

    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.padding
        text: skin.host.productVersion
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        color: Theme.mutedText
    }
}
