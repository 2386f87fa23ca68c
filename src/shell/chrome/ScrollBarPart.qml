import QtQuick

// A drawn part of a scroll bar. It shows the bar's pointer as "over" and "down", which change nothing
// of its own look; a part whose bar is disabled is "disabled".
Item {
    /// The scroll bar that the part belongs to.
    property Item host
    readonly property bool isDown: host?.pressed === true
    readonly property bool isOver: host?.hovered === true

    state: !enabled ? "disabled" : isDown ? "down" : isOver ? "over" : "up"
    states: [
        State {
            name: "up"
        },
        State {
            name: "over"
        },
        State {
            name: "down"
        },
        State {
            name: "disabled"
        }
    ]
}
