import QtQuick

// One caption for a narrow window and one for a wide one, under one name.
Item {
    required property QtObject host

    Text {
        objectName: "caption"
        visible: parent.width < 400
    }
    Text {
        objectName: "caption"
        visible: parent.width >= 400
    }
}
