/*
 * Keeps the rendering of one document node in step with the document, the selector and the width.
 * Setters only set flags and ask for a polish; commit() then tears down the old flows, imports
 * anew, connects to the flows and lays out the root. Their composition signals come back through
 * watch(), which sizes the host, places the pictures and tells the behaviours. A commit that finds
 * stylesheets outstanding leaves its flags set, so that the polish asked for at their arrival
 * finishes the job.
 */
#include "richtext/XHTMLRichText.h"

#include "platform/core/Error.h"
#include "platform/core/Guard.h"
#include "richtext/ComponentElements.h"
#include "richtext/PictureElement.h"
#include "richtext/XHTMLImporter.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>

namespace vindemar::richtext {

XHTMLRichText::XHTMLRichText(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, false);
}

XHTMLRichText::~XHTMLRichText()
{
    QObject::disconnect(m_ready);
    // The flows go first, while the behaviours that hear of it still exist.
    delete m_root.data();
}

QQmlEngine* XHTMLRichText::engine() const
{
    // An engine given through setEngine() wins; otherwise the nearest item that has one, from the
    // host itself upwards, supplies it.
    if (m_engine)
        return m_engine;
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (QQmlEngine* found = qmlEngine(item))
            return found;
    }
    return nullptr;
}

RichTextOptions XHTMLRichText::options() const
{
    return m_options ? *m_options : RichTextOptions::of(window());
}

void XHTMLRichText::setXhtml(XHTMLPtr document)
{
    if (document == m_document)
        return;
    // The old document's link must go before the pointer changes, or its late stylesheet would
    // mark the new document as changed.
    QObject::disconnect(m_ready);
    m_document = std::move(document);
    m_documentChanged = true;
    polish();
    if (!m_document || m_document->isExternalStylesheetsLoaded())
        return;
    // Only the first arrival of the stylesheet imports; the host never imports its document again.
    m_ready = connectGuarded(m_document.get(), &XHTML::externalStylesheetsLoaded, this, [this] {
        QObject::disconnect(m_ready);
        m_documentChanged = true;
        polish();
    });
    // The link is made first, so a load that ends inside this call is still heard. After an error
    // the flags stay set, and commit() goes on waiting for the stylesheets.
    try {
        m_document->loadStyleLinks();
    } catch (const Error& error) {
        m_log.error("{0}", messageOf(error));
    }
}

void XHTMLRichText::setNodeId(const QString& selector)
{
    if (selector == m_selector)
        return;
    m_selector = selector;
    m_selectorChanged = true;
    polish();
}

void XHTMLRichText::setBehaviours(const std::vector<BehaviourFactory>& factories)
{
    if (m_hasBehaviours)
        return;
    // Set even for an empty list, which therefore also shuts out later ones until the host leaves
    // its window.
    m_hasBehaviours = true;
    for (const BehaviourFactory& factory : factories) {
        std::unique_ptr<IXHTMLBehaviour> behaviour = factory ? factory(*this) : nullptr;
        if (!behaviour) {
            m_log.error("Unable to instantiate behaviour {0}", m_behaviours.size());
            continue;
        }
        m_behaviours.push_back(std::move(behaviour));
    }
    // Behaviours that arrive after the host has joined a window missed the call in itemChange()
    // and get it here.
    if (m_createdChildren) {
        for (const auto& behaviour : m_behaviours)
            behaviour->onCreateChildren();
    }
}

void XHTMLRichText::componentComplete()
{
    QQuickItem::componentComplete();
}

void XHTMLRichText::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    if (data.window && !m_createdChildren) {
        m_createdChildren = true;
        for (const auto& behaviour : m_behaviours)
            behaviour->onCreateChildren();
    } else if (!data.window) {
        // Leaving the window ends the rendering's links; the flows stay until the next commit.
        QObject::disconnect(m_ready);
        m_document.reset();
        // Deletes the flows at once, before the behaviours are cleared. The selector, options and
        // engine stay, so a host that joins a window again needs only its document and behaviours
        // anew.
        tearDown();
        m_behaviours.clear();
        m_hasBehaviours = false;
        m_createdChildren = false;
        m_css.reset();
    }
}

