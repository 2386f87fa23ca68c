#pragma once

#include "platform/xml/Watcher.h"

#include <QString>

#include <functional>
#include <memory>

namespace vindemar {

/// One change to a watched tree: its kind ("attributeChanged", "nodeChanged" ...) and two values. For an
/// attribute, `value` is its name and `detail` its former value; for a node, the markup of the new node and
/// of the one it replaced.
struct XMLChangeWatcherEvent {
    static constexpr auto XML_CHANGE = "xmlChange";

    QString changeType{};
    QString value{};
    QString detail{};

    QString toString() const;
};

/// Reports the changes of one whole tree at a time, while it is enabled.
class XMLChangeWatcher {
public:
    explicit XMLChangeWatcher(std::function<void(const XMLChangeWatcherEvent&)> onChange);

    bool enabled = true;

    /// Watches this tree from now on, in place of any other.
    void watch(const xml::Node& root);
    void unwatch(const xml::Node& root);
    bool isWatching() const { return m_watcher != nullptr; }

private:
    void onChange(const xml::Change& change) const;

    std::function<void(const XMLChangeWatcherEvent&)> m_onChange;
    xml::Node m_root;
    std::unique_ptr<xml::Watcher> m_watcher;
};

} // namespace vindemar
