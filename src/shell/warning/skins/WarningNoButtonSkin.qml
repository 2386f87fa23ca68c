import QtQuick

// No: a cross, in red.
WarningButton {
    symbol: "WarningCross.svg"
    labelColor: "#401011"
    overColor: "#FBE3E4"
}
