import QtQuick

// Yes: a tick, in green.
WarningButton {
    symbol: "WarningTick.svg"
    labelColor: "#1F3300"
    overFillTop: "#8CCC29"
    overFillBottom: "#76C400"
    overBorderTop: "#76C400"
    overBorderBottom: "#A1EB2F"
}
