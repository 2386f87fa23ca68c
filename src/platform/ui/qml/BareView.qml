import QtQuick

// A view that draws nothing but its opaque background, while it has one.
Rectangle {
    required property QtObject host

    color: host.opaqueBackground.valid ? host.opaqueBackground : "transparent"
}
