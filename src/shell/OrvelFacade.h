#pragma once

#include "platform/messaging/Facade.h"

#include <QHash>
#include <QPointer>

#include <functional>

class QQuickItem;

namespace vindemar {

/// The facade of the whole player: besides commands and proxies it mediates every mapped view while that
/// view is on the display, and it offers every notification to the start-up machine before it goes out.
class OrvelFacade : public Facade {
public:
    OrvelFacade();
    ~OrvelFacade() override;

    /// A view of exactly this class gets a mediator of that one. A later row replaces an earlier one. The
    /// class is told by its `Q_OBJECT`, so that a view that QML makes counts as the class itself.
    template <typename View, typename M>
    void mapView()
    {
        m_mediatorClassByViewClass[&View::staticMetaObject] = {
            shortTypeName(typeid(M)), [](const QString& name, QQuickItem* view) -> std::unique_ptr<Mediator> {
                return std::make_unique<M>(name, static_cast<View*>(view));
            }};
    }

    void onViewAdded(QQuickItem* view);
    void onViewRemoved(QQuickItem* view);
    /// The automatic mediator of a view; null when it has none.
    Mediator* mediatorOf(QQuickItem* view) const;

    void send(const Notification& notification) override;

private:
    struct MediatorClass {
        QString name;
        std::function<std::unique_ptr<Mediator>(const QString&, QQuickItem*)> make;
    };

    static QString shortTypeName(const std::type_info& type);
    QString uniqueName(const QString& className) const;

    QHash<const QMetaObject*, MediatorClass> m_mediatorClassByViewClass;
    QHash<QQuickItem*, QString> m_mediatorNameByView;
};

} // namespace vindemar
