#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

namespace vindemar {

/// The named states of a component, one of which is current.
class ViewStates : public QObject {
    Q_OBJECT

public:
    void add(const QString& name, std::function<void()> onEnter = {});
    QStringList names() const;

    /// Empty until a state has been entered.
    const QString& current() const { return m_current; }
    /// Throws for a name that was never added.
    void setCurrent(const QString& name);

signals:
    void currentChanged(const QString& oldState, const QString& newState);

private:
    struct Entry {
        QString name;
        std::function<void()> onEnter;
    };

    std::vector<Entry> m_states;
    QString m_current;
};

} // namespace vindemar
