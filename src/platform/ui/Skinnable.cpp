/*
 * Builds a component's look from a QML skin and binds the skin's named objects to the parts that
 * the component's members registered. Joining a window builds the skin; later changes only ask for
 * a polish, whose pass commits properties before it applies the skin state. A new state can bring
 * new objects, so the search for parts runs again after it. A new skin URL detaches the parts,
 * deletes the old root and builds afresh. A skin that cannot be made or lacks a required part
 * throws, while other mismatches of names and kinds are reported through SkinContract.
 */
#include "platform/ui/Skinnable.h"

#include "platform/core/Error.h"
#include "platform/core/Guard.h"
#include "platform/ui/Display.h"
#include "platform/ui/SkinContract.h"
#include "platform/ui/SkinTable.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>

#include <algorithm>
#include <atomic>

namespace vindemar {

namespace {

// Turns null when the engine is destroyed, so createSkin throws instead of falling back on a dead
// pointer.
QPointer<QQmlEngine> s_defaultEngine;

/// The named objects of a skin, without looking into the skins of the components inside it, in the
/// order in which they are met.
void collectNamed(QObject* object, QList<QObject*>& named, bool isRoot = true)
{
    if (!object->objectName().isEmpty() && !named.contains(object))
        named.append(object);
    // A nested component is itself collected above, since it may be a part, but its own insides
    // are not entered. The root is exempt, or nothing would be found in a skin whose root is a
    // component.
    if (!isRoot && qobject_cast<SkinnableComponent*>(object))
        return;
    for (QObject* child : object->children())
        collectNamed(child, named, false);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems()) {
            // Visual children that are also QObject children were walked by the loop above.
            if (child->parent() != object)
                collectNamed(child, named, false);
        }
    }
}

} // namespace

PartBase::PartBase(SkinnableComponent* owner, const char* name, PartRule rule)
    : m_owner(owner)
    , m_name(name)
    , m_rule(rule)
{
    // The component's base is constructed before its part members, so m_parts already exists. Only
    // the pointer is stored, because the derived part is not constructed yet.
    owner->m_parts.push_back(this);
}

PartBase::~PartBase()
{
    // A part goes before its component, whose skin may still tell of its elements' end.
    std::erase(m_owner->m_parts, this);
}

namespace {

std::atomic<int> liveComponents = 0;

} // namespace

SkinnableComponent::SkinnableComponent(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, false);
    ++liveComponents;
}

int SkinnableComponent::liveCount()
{
    return liveComponents;
}

SkinnableComponent::~SkinnableComponent()
{
    --liveComponents;
    // The parts are members of subclasses, which are gone by now: forget them before the skin goes.
    m_parts.clear();
    // The dying elements still fire the handlers connected in findParts; these find m_parts empty
    // and touch no part.
    delete m_skinRoot;
}

void SkinnableComponent::setDefaultEngine(QQmlEngine* engine)
{
    s_defaultEngine = engine;
}

QQmlEngine* SkinnableComponent::defaultEngine()
{
    return s_defaultEngine;
}

void SkinnableComponent::setSkin(const QUrl& skin)
{
    if (skin == m_skin)
        return;
    m_skin = skin;
    emit skinChanged();
    // Before the first build only the URL is stored, and createSkin reads it later.
    if (m_skinRoot) {
        destroySkin();
        createSkin();
    }
}

void SkinnableComponent::ensureSkin()
{
    if (!m_skinRoot)
        createSkin();
}

QUrl SkinnableComponent::skinSource() const
{
    // The table is searched by exact class: a subclass with its own Q_OBJECT does not inherit its
    // base's entry.
    return m_skin.isEmpty() ? SkinTable::skinFor(metaObject()) : m_skin;
}

