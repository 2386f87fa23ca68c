/*
 * Sends random mouse, touch and key input to a window, and finds the button that would close the
 * top pop-up. All choices come from one generator, so the same seed repeats the same input as long
 * as the window keeps its size and the calls keep their order. Each act() draws a kind of input
 * first and then whatever that kind needs.
 */
#include "tests/support/Monkey.h"

#include "platform/ui/PopUpLayer.h"

#include <QPointingDevice>
#include <QTest>

namespace vindemar::test {

namespace {

/// The first shown and enabled item whose name ends in `suffix`.
QQuickItem* buttonIn(QQuickItem* item, const QString& suffix)
{
    // A hidden or disabled item rules out everything inside it as well, so the search does not go
    // further down.
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    if (item->objectName().endsWith(suffix))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = buttonIn(child, suffix))
            return found;
    }
    return nullptr;
}

} // namespace

// A variable that is set wins over the default, and one that does not hold a number reads as 0.
Monkey::Run Monkey::fromEnvironment(int defaultEvents)
{
    return {
        .seed = qEnvironmentVariableIsSet("VINDEMAR_MONKEY_SEED")
                    ? unsigned(qEnvironmentVariableIntValue("VINDEMAR_MONKEY_SEED"))
                    : 1,
        .events = qEnvironmentVariableIsSet("VINDEMAR_MONKEY_EVENTS")
                      ? qEnvironmentVariableIntValue("VINDEMAR_MONKEY_EVENTS")
                      : defaultEvents,
    };
}

Monkey::Monkey(QQuickWindow& window, unsigned seed)
    : m_window(window)
    , m_random(seed)
    , m_touchScreen(QTest::createTouchDevice())
{
}

QPoint Monkey::anywhere()
{
    // Drawn in a fixed order, so that a seed replays the same run whatever the compiler.
    const int x = int(m_random() % m_window.width());
    // The remainder keeps the point inside the window, from 0 to one less than its size, so the
    // window must have a width and a height by now.
    const int y = int(m_random() % m_window.height());
    return {x, y};
}

void Monkey::touchDrag(QPoint from, QPoint to)
{
    // Each sequence is a temporary that sends its event when the statement ends, so press, moves
    // and release arrive one after another.
    QTest::touchEvent(&m_window, m_touchScreen).press(0, from, &m_window);
    for (int step = 1; step <= 4; ++step)
        QTest::touchEvent(&m_window, m_touchScreen).move(0, from + (to - from) * step / 4, &m_window);
    QTest::touchEvent(&m_window, m_touchScreen).release(0, to, &m_window);
}

void Monkey::mouseDrag(QPoint from, QPoint to)
{
    QTest::mousePress(&m_window, Qt::LeftButton, Qt::NoModifier, from);
    // Four even steps, the last one at the target: a drag from 0 to 100 passes 25, 50, 75 and 100.
    // Each move waits 16 milliseconds first.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(&m_window, from + (to - from) * step / 4, 16);
    QTest::mouseRelease(&m_window, Qt::LeftButton, Qt::NoModifier, to);
}

void Monkey::act()
{
    static const Qt::Key keys[] = {Qt::Key_Tab,   Qt::Key_Backtab,   Qt::Key_Return, Qt::Key_Escape,
                                   Qt::Key_Space, Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Up,
                                   Qt::Key_Down,  Qt::Key_Backspace, Qt::Key_A,      Qt::Key_Z};
    // Out of eight numbers, three give a click, and one each a touch tap, a mouse drag, a touch
    // drag, a key and a double click.
    switch (m_random() % 8) {
    case 0:
    case 1:
    case 2:
        QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, anywhere());
        break;
    case 3: {
        const QPoint at = anywhere();
        QTest::touchEvent(&m_window, m_touchScreen).press(0, at, &m_window);
        QTest::touchEvent(&m_window, m_touchScreen).release(0, at, &m_window);
        break;
    }
    case 4: {
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // not fixed and a seed could then swap the two ends.
        const QPoint from = anywhere();
        mouseDrag(from, anywhere());
        break;
    }
    case 5: {
        const QPoint from = anywhere();
        touchDrag(from, anywhere());
        break;
    }
    case 6: {
        const Qt::Key key = keys[m_random() % std::size(keys)];
        // One key in four is pressed with Shift.
        QTest::keyClick(&m_window, key, m_random() % 4 == 0 ? Qt::ShiftModifier : Qt::NoModifier);
        break;
    }
    default:
        QTest::mouseDClick(&m_window, Qt::LeftButton, Qt::NoModifier, anywhere());
        break;
    }
}

bool Monkey::isShowingPopUp() const
{
    // There may be no layer for the window, which counts as showing no pop-up.
    PopUpLayer* layer = PopUpLayer::of(&m_window);
    return layer && !layer->popUps().isEmpty();
}

QQuickItem* Monkey::buttonOfTopPopUp() const
{
    PopUpLayer* layer = PopUpLayer::of(&m_window);
    if (!layer || layer->popUps().isEmpty())
        return nullptr;
    // A window's own close control first: the first button of a window's content may only act in it.
    QQuickItem* top = layer->popUps().last();
    if (QQuickItem* close = buttonIn(top, "closeButton"))
        return close;
    // Any name that ends in "Button" will do, such as "yesButton"; the result is null when none is
    // shown and enabled.
    return buttonIn(top, "Button");
}

} // namespace vindemar::test
