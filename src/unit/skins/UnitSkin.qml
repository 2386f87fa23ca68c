import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui
import Vindemar.Unit

// The board of a unit on the pale ground: the widgets on their columns, scrolled by a flick anywhere.
Rectangle {
    id: skin

    required property UnitView host
    // The cards keep a margin of their own inside each widget, so the board's edge takes that into account.
    readonly property real edge: Math.max(Theme.gap, Math.min(Theme.wide, width / 40))

    color: Theme.ground
    states: [
        State {
            name: "normal"
        },
        State {
            name: "disabled"
        }
    ]

    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: board.implicitHeight + skin.edge * 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick

        WidgetList {
            id: board

            objectName: "widgetList"
            x: skin.edge
            y: skin.edge
            width: scroller.width - skin.edge * 2
            height: implicitHeight
            model: skin.host.widgetCollection
        }

        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }
    }
}
