#include "services/course/XMLChangeWatcher.h"

namespace vindemar {

namespace {

QString kindName(xml::Change::Kind kind)
{
    switch (kind) {
    case xml::Change::Kind::AttributeAdded:
        return "attributeAdded";
    case xml::Change::Kind::AttributeChanged:
        return "attributeChanged";
    case xml::Change::Kind::AttributeRemoved:
        return "attributeRemoved";
    case xml::Change::Kind::NodeAdded:
        return "nodeAdded";
    case xml::Change::Kind::NodeRemoved:
        return "nodeRemoved";
    case xml::Change::Kind::NodeChanged:
        return "nodeChanged";
    case xml::Change::Kind::NameSet:
        return "nameSet";
    }
    return {};
}

QString markupOf(const xml::Node& node)
{
    return node ? node.toXMLString() : QString();
}

} // namespace

QString XMLChangeWatcherEvent::toString() const
{
    return QString("[XMLChangeWatcherEvent changeType=\"%1\" value=\"%2\" detail=\"%3\"]")
        .arg(changeType, value, detail);
}

XMLChangeWatcher::XMLChangeWatcher(std::function<void(const XMLChangeWatcherEvent&)> onChange)
    : m_onChange(std::move(onChange))
{
}

void XMLChangeWatcher::watch(const xml::Node& root)
{
    m_root = root;
    m_watcher = std::make_unique<xml::Watcher>(root, [this](const xml::Change& change) { onChange(change); });
}

void XMLChangeWatcher::unwatch(const xml::Node& root)
{
    if (root != m_root)
        return;
    m_watcher.reset();
    m_root = {};
}

void XMLChangeWatcher::onChange(const xml::Change& change) const
{
    if (!enabled)
        return;
    XMLChangeWatcherEvent event{.changeType = kindName(change.kind)};
    switch (change.kind) {
    case xml::Change::Kind::AttributeAdded:
    case xml::Change::Kind::AttributeChanged:
    case xml::Change::Kind::AttributeRemoved:
        event.value = change.name;
        event.detail = change.oldValue;
        break;
    case xml::Change::Kind::NameSet:
        event.value = change.name;
        break;
    case xml::Change::Kind::NodeAdded:
        event.value = markupOf(change.added);
        break;
    case xml::Change::Kind::NodeRemoved:
        event.value = markupOf(change.removed);
        break;
    case xml::Change::Kind::NodeChanged:
        event.value = markupOf(change.added);
        event.detail = markupOf(change.removed);
        break;
    }
    m_onChange(event);
}

} // namespace vindemar
