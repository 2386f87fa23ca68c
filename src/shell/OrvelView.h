#pragma once

#include "platform/ui/View.h"
#include "platform/ui/ViewStates.h"
#include "services/copy/CopyProvider.h"
#include "services/notifications/Bodies.h"

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace vindemar {

class Config;
class NavStateMap;
class TabbedViewNavigator;

/// What a view state shows in a tabbed navigator: the class of the view, and whether entering the state
/// pushes it.
struct NavState {
    ViewClass viewClass;
    bool stack = false;
};
/// State names with what they show, each class once; the first state of a class is the one it maps to.
using NavStateTable = std::vector<std::pair<QString, NavState>>;

/// A screen, or the content of a pop-up, that shows one document: it is given a content reference, its
/// mediator has the document loaded, and the screen lays itself out from it.
///
/// The mediator also hands it the configuration and the source of its texts, before the skin's parts
/// arrive, so that a part can be given its text as it is added.
class OrvelView : public vindemar::View {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(
        QString productVersion READ productVersion WRITE setProductVersion NOTIFY productVersionChanged)
    Q_PROPERTY(QString productCode READ productCode WRITE setProductCode NOTIFY productCodeChanged)
    Q_PROPERTY(QString media READ media WRITE setMedia NOTIFY mediaChanged)
    /// The address of the reference, for skins; it changes as soon as a reference is given.
    Q_PROPERTY(QString href READ hrefAddress NOTIFY hrefReferenceChanged)

public:
    explicit OrvelView(QQuickItem* parent = nullptr);
    ~OrvelView() override;

    /// The first state added is the current one until another is entered.
    void addState(const QString& name);
    QStringList stateNames() const { return m_states.names(); }
    QString currentState() const { return m_states.current(); }
    /// Throws for a state that was never added.
    void setCurrentState(const QString& name);

    /// Ties the view's states to the selected navigator of `navigator`: entering a state pushes or pops
    /// its view, and a change of tab or of view enters the state of the view that shows.
    void setNavStateMap(TabbedViewNavigator* navigator, NavStateTable table);

    const HrefPtr& href() const { return m_href; }
    /// Empty without a reference.
    QString hrefAddress() const;
    /// The very same reference again changes nothing; any other, an equal one or none included, is loaded.
    void setHref(HrefPtr href);
    /// Delivered by the mediator, and laid out in the next commit pass.
    void setXhtml(XHTMLPtr xhtml);

    QString productVersion() const { return m_productVersion; }
    void setProductVersion(const QString& version);
    QString productCode() const { return m_productCode; }
    void setProductCode(const QString& code);

    /// "screen" or "print"; only a value set before the skin is made counts.
    QString media() const { return m_media; }
    void setMedia(const QString& media);
    /// The skin that the view wears when it is printed.
    void setPrintingSkin(const QUrl& skin) { m_printingSkin = skin; }

    const Config* config() const { return m_config; }
    void setConfig(const Config* config) { m_config = config; }
    void setCopyProvider(const CopyProvider* provider);
    const CopyProvider* copyProvider() const { return m_copyProvider; }

    /// The menu of the document's model; null without one.
    xml::Node menu() const;

    bool isCreationComplete() const { return m_isCreationComplete; }
    /// Called by the mediator each time it finds the view complete.
    void markCreationComplete();

signals:
    /// The reference changed since the last commit pass; announced in the pass.
    void hrefChanged();
    /// A reference was given, at once.
    void hrefReferenceChanged();
    void xhtmlReady();
    void productVersionChanged();
    void productCodeChanged();
    void mediaChanged();
    void creationComplete();
    void currentStateChanged(const QString& oldState, const QString& newState);
    /// No browser opened what the learner asked for; the mediator tells them in the text of that key.
    void notOpened(const QString& copyKey);

protected:
    /// Builds the screen from a newly delivered document, which may be null.
    virtual void updateViewFromXHTML(const XHTMLPtr& xhtml) { Q_UNUSED(xhtml) }
    virtual void onViewCreationComplete() {}
    /// The copy text of a key; the key itself while there is no copy.
    QString copy(const QString& key, const CopyReplacements& replace = {}) const;

    void commitProperties() override;
    QString getCurrentSkinState() const override;
    QUrl skinSource() const override;
    /// Hands the skin's buttons for the action bar to the navigator.
    void skinCreated() override;
    void onRemovedFromStage() override;

    XHTMLPtr m_xhtml;

private:
    HrefPtr m_href;
    bool m_isHrefChanged = false;
    bool m_isXhtmlChanged = false;
    QString m_productVersion;
    QString m_productCode;
    QString m_media = QStringLiteral("screen");
    QUrl m_printingSkin;
    const Config* m_config = nullptr;
    const CopyProvider* m_copyProvider = nullptr;
    bool m_isCreationComplete = false;
    ViewStates m_states;
    std::vector<QPointer<NavStateMap>> m_navStateMaps;
};

} // namespace vindemar
