import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui
import Vindemar.Course

// A course builder's course screen: the unit list with a delete control on each row, and the builder's
// buttons.
Item {
    id: skin

    required property QtObject host

    state: "uniteditor"
    states: [
        State {
            name: "uniteditor"
        },
        State {
            name: "unitplayer"
        }
    ]

    Column {
        Button {
            objectName: "addUnitButton"
        }

        Button {
            objectName: "unitCopyButton"
        }

        PublishButton {
            objectName: "publishSettingsButton"
            width: 200
            height: 44
        }

        Button {
            objectName: "publishCourseButton"
            checkable: true
        }

        Rectangle {
            objectName: "publishSelectionGroup"
            width: 300
            height: 100
            opacity: 0

            PublishButton {
                objectName: "oneClickPublishButton"
                width: 200
                height: 44
            }
        }

        ListView {
            id: list

            property bool dragEnabled: false

            signal rowRequest(string kind, int row)
            signal rowMoved(int from, int to)

            objectName: "unitList"
            width: 300
            height: 300
            currentIndex: -1

            delegate: Button {
                required property int index
                required property var element

                objectName: "deleteUnit" + index
                width: 300
                height: 44
                text: element.attribute("caption")
                onClicked: list.rowRequest("unitDelete", index)
            }
        }
    }
}
