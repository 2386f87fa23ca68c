pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Vindemar.Ui

// Shows a day, or that there is none; a tap opens a picker of day, month and year.
Button {
    id: field

    property var date: null
    // The day the picker opens on when the field holds none.
    property var today: new Date()
    property string placeholder: ""
    // The view gives the picker's button labels from the copy.
    property string confirmText: ""
    property string cancelText: ""
    property string accessibleName: ""

    signal committed

    function daysIn(month, year) {
        return new Date(year, month + 1, 0).getDate();
    }

    function open() {
        picker.shown = field.date ? field.date : field.today;
        picker.open();
    }

    implicitHeight: Theme.touch + 4
    implicitWidth: 200
    text: date ? date.toLocaleDateString(Qt.locale("en_GB"), "d MMMM yyyy") : placeholder
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    opacity: enabled ? 1 : 0.5
    Accessible.name: accessibleName
    onClicked: open()

    contentItem: Text {
        text: field.text
        font: field.font
        color: field.date ? Theme.text : Theme.mutedText
        leftPadding: 4
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 8
        color: field.enabled ? Theme.card : Theme.ground
        border.width: picker.visible ? 2 : 1
        border.color: picker.visible ? Theme.accent : Theme.line
    }

    Popup {
        id: picker

        parent: T.Overlay.overlay
        anchors.centerIn: parent
        property date shown

        modal: true
        // The wheels take their places once they are laid out; the day last, as its count follows the month.
        onOpened: {
            years.currentIndex = shown.getFullYear() - years.first;
            months.currentIndex = shown.getMonth();
            dayTumbler.currentIndex = shown.getDate() - 1;
        }
        padding: Theme.wide
        width: 380

        background: Rectangle {
            radius: Theme.radius
            color: Theme.card
            border.width: 1
            border.color: Theme.line
        }

        T.Overlay.modal: Rectangle {
            color: Theme.shade
        }

        contentItem: Column {
            spacing: Theme.padding

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Wheel {
                    id: dayTumbler

                    width: 70
                    model: field.daysIn(months.currentIndex, years.first + years.currentIndex)
                    offset: 1
                }

                Wheel {
                    id: months

                    width: 150
                    model: 12
                    names: Array.from({
                            "length": 12
                        }, (_, month) => Qt.locale("en_GB").standaloneMonthName(month))
                }

                Wheel {
                    id: years

                    readonly property int first: field.today.getFullYear() - 5

                    width: 90
                    model: 16
                    offset: years.first
                }
            }

            Row {
                anchors.right: parent.right
                spacing: Theme.gap

                LinkButton {
                    objectName: field.objectName + "Cancel"
                    text: field.cancelText
                    onClicked: picker.close()
                }

                AccentButton {
                    objectName: field.objectName + "Set"
                    text: field.confirmText
                    onClicked: {
                        const year = years.first + years.currentIndex;
                        const day = Math.min(dayTumbler.currentIndex + 1, field.daysIn(months.currentIndex, year));
                        field.date = new Date(year, months.currentIndex, day, 12);
                        picker.close();
                        field.committed();
                    }
                }
            }
        }
    }

    component Wheel: Tumbler {
        id: wheel

        height: 180
        visibleItemCount: 5
        wrap: false

        delegate: Component {
            Text {
                required property var modelData
                required property int index

                width: wheel.availableWidth
                height: wheel.availableHeight / wheel.visibleItemCount
                text: wheel.names.length > 0 ? wheel.names[modelData] : modelData + wheel.offset
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                font.weight: index === wheel.currentIndex ? Font.DemiBold : Font.Normal
                color: Theme.text
                opacity: 1 - Math.abs(Tumbler.displacement) / 3
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        // What a row shows: the name of its number, or the number moved by the offset.
        property list<string> names
        property int offset: 0

        Rectangle {
            width: parent.width
            height: 1
            y: parent.height / 2 - 18
            color: Theme.line
        }

        Rectangle {
            width: parent.width
            height: 1
            y: parent.height / 2 + 18
            color: Theme.line
        }
    }
}
