#pragma once

#include <QPointer>
#include <QQuickItem>

#include <optional>

namespace vindemar {

/// Keeps a scroller from flicking while a finger drags something out of it, and then gives it back the
/// freedom it had.
class ScrollerHold {
public:
    /// The nearest scroller that holds the item; null when there is none.
    static QQuickItem* around(QQuickItem* item);

    /// Stops the scroller flicking. Holding again keeps what it had before the first hold.
    void hold(QQuickItem* scroller);
    /// Gives the held scroller back its own freedom, if it is still there.
    void release();

private:
    QPointer<QQuickItem> m_scroller;
    std::optional<bool> m_wasInteractive;
};

} // namespace vindemar
