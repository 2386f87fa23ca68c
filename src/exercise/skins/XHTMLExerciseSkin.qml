import QtQuick
import QtQuick.Layouts
import Vindemar.Ui
import Vindemar.RichText
import Vindemar.Exercise

// The exercise screen: the header on a card at the top; below it the reading text in a scroller of its
// own, the part that stays put, the body in the main scroller, and a column on the right.
Rectangle {
    id: skin

    required property XHTMLExerciseView host
    property real courseColorDark: 0

    color: Theme.ground
    state: "disabled"
    states: [
        State {
            name: "disabled"
        },
        State {
            name: "normal"
        }
    ]

    Rectangle {
        objectName: "backColour"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 6
        color: Theme.accent
    }

    // Said in place of the areas when the exercise cannot be shown.
    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.padding * 3
        width: Math.min(parent.width - 2 * Theme.padding, 560)
        height: notShownText.implicitHeight + 2 * Theme.padding
        visible: notShownText.text !== ""

        Text {
            id: notShownText

            objectName: "notShownLabel"
            x: Theme.padding
            y: Theme.padding
            width: parent.width - 2 * Theme.padding
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            color: Theme.text
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    ColumnLayout {
        objectName: "contentGroup"
        anchors.fill: parent
        anchors.margins: Theme.padding
        anchors.topMargin: Theme.padding + 6
        spacing: Theme.padding

        Card {
            objectName: "headerGroup"
            Layout.fillWidth: true
            Layout.preferredHeight: headerText.implicitHeight + 2 * Theme.padding
            visible: false

            XHTMLRichText {
                id: headerText

                objectName: "headerRichText"
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * Theme.padding
                height: implicitHeight
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.padding

            Card {
                objectName: "readingTextGroup"
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredWidth: 4
                visible: false

                ExerciseScroller {
                    anchors.fill: parent
                    anchors.margins: Theme.padding

                    XHTMLRichText {
                        objectName: "readingTextRichText"
                        width: parent.width
                        height: implicitHeight
                    }
                }
            }

            ColumnLayout {
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredWidth: 6
                spacing: Theme.padding

                Card {
                    objectName: "noscrollGroup"
                    Layout.fillWidth: true
                    Layout.preferredHeight: noscrollText.implicitHeight + 2 * Theme.padding
                    visible: false

                    XHTMLRichText {
                        id: noscrollText

                        objectName: "noscrollRichText"
                        x: Theme.padding
                        y: Theme.padding
                        width: parent.width - 2 * Theme.padding
                        height: implicitHeight
                    }
                }

                Card {
                    objectName: "bodyGroup"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: false

                    ExerciseScroller {
                        anchors.fill: parent
                        anchors.margins: Theme.padding

                        XHTMLRichText {
                            objectName: "bodyRichText"
                            width: parent.width
                            height: implicitHeight
                        }
                    }
                }
            }

            Card {
                objectName: "rightNoScrollGroup"
                Layout.fillHeight: true
                Layout.preferredWidth: 260
                visible: false

                XHTMLRichText {
                    objectName: "rightNoScrollRichText"
                    x: Theme.padding
                    y: Theme.padding
                    width: parent.width - 2 * Theme.padding
                    height: implicitHeight
                }
            }
        }
    }
}
