import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vindemar.Ui
import Vindemar.Publication

// Publishing a course: a bar with Cancel, the title and Save, three tabs, and below them the learner
// groups beside the release dates and their calendar, the e-mails, or the texts about the course.
Rectangle {
    id: skin

    required property QtObject host
    readonly property bool narrow: width < 900

    component Heading: Text {
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        font.weight: Font.DemiBold
        color: Theme.mutedText
        wrapMode: Text.WordWrap
    }

    component Note: Text {
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        color: Theme.mutedText
        wrapMode: Text.WordWrap
    }

    component Input: TextField {
        id: input

        property string accessibleName: ""

        implicitHeight: Theme.touch + 4
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        color: Theme.text
        leftPadding: 14
        rightPadding: 14
        selectByMouse: true
        Accessible.name: accessibleName

        background: Rectangle {
            radius: 8
            color: input.enabled ? Theme.card : Theme.ground
            border.width: input.activeFocus ? 2 : 1
            border.color: input.activeFocus ? Theme.accent : Theme.line
        }
    }

    component Choice: RadioButton {
        id: choice

        autoExclusive: false
        implicitHeight: Theme.touch
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        opacity: enabled ? 1 : 0.5
        spacing: Theme.gap

        indicator: Rectangle {
            x: choice.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            radius: 11
            color: Theme.card
            border.width: choice.checked ? 2 : 1
            border.color: choice.checked ? Theme.accentPressed : Theme.line

            Rectangle {
                anchors.centerIn: parent
                width: 12
                height: 12
                radius: 6
                color: Theme.accent
                visible: choice.checked
            }
        }

        contentItem: Text {
            leftPadding: choice.indicator.width + choice.spacing
            text: choice.text
            font: choice.font
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
        }
    }

    color: Theme.ground
    states: [
        State {
            name: "calendar"
        },
        State {
            name: "email"
        },
        State {
            name: "about"
        },
        State {
            name: "normal"
        },
        State {
            name: "disabled"
        }
    ]

    Item {
        objectName: "contentGroup"
        anchors.fill: parent
    }

    Rectangle {
        id: bar

        width: parent.width
        height: Theme.touch + Theme.padding * 2
        color: Theme.card

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.line
        }

        LinkButton {
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            objectName: "courseSettingsLabel"
            anchors.centerIn: parent
            width: parent.width - 2 * 260
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSize
            font.weight: Font.DemiBold
            color: Theme.text
            elide: Text.ElideRight
        }

        AccentButton {
            objectName: "saveButton"
            anchors.right: parent.right
            anchors.rightMargin: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    TabBar {
        id: tabs

        property var labels: []

        objectName: "tabBar"
        anchors.top: bar.bottom
        anchors.topMargin: Theme.padding
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        background: Item {
        }

        Repeater {
            model: tabs.labels

            TabButton {
                id: tab

                required property string modelData

                text: modelData
                width: Math.max(150, implicitContentWidth + Theme.wide * 2)
                implicitHeight: Theme.touch
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                font.weight: checked ? Font.DemiBold : Font.Normal

                contentItem: Text {
                    text: tab.text
                    font: tab.font
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                background: Rectangle {
                    radius: height / 2
                    color: tab.checked ? Theme.accent : tab.down ? Theme.line : Theme.card
                    border.width: tab.checked ? 0 : 1
                    border.color: Theme.line

                    Behavior on color  {
                        ColorAnimation {
                            duration: 120
                        }
                    }
                }
            }
        }
    }

    Item {
        id: page

        anchors.top: tabs.bottom
        anchors.topMargin: Theme.padding
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.padding

        Card {
            id: groups

            visible: skin.state !== "about"
            width: skin.narrow ? 250 : 300
            height: parent.height

            Heading {
                id: groupPrompt

                objectName: "selectGroupLabel"
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * Theme.padding
            }

            ListView {
                objectName: "groupTree"
                anchors.top: groupPrompt.bottom
                anchors.topMargin: Theme.gap
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.gap
                clip: true
                spacing: 2

                delegate: GroupRow {
                    width: ListView.view.width
                    tree: ListView.view.model
                }
            }
        }

        Item {
            id: schedule

            visible: skin.state === "calendar" || skin.state === "normal"
            anchors.left: groups.right
            anchors.leftMargin: Theme.padding
            anchors.right: parent.right
            height: parent.height

            Card {
                id: dates

                width: parent.width
                height: datesLayout.implicitHeight + 2 * Theme.padding

                GridLayout {
                    id: datesLayout

                    x: Theme.padding
                    y: Theme.padding
                    width: parent.width - 2 * Theme.padding
                    columns: 2
                    columnSpacing: Theme.wide
                    rowSpacing: 4

                    Heading {
                        objectName: "startDateLabel"
                        Layout.fillWidth: true
                    }

                    Heading {
                        objectName: "endDateLabel"
                        Layout.fillWidth: true
                    }

                    DateField {
                        objectName: "startDateField"
                        Layout.fillWidth: true
                        placeholder: "–"
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.gap

                        DateField {
                            objectName: "endDateField"
                            Layout.fillWidth: true
                            placeholder: "–"
                        }

                        LinkButton {
                            objectName: "clearEndDateButton"
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    Note {
                        objectName: "endDateInstruLabel"
                        Layout.fillWidth: true
                    }

                    Heading {
                        objectName: "unitIntervalLabel"
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.gap
                    }

                    Heading {
                        objectName: "seePastUnitLabel"
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.gap
                    }

                    Column {
                        objectName: "unitIntervalGroup"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop

                        Choice {
                            objectName: "allUnitAvaRadioButton"
                        }

                        Row {
                            spacing: Theme.gap

                            Choice {
                                objectName: "unitSuccessiveRadioButton"
                            }

                            Input {
                                objectName: "unitIntervalTextInput"
                                width: 64
                                maximumLength: 2
                                horizontalAlignment: TextInput.AlignHCenter
                                inputMethodHints: Qt.ImhDigitsOnly
                                accessibleName: qsTr("Days between units")

                                validator: RegularExpressionValidator {
                                    regularExpression: /[0-9]{0,2}/
                                }
                            }
                        }
                    }

                    Column {
                        objectName: "seePastUnitsGroup"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop

                        Choice {
                            objectName: "yesRadioButton"
                        }

                        Choice {
                            objectName: "noRadioButton"
                        }
                    }
                }
            }

            Card {
                anchors.top: dates.bottom
                anchors.topMargin: Theme.padding
                anchors.bottom: parent.bottom
                width: parent.width

                Calendar {
                    objectName: "calendar"
                    anchors.fill: parent
                    anchors.margins: Theme.padding
                    enabled: skin.host.enabled
                }
            }
        }

        Card {
            visible: skin.state === "email"
            anchors.left: groups.right
            anchors.leftMargin: Theme.padding
            anchors.right: parent.right
            height: emails.implicitHeight + 2 * Theme.wide

            Column {
                id: emails

                x: Theme.wide
                y: Theme.wide
                width: parent.width - 2 * Theme.wide
                spacing: Theme.padding

                CheckBox {
                    id: alerts

                    objectName: "sendAlertEmailCheckbox"
                    width: parent.width
                    implicitHeight: Theme.touch
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                    spacing: Theme.gap

                    indicator: Rectangle {
                        x: alerts.leftPadding
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        radius: 6
                        color: alerts.checked ? Theme.accent : Theme.card
                        border.width: alerts.checked ? 0 : 1
                        border.color: Theme.line

                        Text {
                            anchors.centerIn: parent
                            text: "✓"
                            visible: alerts.checked
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodySize
                            font.weight: Font.Bold
                            color: Theme.accentText
                        }
                    }

                    contentItem: Text {
                        leftPadding: alerts.indicator.width + alerts.spacing
                        text: alerts.text
                        font: alerts.font
                        color: Theme.text
                        wrapMode: Text.WordWrap
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.line
                }

                Note {
                    objectName: "welcomeEmailLabel"
                    width: parent.width
                }

                AccentButton {
                    objectName: "welcomeEmailButton"
                    primary: false
                }
            }
        }

        Card {
            visible: skin.state === "about"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 760)
            height: parent.height

            Flickable {
                anchors.fill: parent
                anchors.margins: Theme.wide
                contentHeight: about.implicitHeight
                clip: true

                ColumnLayout {
                    id: about

                    width: parent.width
                    spacing: 4

                    Text {
                        objectName: "forStudentLabel"
                        Layout.fillWidth: true
                        Layout.bottomMargin: Theme.gap
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.titleSize - 4
                        font.weight: Font.DemiBold
                        color: Theme.text
                        wrapMode: Text.WordWrap
                    }

                    Heading {
                        id: nameLabel

                        objectName: "courseNameLabel"
                        Layout.fillWidth: true
                    }

                    Input {
                        objectName: "aboutCourseNameTextInput"
                        Layout.fillWidth: true
                        accessibleName: nameLabel.text
                    }

                    Heading {
                        id: descriptionLabel

                        objectName: "courseDescriptionLabel"
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.gap
                    }

                    TextArea {
                        id: description

                        signal accepted

                        objectName: "aboutCourseDescriptionTextArea"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Theme.touch * 2.5
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodySize
                        color: Theme.text
                        wrapMode: TextEdit.Wrap
                        padding: 12
                        Accessible.name: descriptionLabel.text

                        background: Rectangle {
                            radius: 8
                            color: Theme.card
                            border.width: description.activeFocus ? 2 : 1
                            border.color: description.activeFocus ? Theme.accent : Theme.line
                        }
                    }

                    GridLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.gap
                        columns: skin.narrow ? 1 : 3
                        columnSpacing: Theme.padding
                        rowSpacing: 4
                        flow: GridLayout.TopToBottom
                        rows: skin.narrow ? 6 : 2

                        Heading {
                            id: authorLabel

                            objectName: "authorLabel"
                            Layout.fillWidth: true
                        }

                        Input {
                            objectName: "aboutAuthorTextInput"
                            Layout.fillWidth: true
                            accessibleName: authorLabel.text
                        }

                        Heading {
                            id: emailLabel

                            objectName: "contactEmailLabel"
                            Layout.fillWidth: true
                        }

                        Input {
                            objectName: "aboutEmailTextInput"
                            Layout.fillWidth: true
                            inputMethodHints: Qt.ImhEmailCharactersOnly
                            accessibleName: emailLabel.text
                        }

                        Heading {
                            id: numberLabel

                            objectName: "contactNumberLabel"
                            Layout.fillWidth: true
                        }

                        Input {
                            objectName: "aboutContactNumberTextInput"
                            Layout.fillWidth: true
                            inputMethodHints: Qt.ImhDialableCharactersOnly
                            accessibleName: numberLabel.text
                        }
                    }

                    Heading {
                        id: addressLabel

                        objectName: "directURLLabel"
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.padding
                    }

                    Input {
                        objectName: "directStartURLLabel"
                        Layout.fillWidth: true
                        readOnly: true
                        color: Theme.mutedText
                        accessibleName: addressLabel.text
                    }
                }
            }
        }
    }
}
