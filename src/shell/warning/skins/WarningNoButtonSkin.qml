import QtQuick

// No: a cross, in red.
WarningButton {
    symbol: "WarningCross.svg"
    labelColor: "#401011"
    overFillBottom: "#E1535A"
}
