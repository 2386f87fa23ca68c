import QtQuick

// Yes: a tick, in green.
WarningButton {
    symbol: "WarningTick.svg"
    labelColor: "#1F3300"
    overColor: "#EAF6D6"
}
