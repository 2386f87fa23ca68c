import QtQuick
import Vindemar.Ui

// Dims what lies under a modal pop-up.
Rectangle {
    required property ModalShade host

    color: Theme.shade
}
