#pragma once

#include "platform/css/Cascade.h"
#include "richtext/Behaviour.h"
#include "richtext/Options.h"
#include "richtext/RenderFlow.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vindemar::richtext {

/// Shows one node of a document, chosen by a CSS selector, as formatted text with its boxes.
///
/// It waits for the document's linked stylesheet, imports the node into render flows, and calls its
/// behaviours after the import, after every composition and when a flow goes. The root flow is as wide
/// as the host and stands 1 pixel below its top; the host is 3 pixels taller than it.
///
/// For the exercise view: give `setBehaviours` before the host joins a window, then the document and
/// the selector; listen to `cssParsed` for the end of an import and to `renderFlowClick` for taps.
/// Its options are its window's unless it is given its own.
class XHTMLRichText : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using BehaviourFactory = std::function<std::unique_ptr<IXHTMLBehaviour>(XHTMLRichText&)>;

    explicit XHTMLRichText(QQuickItem* parent = nullptr);
    ~XHTMLRichText() override;

    /// The same document again is ignored; none removes the rendering at the next commit.
    void setXhtml(XHTMLPtr document);
    const XHTMLPtr& xhtml() const { return m_document; }
    /// The selector of the node to show.
    void setNodeId(const QString& selector);
    /// Ignored while a list is in force; a factory that gives nothing is logged and skipped.
    void setBehaviours(const std::vector<BehaviourFactory>& factories);
    const std::vector<std::unique_ptr<IXHTMLBehaviour>>& behaviours() const { return m_behaviours; }
    /// The stylesheets of the last import; null before one and after the host has left its window.
    const std::shared_ptr<css::Cascade>& css() const { return m_css; }
    RenderFlow* rootRenderFlow() const { return m_root; }
    /// Options of its own, which hold from the next import on, whatever its window's are.
    void setOptions(const RichTextOptions& options) { m_options = options; }
    /// What the next import is made with.
    RichTextOptions options() const;
    /// The engine that makes the controls over gaps; the host's own when it was made by one.
    QQmlEngine* engine() const;
    void setEngine(QQmlEngine* engine) { m_engine = engine; }

    /// Commits now, rather than before the next frame.
    void commit();

signals:
    void cssParsed();
    void renderFlowUpdateComplete(vindemar::richtext::FloatableTextFlow* flow);
    void textFlowCleared(vindemar::richtext::FloatableTextFlow* flow);
    /// An element of any of the host's flows is to show the icon of a marking class, or none.
    void flowElementMarked(vindemar::textflow::FlowElement* element, const QString& markingClass);
    /// An element's marking icon is to go.
    void flowElementUnmarked(vindemar::textflow::FlowElement* element);
    /// Once for the flow tapped and once for each flow around it, innermost first.
    void renderFlowClick(vindemar::richtext::FloatableTextFlow* flow,
                         vindemar::textflow::FlowElement* element, const QString& word);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void watch(RenderFlow* flow);
    void tearDown();
    void layoutRoot();
    void loadPictures(RenderFlow& flow);

    Logger m_log{typeid(XHTMLRichText)};
    XHTMLPtr m_document;
    QMetaObject::Connection m_ready;
    QString m_selector;
    bool m_documentChanged = false;
    bool m_selectorChanged = false;
    bool m_createdChildren = false;
    QPointer<RenderFlow> m_root;
    std::shared_ptr<css::Cascade> m_css;
    std::vector<std::unique_ptr<IXHTMLBehaviour>> m_behaviours;
    bool m_hasBehaviours = false;
    QPointer<QQmlEngine> m_engine;
    std::optional<RichTextOptions> m_options;
};

} // namespace vindemar::richtext
