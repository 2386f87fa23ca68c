/*
 * Hands out one keyboard object for the process: the replacement while one is set and alive,
 * otherwise one built on first need that relays the input method's signals.
 */
#include "richtext/SoftKeyboard.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPointer>

namespace vindemar::richtext {

namespace {

// Turns null by itself when the replacement is destroyed, so current() then falls back.
QPointer<SoftKeyboard> replacement;

} // namespace

SoftKeyboard::SoftKeyboard() = default;

SoftKeyboard& SoftKeyboard::current()
{
    if (replacement)
        return *replacement;
    // Needs the application object, which becomes its parent, to exist at the first call.
    static SoftKeyboard* platform = [] {
        auto* keyboard = new SoftKeyboard();
        keyboard->setParent(qApp);
        QInputMethod* method = QGuiApplication::inputMethod();
        QObject::connect(method, &QInputMethod::visibleChanged, keyboard, &SoftKeyboard::visibleChanged);
        QObject::connect(method, &QInputMethod::keyboardRectangleChanged, keyboard,
                         &SoftKeyboard::rectangleChanged);
        return keyboard;
    }();
    return *platform;
}

void SoftKeyboard::setCurrent(SoftKeyboard* keyboard)
{
    replacement = keyboard;
}

bool SoftKeyboard::isVisible() const
{
    return QGuiApplication::inputMethod()->isVisible();
}

QRectF SoftKeyboard::rectangle() const
{
    return QGuiApplication::inputMethod()->keyboardRectangle();
}

} // namespace vindemar::richtext
