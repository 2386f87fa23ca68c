import QtQuick
import Vindemar.Ui

// An action bar above the area in which the navigator shows its views.
Rectangle {
    required property ViewNavigator host

    color: Theme.ground

    ActionBar {
        id: actionBar

        objectName: "actionBar"
        width: parent.width
        height: implicitHeight
        z: 1
    }

    Item {
        objectName: "contentGroup"
        y: actionBar.height
        width: parent.width
        height: parent.height - actionBar.height
    }
}
