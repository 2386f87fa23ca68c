import QtQuick
import Vindemar.Ui

// Dims what lies under a modal pop-up.
Rectangle {
    required property QtObject host

    color: Theme.shade
}
