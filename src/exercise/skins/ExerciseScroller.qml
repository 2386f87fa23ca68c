import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// A scroller of exercise text: a wheel turns it 32 pixels a step, and the field that takes the focus is
// brought into view.
Flickable {
    id: scroller

    default property alias content: column.data

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    function bringIntoView(item) {
        if (!item || !column.contains(column.mapFromItem(item, 0, 0)))
            return;
        const top = item.mapToItem(column, 0, 0).y;
        const bottom = top + item.height;
        const room = height - bottomMargin;
        if (top - Theme.gap < contentY)
            contentY = Math.max(0, top - Theme.gap);
        else if (bottom + Theme.gap > contentY + room)
            contentY = Math.min(Math.max(0, contentHeight + bottomMargin - height), bottom + Theme.gap - room);
    }

    Column {
        id: column

        width: scroller.width
    }

    Connections {
        function onActiveFocusItemChanged() {
            const item = scroller.Window.activeFocusItem;
            let each = item;
            while (each && each !== scroller)
                each = each.parent;
            if (each === scroller)
                scroller.bringIntoView(item);
        }

        target: scroller.Window.window
    }

    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => {
            const step = event.angleDelta.y > 0 ? -32 : (event.angleDelta.y < 0 ? 32 : 0);
            const bottom = Math.max(0, scroller.contentHeight + scroller.bottomMargin - scroller.height);
            scroller.contentY = Math.min(bottom, Math.max(0, scroller.contentY + step));
        }
    }

    ScrollBar.vertical: ScrollBar {
        policy: scroller.contentHeight > scroller.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
    }
}
