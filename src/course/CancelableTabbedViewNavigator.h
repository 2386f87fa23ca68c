#pragma once

#include "platform/ui/TabbedViewNavigator.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vindemar {

/// The tabs of the title screen. A tap on the selected first tab, which takes the learner back to the
/// course list, asks first whether unsaved changes may be lost; a tap on any other selected tab does
/// nothing.
class CancelableTabbedViewNavigator : public vindemar::TabbedViewNavigator {
    Q_OBJECT
    QML_ELEMENT

public:
    using Continuation = std::function<void()>;
    /// Given what to do once the learner agrees; it may run it at once, later, or never.
    using ConfirmFunction = std::function<void(const Continuation&)>;

    using TabbedViewNavigator::TabbedViewNavigator;

    const ConfirmFunction& changeConfirmFunction() const { return m_changeConfirmFunction; }
    void setChangeConfirmFunction(ConfirmFunction function) { m_changeConfirmFunction = std::move(function); }

protected:
    void reselectTab(int index) override;

private:
    ConfirmFunction m_changeConfirmFunction;
};

} // namespace vindemar
