/*
 * Loads documents either through a remote service call or by a plain HTTP request, and announces
 * each one by notification. Both routes meet in `parseAndStore`, which parses the text, runs the
 * reference's transforms over the tree and stores the result. `m_loadedResources` and
 * `m_loadsUnderWay`, both keyed by the reference, decide whether a request is answered from the
 * cache, dropped as a duplicate or sent out. Failures leave as notifications, and an entry in
 * `m_loadsUnderWay` has to go on every outcome, or its reference could not be loaded again.
 */
#include "services/documents/XHTMLProxy.h"

#include "platform/xml/Parser.h"
#include "services/config/ConfigProxy.h"
#include "services/copy/CopyProxy.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"

#include <QScopeGuard>

namespace vindemar {

using namespace CommonNotifications;
using namespace JXNotifications;

// Both conditions must hold, and a missing one holds for everything. The expression is searched
// for anywhere in the file name, so "menu" also matches "data/menu.xml", while an empty list of
// types matches nothing.
void XHTMLProxy::TransformDefinition::injectTransforms(Href& href) const
{
    if ((!forTypes || forTypes->contains(href.type))
        && (!forFilename || href.filename.contains(*forFilename)))
        href.transforms += transforms;
}

XHTMLProxy::XHTMLProxy()
    : Proxy(NAME)
{
}

// Definitions add up in order of registration, which is also the order in which their transforms
// run. Only `loadFromService` reads them, so a load by address never sees them.
void XHTMLProxy::registerTransforms(QList<XmlTransformPtr> transforms, std::optional<QStringList> forTypes,
                                    std::optional<QRegularExpression> forFilename)
{
    m_transformDefinitions.append({std::move(transforms), std::move(forTypes), std::move(forFilename)});
}

void XHTMLProxy::reset()
{
    // All three go together. The answers are tied to the old receiver and are dropped with it, so
    // they can no longer remove their own entries from `m_loadsUnderWay`; an entry left behind
    // would make `loadXHTML` turn its reference away for good.
    m_loadedResources.clear();
    m_loadsUnderWay.clear();
    m_loads = std::make_unique<QObject>();
}

void XHTMLProxy::loadXHTML(const HrefPtr& href)
{
    if (!href)
        return log().error("loadXHTML received a null Href");
    if (hasLoadedResource(href)) {
        log().debug("Href already loaded so returning cached copy {0}", *href);
        return announce(href, m_loadedResources.at(href), Source::Cached);
    }
    if (m_loadsUnderWay.contains(href))
        return log().debug("Href is already loading {0}", *href);

    // The hook runs before `serverSide` is read and transforms are collected, so what it changes
    // in the reference still counts. A cached document never gets here.
    if (beforeXHTMLLoadFunction)
        beforeXHTMLLoadFunction(facade(), href);
    if (href->serverSide)
        loadFromService(href);
    else
        loadFromUrl(href);
}

void XHTMLProxy::reloadXHTML()
{
    const XHTMLPtr menu = proxy<OrvelProxy>().menuXHTML();
    if (!menu)
        return log().error("reloadXHTML was called when no menu xhtml was loaded");
    // With the entry still in place, `loadXHTML` would answer from the cache. `menu` keeps the
    // document and its reference alive meanwhile.
    m_loadedResources.erase(menu->href());
    loadXHTML(menu->href());
}

void XHTMLProxy::loadFromService(const HrefPtr& href)
{
    // One reference can be loaded several times, after a reload or a failure, and the definitions
    // appended below would otherwise pile up on it. All of this has to be complete before `toWire`
    // is called.
    href->resetTransforms();
    for (const TransformDefinition& definition : std::as_const(m_transformDefinitions))
        definition.injectTransforms(*href);
    if (href->type == Href::EXERCISE) {
        href->transforms.append(std::make_shared<RandomizedTestTransform>());
        href->options =
            amf::Object{{"totalNumber", proxy<ConfigProxy>().getRandomizedTestQuestionTotalNumber()}};
    }

    // Each failure would otherwise be reported once for every view that asked.
    m_loadsUnderWay.insert(href);
    const auto onFault = [this, href](const amf::Fault& fault) {
        const auto forgetLoad = qScopeGuard([&] { m_loadsUnderWay.erase(href); });
        onServiceFault(fault, *href);
    };
    // Carries its own copy of `onFault`, so an answer of the wrong kind ends exactly like a failed
    // call, with the same cleanup and notifications.
    const auto onResult = [this, href, onFault](const amf::Value& result) {
        using enum amf::Value::Kind;
        if (result.kind() == Text || result.kind() == Xml || result.kind() == Bytes) {
            m_loadsUnderWay.erase(href);
            parseAndStore(href, result.toText());
        } else {
            onFault(ShapeError("The service sent no document.").toFault());
        }
    };
    RemoteDelegate("xhtmlLoad", {href->toWire()}).execute().addResponder({m_loads.get(), onResult, onFault});
}

// The order of the cases matters: a menu that fails for one of the three course errors keeps that
// error, and only its other failures are reworded with the file name. `MENU_XHTML_NOT_LOADED`
// follows in every case, whatever the type of the reference.
void XHTMLProxy::onServiceFault(const amf::Fault& fault, const Href& href) const
{
    const auto& copy = proxy<CopyProxy>();
    const OrvelErrorPtr error = OrvelError::create(fault);

    if (copy.isErrorFor(*error, "errorTitleBlockedByHiddenContent")
        || copy.isErrorFor(*error, "errorCourseDoesNotExist")) {
        sendNotification(ORVEL_ERROR, error);
    } else if (copy.isErrorFor(*error, "errorConcurrentCourseAccess")) {
        error->isFatal = false;
        sendNotification(ORVEL_ERROR, error);
    } else if (href.type == Href::MENU_XHTML) {
        sendNotification(ORVEL_ERROR,
                         copy.getOrvelErrorForId("errorParsingExercise",
                                                 {{"filename", href.filename}, {"message", fault.message}}));
    } else {
        sendNotification(INVALID_DATA, error);
    }
    sendNotification(MENU_XHTML_NOT_LOADED);
}

void XHTMLProxy::loadFromUrl(const HrefPtr& href)
{
    log().debug("Loading href {0}", *href);
    m_loadsUnderWay.insert(href);
    const bool useCacheBuster = proxy<ConfigProxy>().getConfig().useCacheBuster;
    // Only the requested address changes; the cache and the loads under way go by the reference
    // itself.
    HttpClient::current().get(useCacheBuster ? withCacheBuster(href->url()) : href->url(), m_loads.get(),
                              [this, href](const HttpResponse& response) { onHttpResponse(response, href); });
}

void XHTMLProxy::onHttpResponse(const HttpResponse& response, const HrefPtr& href)
{
    if (response.succeeded()) {
        m_loadsUnderWay.erase(href);
        return parseAndStore(href, response.text());
    }

    // The load counts as under way until its failure has been heard, so a receiver cannot start a loop.
    const auto forgetLoad = qScopeGuard([&] { m_loadsUnderWay.erase(href); });
    // A security failure is only logged here, without `XHTML_LOAD_IOERROR`;
    // `MENU_XHTML_NOT_LOADED` follows both kinds.
    if (response.failure == HttpResponse::Failure::Security) {
        log().info("Security error loading from href {0} - {1}", *href, response.errorText);
    } else {
        log().info("IO error loading from href {0} - {1}", *href, response.errorText);
        sendNotification(XHTML_LOAD_IOERROR, href);
    }
    sendNotification(MENU_XHTML_NOT_LOADED);
}

void XHTMLProxy::parseAndStore(const HrefPtr& href, const QString& text)
{
    try {
        const XHTMLPtr document = buildDocument(href, text);
        // Only now, as a document can still be refused for what it declares or holds.
        log().info("Successfully loaded XHTML from href {0}", *href);
        // A type that `buildDocument` has no document for gives null. It is announced all the same
        // but not stored, so the next request fetches it again.
        if (document)
            m_loadedResources.insert_or_assign(href, document);
        announce(href, document, Source::Loaded);
    } catch (const std::exception& failure) {
        const CopyReplacements details{{"filename", href->filename},
                                       {"message1", QString::number(href->transforms.size())},
                                       {"message2", messageOf(failure)}};
        sendNotification(ORVEL_ERROR,
                         proxy<CopyProxy>().getOrvelErrorForId("errorParsingExerciseDetection1", details));
    }
}

XHTMLPtr XHTMLProxy::buildDocument(const HrefPtr& href, const QString& text) const
{
    // An exercise is running text, in which the space between "the" and "<b>end</b>" matters.
    xml::Settings settings = xml::Settings::current();
    if (href->type == Href::EXERCISE)
        settings.ignoreWhitespace = false;

    xml::Node root = xml::parse(text, settings);
    // The transforms change the tree in place, one after another, and must be done before a
    // document is built from it.
    for (const XmlTransformPtr& transform : std::as_const(href->transforms))
        transform->transform(root);

    if (href->type == Href::XHTML || href->type == Href::MENU_XHTML)
        return std::make_shared<XHTML>(std::move(root), href,
                                       proxy<ConfigProxy>().getConfig().useCacheBuster);
    if (href->type != Href::EXERCISE)
        return nullptr;
    if (!createExercise)
        throw Error("This application cannot open exercises");
    return createExercise(root, href);
}

// Cached and fresh documents both pass here, so the hook runs for either. `OrvelProxy` gets the
// menu before any notification goes out, so that receivers already find it there. The document is
// moved only in the last call, after its other uses.
void XHTMLProxy::announce(const HrefPtr& href, XHTMLPtr document, Source source)
{
    if (afterXHTMLLoadFunction)
        afterXHTMLLoadFunction(facade(), href);
    if (href->type == Href::MENU_XHTML) {
        proxy<OrvelProxy>().setMenuXHTML(document);
        if (source == Source::Loaded)
            sendNotification(MENU_XHTML_LOADED, document);
    }
    sendNotification(XHTML_LOADED, {std::move(document), href});
}

} // namespace vindemar