void XHTMLRichText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The height plays no part in the layout, so only a new width asks for a polish.
    if (newGeometry.width() != oldGeometry.width() && m_root)
        polish();
}

void XHTMLRichText::updatePolish()
{
    guarded([this] {
        commit();
        // A commit that imported has already laid out the root; this catches a change of width
        // alone.
        if (m_root && m_root->width() != width())
            layoutRoot();
    });
}

void XHTMLRichText::commit()
{
    if (!m_documentChanged && !m_selectorChanged)
        return;
    // The old rendering goes even when the new one has to wait. The return below keeps both flags
    // set, so the next commit tries again.
    tearDown();
    if (!m_document || !m_document->isExternalStylesheetsLoaded())
        return;
    xml::Node node;
    try {
        node = m_document->selectOne(m_selector);
    } catch (const Error& error) {
        m_log.error("{0}", messageOf(error));
    }
    // Cleared after a failed selector too, so that later polishes do not repeat the query; the
    // host then stays empty and cssParsed() is not emitted.
    m_documentChanged = m_selectorChanged = false;
    if (!node)
        return;
    XHTMLImporter importer(options());
    RenderFlow* root = importer.importToRenderFlow(*m_document, node);
    m_root = root;
    m_css = importer.getCSS();
    importer.clear();
    m_root->setParent(this);
    m_root->setParentItem(this);
    m_root->setY(1);
    watch(m_root);
    // The behaviours learn of the import before the first composition tells them of any flow.
    const XHTMLPtr document = m_document;
    // The local pointer keeps the document alive if a behaviour replaces the host's during these
    // calls.
    for (const auto& behaviour : m_behaviours)
        behaviour->onImportComplete(*document, document->flowElementXmlBiMap());
    emit cssParsed();
    // A behaviour or listener may have replaced or removed the rendering by now; root may then be
    // deleted and must not be touched.
    if (m_root != root)
        return;
    // The picture items must exist before the layout, since the handler in watch() places only
    // those it finds among the flow's children.
    loadPictures(*root);
    layoutRoot();
}

void XHTMLRichText::layoutRoot()
{
    if (!m_root)
        return;
    m_root->layout(width() > 0 ? std::optional<qreal>(width()) : std::nullopt, std::nullopt);
}

void XHTMLRichText::tearDown()
{
    if (m_root) {
        RenderFlow* root = m_root;
        // Forgotten before it is deleted, so that whatever runs during the deletion finds no root
        // and cannot delete it again.
        m_root = nullptr;
        root->setParentItem(nullptr);
        delete root;
    }
    m_css.reset();
    setImplicitHeight(0);
}

void XHTMLRichText::watch(RenderFlow* flow)
{
    connectGuarded(flow, &RenderFlow::updateComplete, this, [this](RenderFlow* laid) {
        // Only the root sizes the host: a root 100 high gives 103, with 1 above it from its y and
        // 2 below.
        if (laid == m_root)
            setImplicitHeight(laid->height() + 3);
        FloatableTextFlow* text = laid->textFlow();
        if (!text)
            return;
        for (QObject* child : laid->children()) {
            if (child->property("richtextPicture").isValid())
                child->setProperty("richtextPlaced", false);
        }
        text->walk([laid](textflow::FlowElement& element) {
            if (element.kind() != textflow::Element::Kind::Image || element.source.isEmpty())
                return;
            // The stored address is just a key that pairs a picture with its element; it is
            // compared, never followed.
            for (QObject* child : laid->children()) {
                if (child->property("richtextPicture").value<void*>() != &element)
                    continue;
                const QRectF at = laid->boundsOf(element);
                auto* item = static_cast<QQuickItem*>(child);
                item->setVisible(!at.isNull());
                item->setPosition(at.topLeft());
                item->setSize(at.size());
            }
        });
        emit renderFlowUpdateComplete(text);
        for (const auto& behaviour : m_behaviours)
            behaviour->onTextFlowUpdate(*text);
    });
    connectGuarded(flow, &RenderFlow::textFlowCleared, this, [this](RenderFlow* cleared) {
        FloatableTextFlow* text = cleared->textFlow();
        if (!text)
            return;
        emit textFlowCleared(text);
        for (const auto& behaviour : m_behaviours)
            behaviour->onTextFlowClear(*text);
    });
    connectGuarded(flow, &RenderFlow::clicked, this,
                   [this](RenderFlow* tapped, textflow::FlowElement* element, const QString& word) {
                       // The element and the word stay those of the tapped flow at each step
                       // outwards; only the reported flow changes.
                       for (RenderFlow* each = tapped; each; each = each->containingBlock())
                           emit renderFlowClick(each->textFlow(), element, word);
                   });
    connect(flow, &RenderFlow::flowElementMarked, this, &XHTMLRichText::flowElementMarked);
    connect(flow, &RenderFlow::flowElementUnmarked, this, &XHTMLRichText::flowElementUnmarked);
    for (RenderFlow* child : flow->childRenderFlows())
        watch(child);
}

