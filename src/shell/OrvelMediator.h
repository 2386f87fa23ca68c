#pragma once

#include "platform/messaging/Mediator.h"
#include "shell/OrvelView.h"

#include <QPointer>

namespace vindemar {

/// The mediator of an `OrvelView`: it loads the view's document whenever the view's reference changes, and
/// gives the view its configuration and texts.
///
/// A subclass declares its own interests after the base's, and its `onRegister` and `onRemove` call the
/// base's first.
class OrvelMediator : public Mediator {
public:
    OrvelMediator(QString name, OrvelView* view);

protected:
    void onRegister() override;
    void onRemove() override;

    OrvelView* view() const { return m_view; }
    template <typename V>
    V* viewAs() const
    {
        return qobject_cast<V*>(m_view.data());
    }

    void injectCopy();
    virtual void onXHTMLReady(const XHTMLPtr& xhtml) { Q_UNUSED(xhtml) }
    virtual void onXHTMLLoadIOError(const HrefPtr& href) { Q_UNUSED(href) }
    void onViewCreationComplete();
    void onHrefChanged();

private:
    bool isForView(const HrefPtr& href) const;

    QPointer<OrvelView> m_view;
    HrefPtr m_currentlyLoadedHref;
    QMetaObject::Connection m_waitForCreation;
};

} // namespace vindemar
