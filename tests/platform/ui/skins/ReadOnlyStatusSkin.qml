import QtQuick

// A status whose text the skin fixes, so that the component cannot set it.
Item {
    required property QtObject host

    Item {
        readonly property string text: "Fixed"

        objectName: "status"
    }
}
