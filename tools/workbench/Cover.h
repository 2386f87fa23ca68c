#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

namespace vindemar::workbench {

/// Lays a screen over the whole of a window, in front of the player, for as long as it lives.
///
/// The player goes on beneath, out of sight; what the screen covers is kept from the pointer and the
/// keyboard, so that neither reaches a button that the learner cannot see. Pop-ups stay above it all.
class Cover {
public:
    Cover(QQuickItem& screen, QQuickWindow& window);
    ~Cover();
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;

private:
    QQuickItem& m_screen;
    QList<QPointer<QQuickItem>> m_covered;
};

} // namespace vindemar::workbench
