import QtQuick

// A view's skin that brings buttons for the action bar and shows the view's reference.
Item {
    required property QtObject host
    property list<Item> actionContent: [
        Item {
            property string label: "save"
        }
    ]
    property list<Item> navigationContent: [
        Item {
            property string label: "menu"
        },
        Item {
            property string label: "help"
        }
    ]

    Text {
        text: parent.host.href
    }
}
