import QtQuick

// The player's progress shell: coverage and analysis.
ProgressFrame {
    Component.onCompleted: host.useTabsOfThePlayer()
}
