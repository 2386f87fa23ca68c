#pragma once

#include <QObject>

class QQuickItem;

namespace vindemar {

/// Tells of every component that joins or leaves a window, as it happens.
///
/// Components report themselves from `itemChange`, so whoever listens sees each one before its skin
/// exists, and sees it go before it is destroyed.
class Display : public QObject {
    Q_OBJECT

public:
    static Display& notice();

signals:
    void added(QQuickItem* item);
    void removed(QQuickItem* item);
};

} // namespace vindemar
