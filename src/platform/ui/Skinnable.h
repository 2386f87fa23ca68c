#pragma once

#include "platform/core/Logger.h"

#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

class QQmlEngine;

namespace vindemar {

class SkinnableComponent;

enum PartRule { Required, Optional };

/// A named element that a component expects of its skin. Declared as a member of the component.
class PartBase {
public:
    PartBase(SkinnableComponent* owner, const char* name, PartRule rule);
    virtual ~PartBase();
    Q_DISABLE_COPY_MOVE(PartBase)

    const char* name() const { return m_name; }
    bool isRequired() const { return m_rule == Required; }
    virtual bool isAdded() const = 0;

protected:
    friend class SkinnableComponent;

    /// Takes the skin's object; false when it is of the wrong kind.
    virtual bool attach(QObject* object) = 0;
    virtual void detach() = 0;
    SkinnableComponent* owner() const { return m_owner; }

private:
    SkinnableComponent* m_owner;
    const char* m_name;
    PartRule m_rule;
};

/// A part of type `T`: a `QObject` class of ours, or a handle of `platform/ui/Controls.h` that wraps a
/// control of the skin's.
///
/// Its functions run each time the skin adds or removes it, so a component sets a part up in one place
/// whether the part arrives at once or in a later skin state.
template <typename T>
class Part : public PartBase {
    static constexpr bool isObject = std::is_base_of_v<QObject, T>;
    using Stored = std::conditional_t<isObject, T*, T>;

public:
    using PartBase::PartBase;

    void whenAdded(std::function<void(T&)> function) { m_onAdded = std::move(function); }
    void whenRemoved(std::function<void(T&)> function) { m_onRemoved = std::move(function); }

    bool isAdded() const override { return m_value.has_value(); }
    explicit operator bool() const { return isAdded(); }
    /// Only while the part is added.
    T& operator*() const { return value(); }
    T* operator->() const { return &value(); }
    T* get() const { return m_value ? &value() : nullptr; }

protected:
    bool attach(QObject* object) override
    {
        if constexpr (isObject) {
            auto* typed = qobject_cast<T*>(object);
            if (!typed)
                return false;
            m_value = typed;
        } else {
            std::optional<T> handle = T::wrap(object);
            if (!handle)
                return false;
            m_value = std::move(handle);
        }
        if (m_onAdded)
            m_onAdded(value());
        return true;
    }

    void detach() override
    {
        if (!m_value)
            return;
        if (m_onRemoved)
            m_onRemoved(value());
        m_value.reset();
    }

private:
    T& value() const
    {
        if constexpr (isObject)
            return **m_value;
        else
            return const_cast<T&>(*m_value);
    }

    std::optional<Stored> m_value;
    std::function<void(T&)> m_onAdded;
    std::function<void(T&)> m_onRemoved;
};

/// A component with a separate skin: a QML file that lays out the elements it offers under the names of the
/// component's parts, and shows the component's skin state.
///
/// The component decides; the skin shows and asks. The skin sees the component as its `host`. A component
/// announces itself on the display before it makes its skin, so that whatever mediates it is in place
/// when the parts arrive. Its commit pass is `updatePolish`. Moved straight from one parent to another
/// on the display, it and the components inside it leave and join again.
class SkinnableComponent : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component is made by its own class")
    Q_PROPERTY(QString skinState READ skinState NOTIFY skinStateChanged)
    Q_PROPERTY(QUrl skin READ skin WRITE setSkin NOTIFY skinChanged)

public:
    /// A parent that is already on the display is told too early for the component to hear it: give the
    /// parent with `setParentItem` once the component is made.
    explicit SkinnableComponent(QQuickItem* parent = nullptr);
    ~SkinnableComponent() override;

    /// How many components exist in the program: views, widgets and controls with skins.
    static int liveCount();

    /// Where the skin comes from: set it, or the skin table supplies it.
    QUrl skin() const { return m_skin; }
    void setSkin(const QUrl& skin);

    const QString& skinState() const { return m_skinState; }
    /// The root of the skin, once it is made.
    QQuickItem* skinRoot() const { return m_skinRoot; }

    /// Made on the first joining of a window; call it earlier to have the parts at once.
    void ensureSkin();

    /// The engine that makes skins, for components made from C++.
    static void setDefaultEngine(QQmlEngine* engine);
    static QQmlEngine* defaultEngine();

signals:
    void skinStateChanged();
    void skinChanged();

protected:
    /// "normal" while enabled, "disabled" otherwise.
    virtual QString getCurrentSkinState() const;
    /// Asks for the skin state to be computed again in the next commit pass.
    void invalidateSkinState();
    /// Asks for a commit pass.
    void invalidateProperties();
    /// Runs in the commit pass, before the skin state is applied.
    virtual void commitProperties() {}

    /// The skin to make: the one set, or else the table's.
    virtual QUrl skinSource() const;
    /// Runs once the skin is made and its parts are added.
    virtual void skinCreated() {}

    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

    Logger log() const { return Logger(typeid(*this)); }

private:
    friend class PartBase;

    void createSkin();
    void destroySkin();
    void findParts();
    void applySkinState();

    void reportMove();

    QUrl m_skin;
    QPointer<QQuickItem> m_skinRoot;
    /// The parent under which the component last joined the display; null while it is off it.
    QPointer<QQuickItem> m_shownUnder;
    QString m_skinState;
    bool m_isSkinStateValid = false;
    std::vector<PartBase*> m_parts;
    /// The names of the skin's breaches already told, so that each is told once.
    QSet<QString> m_reportedNames;
};

} // namespace vindemar
