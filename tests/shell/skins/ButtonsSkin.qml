import QtQuick

// A view's skin that brings buttons for the action bar and shows the view's reference.
Item {
    required property QtObject host
    property list<Item> actionContent: [
        Item {
            objectName: "save"
        }
    ]
    property list<Item> navigationContent: [
        Item {
            objectName: "menu"
        },
        Item {
            objectName: "help"
        }
    ]

    Text {
        objectName: "address"
        text: parent.host.href
    }
}
