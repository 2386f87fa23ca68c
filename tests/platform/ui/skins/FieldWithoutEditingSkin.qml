import QtQuick

// A field that can be accepted but never tells when editing ends.
Item {
    required property QtObject host

    Item {
        property string text

        signal accepted

        objectName: "field"
    }
}
