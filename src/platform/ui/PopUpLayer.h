#pragma once

#include "platform/ui/Skinnable.h"

#include <QPointer>
#include <QQuickItem>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQuickWindow;

namespace vindemar {

/// The dimmed surface under a modal pop-up: it takes every touch, click, wheel turn and hover so that
/// nothing beneath it can be reached.
class ModalShade : public vindemar::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++; a skin only wears it")

public:
    explicit ModalShade(QQuickItem* parent = nullptr);

protected:
    QUrl skinSource() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
};

/// The layer of a window that holds its pop-ups above everything else, the topmost last.
///
/// A modal pop-up gets a shade under it and keeps the keyboard: Tab and Shift+Tab go round its own
/// controls, focus that leaves it is brought back, and Escape goes nowhere. The layer owns its
/// pop-ups once they are added, and a removed one is destroyed later.
class PopUpLayer : public QQuickItem {
    Q_OBJECT

public:
    /// The layer of the item's window, made the first time it is asked for. Null when the item is in no
    /// window.
    static PopUpLayer* of(const QQuickItem* item);
    static PopUpLayer* of(QQuickWindow* window);
    /// The layer of the application's window: the one set, or else the first Quick window shown.
    static PopUpLayer* forApplication();
    static void setApplicationWindow(QQuickWindow* window);

    void addPopUp(QQuickItem* popUp, bool modal);
    /// Places it in the middle of the layer, and keeps it there while the window is resized and the
    /// pop-up has not been moved.
    void centrePopUp(QQuickItem* popUp);
    /// Takes it and its shade off the display, and destroys it later.
    void removePopUp(QQuickItem* popUp);
    /// Stops keeping it centred; a window that the learner moves says so.
    void forgetCentring(QQuickItem* popUp);

    /// The pop-ups, bottom first; shades are not among them.
    QList<QQuickItem*> popUps() const;
    bool isTopmost(const QQuickItem* popUp) const;
    bool hasModalPopUp() const { return topmostModal() != nullptr; }

signals:
    /// A pop-up was added or removed, so which one is on top may have changed.
    void popUpsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct Entry {
        QPointer<QQuickItem> popUp;
        QPointer<ModalShade> shade;
        bool isModal = false;
        bool isCentred = false;
        /// What had the keyboard before a modal pop-up took it. Any item of the window can, the web
        /// engine's among them, whose classes carry no run-time type information; so it is held and
        /// given the focus back as an object, through its meta-object, and never called as an item.
        QPointer<QObject> focusBefore;
        /// Sized by its content, and so no larger than the window leaves room for.
        bool isWidthByContent = false;
        bool isHeightByContent = false;
    };

    explicit PopUpLayer(QQuickWindow* window);

    Entry* entryOf(const QQuickItem* popUp);
    QQuickItem* topmostModal() const;
    /// The controls inside a pop-up that Tab reaches, in Tab order.
    static QList<QQuickItem*> tabStops(QQuickItem* popUp);
    void focusInto(QQuickItem* popUp, bool forward = true);
    void keepFocusInModal();
    void place(const Entry& entry);
    void fit(const Entry& entry) const;
    void forgetGone();

    /// Held as a plain window, which it still is while it is being destroyed.
    QPointer<QWindow> m_window;
    QQuickWindow* quickWindow() const;
    std::vector<Entry> m_entries;
};

} // namespace vindemar
