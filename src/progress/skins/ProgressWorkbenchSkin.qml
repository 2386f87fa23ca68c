import QtQuick

// The progress shell with all four of its screens.
ProgressFrame {
    allScreens: true
}