QString SkinnableComponent::getCurrentSkinState() const
{
    return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void SkinnableComponent::invalidateSkinState()
{
    m_isSkinStateValid = false;
    polish();
}

void SkinnableComponent::invalidateProperties()
{
    polish();
}

void SkinnableComponent::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        guarded([&] {
            // Recorded now so that a parent change reported after the join compares equal below
            // and is not told again as a move.
            m_shownUnder = value.window ? parentItem() : nullptr;
            if (value.window) {
                emit Display::notice().added(this);
                ensureSkin();
                onAddedToStage();
                // ensureSkin leaves an existing skin alone, so a state invalidated in the meantime
                // needs a pass of its own.
                if (!m_isSkinStateValid)
                    polish();
            } else {
                onRemovedFromStage();
                emit Display::notice().removed(this);
            }
        });
    } else if (change == ItemParentHasChanged) {
        // Within one window Qt tells of no scene change, but whoever follows the display must hear of it.
        if (window() && m_shownUnder && parentItem() != m_shownUnder) {
            m_shownUnder = parentItem();
            guarded([this] { reportMove(); });
        }
    } else if (change == ItemEnabledHasChanged) {
        // With the default getCurrentSkinState, disabling a component clears the flag here; the
        // next polish computes "disabled", sets it on the skin root and emits skinStateChanged.
        invalidateSkinState();
    }
}

void SkinnableComponent::reportMove()
{
    // In the order in which Qt tells of a scene change: the inner components first.
    std::vector<QPointer<SkinnableComponent>> moved;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems())
            collect(child);
        if (auto* component = qobject_cast<SkinnableComponent*>(item))
            moved.emplace_back(component);
    };
    // Inner components keep their own parent and get no parent change, so the outer one reports
    // for them. If A holds B, the notices are removed B, removed A, added B, added A.
    collect(this);
    for (const QPointer<SkinnableComponent>& component : moved) {
        if (component)
            emit Display::notice().removed(component);
    }
    // Handlers of the removal notices may delete components or take them off the window, so both
    // are checked again.
    for (const QPointer<SkinnableComponent>& component : moved) {
        if (component && component->window())
            emit Display::notice().added(component);
    }
}

void SkinnableComponent::updatePolish()
{
    guarded([this] {
        // Runs first so that a state invalidated by the commit is applied in this same pass.
        commitProperties();
        if (!m_isSkinStateValid)
            applySkinState();
    });
}

void SkinnableComponent::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_skinRoot)
        m_skinRoot->setSize(newGeometry.size());
}

void SkinnableComponent::createSkin()
{
    const QUrl source = skinSource();
    if (source.isEmpty())
        throw Error(QString("%1 has no skin").arg(metaObject()->className()));

    QQmlEngine* engine = qmlEngine(this) ? qmlEngine(this) : s_defaultEngine.data();
    if (!engine)
        throw Error("There is no engine to make skins");
    QQmlComponent component(engine, source, QQmlComponent::PreferSynchronous);
    if (component.isError())
        throw Error(
            QString("The skin %1 cannot be made: %2").arg(source.toString(), component.errorString()));
    QQmlContext* context = qmlContext(this) ? qmlContext(this) : engine->rootContext();
    // Passing host as an initial property makes it available when the skin's bindings are first
    // evaluated.
    QObject* made =
        component.createWithInitialProperties({{"host", QVariant::fromValue<QObject*>(this)}}, context);
    auto* root = qobject_cast<QQuickItem*>(made);
    if (!root) {
        delete made;
        throw Error(
            QString("The skin %1 cannot be made: %2").arg(source.toString(), component.errorString()));
    }
    // Keeps the QML garbage collector from deleting the root, whose lifetime this component
    // controls.
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    root->setParent(this);
    m_skinRoot = root;
    // Implicit size travels up from the skin and actual size travels down. A root with an implicit
    // width of 120 gives the component 120; if a layout then makes the component 200 wide,
    // geometryChange makes the root 200 wide.
    connect(root, &QQuickItem::implicitWidthChanged, this,
            [this] { setImplicitWidth(m_skinRoot->implicitWidth()); });
    connect(root, &QQuickItem::implicitHeightChanged, this,
            [this] { setImplicitHeight(m_skinRoot->implicitHeight()); });
    setImplicitSize(root->implicitWidth(), root->implicitHeight());
    root->setSize(size());
    root->setParentItem(this);

    findParts();
    // This check precedes applySkinState, so a part that arrives only with a skin state counts as
    // missing here and must be declared Optional.
    for (const PartBase* part : m_parts) {
        if (part->isRequired() && !part->isAdded())
            throw Error(
                QString("Required skin part %1 cannot be found in %2").arg(part->name(), source.toString()));
    }
    m_isSkinStateValid = false;
    applySkinState();
    skinCreated();
}

