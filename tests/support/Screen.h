#pragma once

#include "platform/ui/ItemSearch.h"
#include "tests/support/Sandbox.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace vindemar::test {

/// A window on the screen, whose engine makes skins, and the learner's fingers and keys.
class ScreenDriver {
public:
    ScreenDriver();
    virtual ~ScreenDriver();

    /// Puts an item into the window, filling it.
    void show(QQuickItem& item);
    /// Lets the window lay out and draw, and deferred calls run.
    void settle();
    /// A tap in the middle of an item.
    void tap(QQuickItem* item);
    void typeInto(QQuickItem* item, const QString& text);
    /// Drags a slider's knob to that share of its length.
    void dragKnob(QQuickItem* slider, double share);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// The item of that name, anywhere in the window; fails the test when there is none.
    QQuickItem* find(const QString& objectName) const;
    /// The item of that name that is shown now, if there is one.
    QQuickItem* shown(const QString& objectName) const;

    QQmlEngine engine;
    QQuickWindow window;
};

/// How many distinct colours an area of the window shows: a video or a page gives many, a blank area one.
int coloursIn(QQuickWindow& window, const QRectF& area);

/// The scroller that an item moves in: the nearest flickable above it, or none.
QQuickItem* scrollerAround(QQuickItem* item);

enum class EmptyTexts { Skipped, Kept };

/// The texts that the items under the root, the root included, show now, in the order they are drawn. An
/// empty text that is kept stands for a shown item that says nothing.
QStringList textsShownIn(const QQuickItem* root, EmptyTexts empty = EmptyTexts::Skipped);

/// A sandbox with a window.
class Screen : public Sandbox, public ScreenDriver {};

} // namespace vindemar::test
