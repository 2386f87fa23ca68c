import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vindemar.Ui
import Vindemar.Publication

// Publishing a course: a bar with Cancel, the title and Save, three tabs, and below them the learner
// groups beside the release dates and their calendar, the e-mails, or the texts about the course.
Rectangle {
    id: skin

    required property SettingsView host
    readonly property bool narrow: width < 900
    // Upright, the groups sit above the schedule rather than beside it.
    readonly property bool portrait: width < height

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

    // Says that the last Save did not reach the service; the view shows and hides the text.
    Rectangle {
        id: saveErrorBanner

        anchors.top: bar.bottom
        width: parent.width
        height: saveError.visible ? saveError.implicitHeight + Theme.padding * 2 : 0
        color: Theme.dangerSoft

        Text {
            id: saveError

            objectName: "saveErrorLabel"
            visible: false
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.wide
            anchors.rightMargin: Theme.wide
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            color: Theme.danger
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    TabBar {
        id: tabs

        property var labels: []

        objectName: "tabBar"
        anchors.top: saveErrorBanner.bottom
        anchors.topMargin: Theme.gap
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
        anchors.topMargin: Theme.gap
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.padding

        Card {
            id: groups

            visible: skin.state !== "about"
            width: skin.portrait ? parent.width : skin.narrow ? 270 : 300
            height: skin.portrait ? Math.min(parent.height / 3, 260) : parent.height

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

        // The calendar keeps room for its six weeks and every mark; a short window scrolls the dates and
        // the calendar.
        Flickable {
            id: schedule

            visible: skin.state === "calendar" || skin.state === "normal"
            x: skin.portrait ? 0 : groups.width + Theme.padding
            y: skin.portrait ? groups.height + Theme.padding : 0
            width: parent.width - x
            height: parent.height - y
            contentWidth: width
            contentHeight: Math.max(height, dates.height + Theme.gap + calendar.implicitHeight + 2 * 10)
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Card {
                id: dates

                width: parent.width
                height: datesLayout.implicitHeight + 2 * 12

                GridLayout {
                    id: datesLayout

                    x: Theme.padding
                    y: 12
                    width: parent.width - 2 * Theme.padding
                    columns: 2
                    columnSpacing: Theme.wide
                    rowSpacing: 2

                    // The release column is the wider: its second choice carries the interval field.
                    readonly property real leftWidth: (width - columnSpacing) * 0.58
                    readonly property real rightWidth: width - columnSpacing - leftWidth

                    Heading {
                        Layout.preferredWidth: datesLayout.leftWidth
                        objectName: "startDateLabel"
                    }

                    Heading {
                        Layout.preferredWidth: datesLayout.rightWidth
                        objectName: "endDateLabel"
                    }

                    DateField {
                        Layout.preferredWidth: datesLayout.leftWidth
                        objectName: "startDateField"
                    }

                    RowLayout {
                        Layout.preferredWidth: datesLayout.rightWidth
                        spacing: Theme.gap

                        DateField {
                            objectName: "endDateField"
                            Layout.fillWidth: true
                            Layout.minimumWidth: 120
                        }

                        // A cross beside the field; its text is what it reads out.
                        Button {
                            id: clearEnd

                            objectName: "clearEndDateButton"
                            Layout.preferredWidth: Theme.touch
                            Layout.preferredHeight: Theme.touch
                            opacity: enabled ? 1 : 0.5
                            Accessible.name: text
                            ToolTip.visible: hovered
                            ToolTip.text: text

                            background: Rectangle {
                                radius: width / 2
                                color: clearEnd.down ? Theme.line : clearEnd.hovered ? Theme.ground : Theme.card
                                border.width: 1
                                border.color: Theme.line
                            }

                            contentItem: Item {
                                Repeater {
                                    model: [45, -45]

                                    Rectangle {
                                        required property int modelData

                                        anchors.centerIn: parent
                                        width: 14
                                        height: 2
                                        radius: 1
                                        rotation: modelData
                                        color: Theme.mutedText
                                    }
                                }
                            }
                        }
                    }

                    Item {
                        Layout.preferredWidth: datesLayout.leftWidth
                    }

                    Note {
                        Layout.preferredWidth: datesLayout.rightWidth
                        objectName: "endDateInstruLabel"
                    }

                    Heading {
                        Layout.preferredWidth: datesLayout.leftWidth
                        objectName: "unitIntervalLabel"
                        Layout.topMargin: Theme.gap
                    }

                    Heading {
                        Layout.preferredWidth: datesLayout.rightWidth
                        objectName: "seePastUnitLabel"
                        Layout.topMargin: Theme.gap
                    }

                    Column {
                        Layout.preferredWidth: datesLayout.leftWidth
                        Layout.alignment: Qt.AlignTop

                        Choice {
                            objectName: "allUnitAvaRadioButton"
                        }

                        Flow {
                            width: parent.width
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
                        Layout.preferredWidth: datesLayout.rightWidth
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
                anchors.topMargin: Theme.gap
                anchors.bottom: parent.bottom
                width: parent.width

                Calendar {
                    id: calendar

                    objectName: "calendar"
                    anchors.fill: parent
                    anchors.margins: 10
                    enabled: skin.host.enabled
                }
            }
        }

        Card {
            visible: skin.state === "email"
            x: skin.portrait ? 0 : groups.width + Theme.padding
            y: skin.portrait ? groups.height + Theme.padding : 0
            width: parent.width - x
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
                            Layout.preferredWidth: 100
                            accessibleName: authorLabel.text
                        }

                        Heading {
                            id: emailLabel

                            objectName: "contactEmailLabel"
                            Layout.topMargin: skin.narrow ? Theme.gap : 0
                            Layout.fillWidth: true
                        }

                        Input {
                            objectName: "aboutEmailTextInput"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 100
                            inputMethodHints: Qt.ImhEmailCharactersOnly
                            accessibleName: emailLabel.text
                        }

                        Heading {
                            id: numberLabel

                            objectName: "contactNumberLabel"
                            Layout.topMargin: skin.narrow ? Theme.gap : 0
                            Layout.fillWidth: true
                        }

                        Input {
                            objectName: "aboutContactNumberTextInput"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 100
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