void XHTMLRichText::loadPictures(RenderFlow& flow)
{
    for (RenderFlow* child : flow.childRenderFlows())
        loadPictures(*child);
    QQmlEngine* qml = engine();
    flow.textFlow()->walk([&](textflow::FlowElement& element) {
        if (element.kind() != textflow::Element::Kind::Image || element.source.isEmpty()
            || dynamic_cast<IComponentElement*>(&element))
            return;
        if (!qml) {
            m_log.warn("No engine to show the picture {0}", element.source);
            return;
        }
        QQmlComponent component(qml, QUrl("qrc:/Vindemar/RichText/RichTextPicture.qml"));
        auto* picture = qobject_cast<QQuickItem*>(component.create());
        if (!picture)
            return;
        // Keeps the QML garbage collector off the item; the flow, as its parent, deletes it.
        QQmlEngine::setObjectOwnership(picture, QQmlEngine::CppOwnership);
        picture->setParent(&flow);
        picture->setParentItem(&flow);
        picture->setVisible(false);
        picture->setProperty("richtextPicture", QVariant::fromValue<void*>(&element));
        const std::weak_ptr<textflow::FlowElement> weak = element.shared_from_this();
        const QString source = element.source;
        // The picture belongs to its flow, and the relay that calls this to the picture, so that a load
        // that ends after the flow or the host has gone calls nothing.
        auto settle = [log = m_log, picture, weak, source, rendered = QPointer<RenderFlow>(&flow)] {
            // Status 3 is logged as a failed load, and 1 hands over the size of a finished one.
            // Once the element has a natural size, further calls leave the layout alone.
            const int status = picture->property("status").toInt();
            auto shown = weak.lock();
            if (status == 3) {
                log.error("The picture {0} could not be loaded", source);
            } else if (auto* own = dynamic_cast<PictureElement*>(shown.get());
                       status == 1 && own && rendered && own->naturalSize().isEmpty()) {
                // A side left open follows the picture's own proportions, and the lines make room for it.
                if (own->setNaturalSize(picture->property("sourceSize").toSizeF())) {
                    rendered->textFlow()->markChanged();
                    rendered->relayout();
                }
            }
        };
        // The picture's status has no signal known at compile time.
        auto* relay = new SignalRelay(settle, picture);
        const QMetaObject* meta = picture->metaObject();
        QObject::connect(picture, meta->property(meta->indexOfProperty("status")).notifySignal(), relay,
                         relay->metaObject()->method(relay->metaObject()->indexOfSlot("fire()")));
        // Set only after the relay is connected, so that a change of status during this call is
        // heard.
        picture->setProperty("source",
                             QUrl::fromUserInput(source, QDir::currentPath(), QUrl::AssumeLocalFile));
        // Catches a status that was reached without a change signal.
        settle();
    });
}

} // namespace vindemar::richtext
