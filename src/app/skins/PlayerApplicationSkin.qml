pragma ComponentBehavior: Bound
import QtQuick
import Vindemar.Ui
import Vindemar.Course
import Vindemar.Login
import Vindemar.Shell
import Vindemar.Player

// The whole screen: each state of the application puts its screen into the body.
Rectangle {
    id: skin

    required property VindemarPlayerDeck host

    color: Theme.ground
    state: "disabled"
    states: [
        State {
            name: "disabled"
        },
        State {
            name: "normal"
        },
        State {
            name: "loading"
        },
        State {
            name: "login"
        },
        State {
            name: "title"
        },
        State {
            name: "credits"
        },
        State {
            name: "nonetwork"
        }
    ]

    Item {
        id: bodyGroup

        anchors.fill: parent

        StateContent {
            active: skin.state === "loading"

            Item {
                Spinner {
                    objectName: "startUpSpinner"
                    anchors.centerIn: parent
                    running: skin.host.startUpProblem.length === 0
                }

                Card {
                    anchors.centerIn: parent
                    visible: skin.host.startUpProblem.length > 0
                    width: Math.min(480, parent.width - Theme.wide * 2)
                    height: problemColumn.implicitHeight + Theme.wide * 2

                    Column {
                        id: problemColumn

                        anchors.fill: parent
                        anchors.margins: Theme.wide
                        spacing: Theme.wide

                        Text {
                            objectName: "startUpProblem"
                            width: parent.width
                            text: skin.host.startUpProblem
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignHCenter
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodySize
                            color: Theme.text
                            Accessible.role: Accessible.AlertMessage
                        }

                        AccentButton {
                            objectName: "startUpRetryButton"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(parent.width, 280)
                            focus: visible
                        }
                    }
                }
            }
        }

        StateContent {
            active: skin.state === "login"

            LoginView {
                objectName: "loginView"
            }
        }

        StateContent {
            active: skin.state === "title"

            TitleView {
                objectName: "titleView"
            }
        }

        StateContent {
            active: skin.state === "credits"

            CreditsView {
                objectName: "creditsView"
            }
        }

        StateContent {
            active: skin.state === "nonetwork"

            NoNetworkView {
                objectName: "noNetworkView"
            }
        }
    }
}
