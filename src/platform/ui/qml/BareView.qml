import QtQuick
import Vindemar.Ui

// A view that draws nothing but its opaque background, while it has one.
Rectangle {
    required property View host

    color: host.opaqueBackground.valid ? host.opaqueBackground : "transparent"
}
