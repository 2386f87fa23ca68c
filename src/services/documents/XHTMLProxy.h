#pragma once

#include "platform/amf/Remoting.h"
#include "platform/messaging/Proxy.h"
#include "services/documents/ExerciseDocument.h"

#include <QRegularExpression>

#include <map>
#include <optional>
#include <set>

namespace vindemar {

/// Loads every document that a screen shows, and keeps one for each `Href` object until it is reset.
class XHTMLProxy : public Proxy {
public:
    static constexpr auto NAME = "XHTMLProxy";

    using Hook = std::function<void(Facade&, const HrefPtr&)>;
    using ExerciseFactory = std::function<ExerciseDocumentPtr(const xml::Node&, const HrefPtr&)>;

    XHTMLProxy();

    /// Ends in `XHTML_LOADED`, at once for a cached document, or in an error. A menu goes to
    /// `OrvelProxy` first and, unless it was cached, out with `MENU_XHTML_LOADED`.
    void loadXHTML(const HrefPtr& href);
    /// Fetches the menu that `OrvelProxy` holds again.
    void reloadXHTML();
    /// The second half of a load: transforms a text that has arrived, keeps its document and announces it.
    void parseAndStore(const HrefPtr& href, const QString& text);
    bool hasLoadedResource(const HrefPtr& href) const { return m_loadedResources.contains(href); }

    /// Adds transforms to every later server-side load of one of the types whose file name matches.
    void registerTransforms(QList<XmlTransformPtr> transforms, std::optional<QStringList> forTypes = {},
                            std::optional<QRegularExpression> forFilename = {});

    /// Empties the cache and drops the answer to every load under way. Registered transforms stay.
    void reset();

    /// Called before a load starts, and before a document is announced.
    Hook beforeXHTMLLoadFunction;
    Hook afterXHTMLLoadFunction;
    /// Builds the documents of type "exercise", which cannot be loaded without it. Their trees keep every
    /// blank, in the model as well as in the body.
    ExerciseFactory createExercise;

private:
    struct TransformDefinition {
        void injectTransforms(Href& href) const;

        QList<XmlTransformPtr> transforms;
        std::optional<QStringList> forTypes;
        std::optional<QRegularExpression> forFilename;
    };

    enum class Source { Loaded, Cached };

    void loadFromService(const HrefPtr& href);
    void onServiceFault(const amf::Fault& fault, const Href& href) const;
    void loadFromUrl(const HrefPtr& href);
    void onHttpResponse(const HttpResponse& response, const HrefPtr& href);
    XHTMLPtr buildDocument(const HrefPtr& href, const QString& text) const;
    void announce(const HrefPtr& href, XHTMLPtr document, Source source);

    std::map<HrefPtr, XHTMLPtr> m_loadedResources;
    /// Another view that asks for one of these meanwhile waits for the same answer.
    std::set<HrefPtr> m_loadsUnderWay;
    QList<TransformDefinition> m_transformDefinitions;
    /// The receiver of every load's answer, replaced at each reset.
    std::unique_ptr<QObject> m_loads = std::make_unique<QObject>();
};

} // namespace vindemar
