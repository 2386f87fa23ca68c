pragma Singleton
import QtQuick

// The one place for the colours, type and spacing of every skin.
QtObject {
    readonly property color ground: "#F5F0E6"
    readonly property color card: "#FFFFFF"
    readonly property color text: "#2E2B27"
    readonly property color mutedText: "#6E675D"
    readonly property color line: "#E4DCCD"
    readonly property color accent: "#E3A52B"
    readonly property color accentPressed: "#C98B14"
    readonly property color accentText: "#2E2B27"
    readonly property color accentSoft: "#FBEBC8"
    readonly property color danger: "#B4403A"
    readonly property color dangerSoft: "#F7DEDB"
    readonly property color success: "#3E7A35"
    readonly property color successSoft: "#DDEFD9"
    readonly property color shade: "#66000000"
    readonly property string fontFamily: "Inter"
    readonly property int smallSize: 13
    readonly property int bodySize: 16
    readonly property int titleSize: 22
    readonly property int headlineSize: 30
    readonly property int touch: 44
    readonly property int gap: 8
    readonly property int padding: 16
    readonly property int wide: 24
    readonly property int radius: 12
}
