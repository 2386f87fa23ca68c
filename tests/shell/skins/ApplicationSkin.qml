import QtQuick

Item {
    required property QtObject host

    states: [
        State {
            name: "title"
        }
    ]
}
