#pragma once

#include "platform/core/Seam.h"

#include <QStringList>
#include <QVariant>

#include <functional>

namespace vindemar {

/// The page that hosts the player, if there is one: the player calls its functions, and it the player's.
class HostPage : public Seam<HostPage> {
public:
    using Callback = std::function<QVariant()>;

    /// No page: calls have no answer and callbacks are never called.
    static HostPage& system();
    virtual ~HostPage() = default;

    virtual bool isAvailable() const = 0;
    /// Why a page that was there has stopped counting as available; empty while all is well.
    virtual QString problem() const { return {}; }

    /// Calls the function with this dotted name and gives its answer as text; null when there is none.
    virtual QString call(const QString& function, const QStringList& args = {}) = 0;

    /// Offers the page a function, which answers nothing once its receiver has gone.
    virtual void addCallback(const QString& name, QObject* receiver, Callback callback) = 0;
};

} // namespace vindemar