void SkinnableComponent::destroySkin()
{
    // Detaching comes before the deletion so that the whenRemoved functions still receive living
    // elements.
    for (PartBase* part : m_parts)
        part->detach();
    delete m_skinRoot;
    // A new skin may repeat an old skin's mistakes, and they must be reported for it too.
    m_reportedNames.clear();
}

void SkinnableComponent::findParts()
{
    if (!m_skinRoot)
        return;
    QList<QObject*> found;
    collectNamed(m_skinRoot, found);
    const auto isDeclared = [this](const QString& name) {
        return std::ranges::any_of(
            m_parts, [&](const PartBase* part) { return name == QLatin1StringView(part->name()); });
    };
    QHash<QString, QObject*> named;
    for (QObject* object : found) {
        const QString name = object->objectName();
        if (!named.contains(name)) {
            named.insert(name, object);
            // Names inside the building blocks that a skin uses, or in the rows of its lists, are theirs:
            // only what the skin file itself names is offered to the component.
            if (!isDeclared(name) && qmlContext(object) == qmlContext(m_skinRoot)
                && !m_reportedNames.contains(name)) {
                m_reportedNames.insert(name);
                SkinContract::breach(QStringLiteral("The skin %1 offers %2, which %3 does not declare")
                                         .arg(skinSource().toString(), name, metaObject()->className()));
            }
            continue;
        }
        // Only the first would be bound, and whatever the skin shows through the other stays dead.
        if (isDeclared(name) && !m_reportedNames.contains(name)) {
            m_reportedNames.insert(name);
            SkinContract::breach(
                QStringLiteral("The skin %1 offers the part %2 twice").arg(skinSource().toString(), name));
        }
    }
    for (PartBase* part : m_parts) {
        // Bound parts are skipped, so the search can be repeated after each state change without
        // running whenAdded twice for the same element.
        if (part->isAdded())
            continue;
        QObject* object = named.value(QString::fromLatin1(part->name()));
        if (!object)
            continue;
        if (!part->attach(object)) {
            if (!m_reportedNames.contains(object->objectName())) {
                m_reportedNames.insert(object->objectName());
                SkinContract::breach(QStringLiteral("The part %1 of the skin %2 is of the wrong kind")
                                         .arg(part->name(), skinSource().toString()));
            }
            continue;
        }
        const auto forget = [this, part] {
            // The part may be destroyed before the element. Its destructor takes it out of
            // m_parts, so the pointer is only compared here until it is known to be alive.
            if (std::ranges::find(m_parts, part) != m_parts.end())
                part->detach();
        };
        connect(object, &QObject::destroyed, this, forget, Qt::SingleShotConnection);
    }
}

void SkinnableComponent::applySkinState()
{
    const QString state = getCurrentSkinState();
    // Set before the state is applied, so an invalidation raised by a part's whenAdded function
    // clears it again and survives until the next pass.
    m_isSkinStateValid = true;
    if (m_skinRoot && m_skinRoot->state() != state) {
        m_skinRoot->setState(state);
        // A state may bring elements that were not there before.
        findParts();
    }
    // Emitted after the search for parts, so listeners already find the elements that the new
    // state brought.
    if (state != m_skinState) {
        m_skinState = state;
        emit skinStateChanged();
    }
}

} // namespace vindemar
