#pragma once

#include <QObject>
#include <QRectF>

namespace vindemar::richtext {

/// What typed gaps know of the soft keyboard: whether it shows and what part of the window it covers.
/// It follows the platform's input method; tests put a keyboard of their own in its place.
class SoftKeyboard : public QObject {
    Q_OBJECT

public:
    SoftKeyboard();

    /// The one in force: the input method's, unless another has been put in its place.
    static SoftKeyboard& current();
    /// Null puts the input method's back.
    static void setCurrent(SoftKeyboard* keyboard);

    virtual bool isVisible() const;
    /// In window coordinates; empty where the platform does not tell.
    virtual QRectF rectangle() const;

signals:
    void visibleChanged();
    void rectangleChanged();
};

} // namespace vindemar::richtext
