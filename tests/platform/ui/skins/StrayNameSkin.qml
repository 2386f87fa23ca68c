import QtQuick

Item {
    required property QtObject host

    Text {
        objectName: "caption"
    }
    Text {
        objectName: "subtitle"
    }
}
