/*
 * Keeps a record for each marked element and draws a picture beside it once its text has been laid
 * out. Marking only stores the element and its class; the picture is made and positioned by
 * `place` after a composition. Clearing a flow drops all pictures but keeps the records, so the
 * next update makes them again. Records are keyed by the element's address and also hold it
 * weakly, so an expired one must be recognised before the element is used.
 */
#include "exercise/MarkableIconsBehaviour.h"

#include "exercise/Model.h"
#include "platform/core/Error.h"
#include "platform/core/Guard.h"
#include "richtext/FtxUtil.h"
#include "richtext/XHTMLRichText.h"

#include <QPainter>

namespace vindemar {

const MarkingIcons::Style& MarkingIcons::correctIcon()
{
    static const Style style{QUrl("qrc:/Vindemar/Exercise/skins/icons/correctIcon.svg"), 16, 16};
    return style;
}

const MarkingIcons::Style& MarkingIcons::incorrectIcon()
{
    static const Style style{QUrl("qrc:/Vindemar/Exercise/skins/icons/incorrectIcon.svg"), 16, 16};
    return style;
}

const MarkingIcons::Style* MarkingIcons::forMarkingClass(const QString& markingClass)
{
    if (markingClass == Answer::CORRECT)
        return &correctIcon();
    if (markingClass == Answer::INCORRECT)
        return &incorrectIcon();
    // The caller must expect null: `place` then gives the picture no source and a size of 0 by 0.
    return nullptr;
}

IconPicture::IconPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setObjectName("markingIcon");
    setAntialiasing(true);
}

void IconPicture::setSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    // QImage reads a path and not a URL, so `qrc:/a/b.svg` becomes `:/a/b.svg`, the form Qt uses
    // for resources.
    const QString path = source.scheme() == "qrc" ? ':' + source.path() : source.toLocalFile();
    m_image = source.isEmpty() ? QImage() : QImage(path);
    update();
}

void IconPicture::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(0, 0, width(), height()), m_image);
}

void MarkableIconsBehaviour::FlowElementIcon::createComponent(QQuickItem* parent)
{
    m_component = new IconPicture(parent);
    m_component->setVisible(false);
}

void MarkableIconsBehaviour::FlowElementIcon::removeComponent()
{
    // The pointer is weak and may already be null, since a picture is destroyed along with the
    // render flow that it is a child of. One that still exists is taken off the screen at once and
    // deleted later from the event loop.
    if (m_component) {
        m_component->setParentItem(nullptr);
        m_component->deleteLater();
    }
    m_component = nullptr;
}

void MarkableIconsBehaviour::FlowElementIcon::setIconProperties(const QUrl& source, qreal width, qreal height)
{
    if (!m_component)
        throw Error("Attempt to set icon properties before the icon component was created");
    m_component->setSource(source);
    m_component->setSize(QSizeF(width, height));
}

MarkableIconsBehaviour::MarkableIconsBehaviour(richtext::XHTMLRichText& container)
    : AbstractXHTMLBehaviour(container)
{
    // Every flow of the host passes its marks on to the host.
    connectGuarded(&container, &richtext::XHTMLRichText::flowElementMarked, &m_life,
                   [this](textflow::FlowElement* element, const QString& markingClass) {
                       onMarked(element, markingClass);
                   });
    connectGuarded(&container, &richtext::XHTMLRichText::flowElementUnmarked, &m_life,
                   [this](textflow::FlowElement* element) { onUnmarked(element); });
}

MarkableIconsBehaviour::~MarkableIconsBehaviour()
{
    // The pictures belong to the render flows and not to this object, so they would stay on screen
    // if they were not removed here.
    for (FlowElementIcon& icon : m_icons)
        icon.removeComponent();
}

IconPicture* MarkableIconsBehaviour::iconOf(const textflow::FlowElement& element) const
{
    const auto found = m_icons.constFind(&element);
    // A matching address is not enough: the record may be left from an element that is gone, whose
    // address a new one has taken over.
    return found == m_icons.cend() || found->element.expired() ? nullptr : found->component();
}

void MarkableIconsBehaviour::onImportComplete(XHTML&, FlowElementXmlBiMap& map)
{
    // Only the address is kept, so the map must outlive its use in `place`.
    m_map = &map;
}

void MarkableIconsBehaviour::onMarked(textflow::FlowElement* element, const QString& markingClass)
{
    if (!element)
        return;
    // Takes the old picture down before the record is replaced; overwriting the record alone would
    // lose the only pointer to it.
    onUnmarked(element);
    FlowElementIcon icon;
    icon.element = element->weak_from_this();
    icon.markingClass = markingClass;
    m_icons.insert(element, icon);
}

void MarkableIconsBehaviour::onUnmarked(textflow::FlowElement* element)
{
    auto found = m_icons.find(element);
    if (found == m_icons.end())
        return;
    found->removeComponent();
    m_icons.erase(found);
}

void MarkableIconsBehaviour::onTextFlowUpdate(richtext::FloatableTextFlow&)
{
    // Every icon, not only those of this flow: a composition may move what lies below it.
    for (auto it = m_icons.begin(); it != m_icons.end();) {
        // Must come before `place`, which locks the weak pointer and uses the result without a
        // test.
        if (it->element.expired()) {
            it->removeComponent();
            it = m_icons.erase(it);
            continue;
        }
        place(*it);
        ++it;
    }
}

void MarkableIconsBehaviour::place(FlowElementIcon& icon)
{
    const textflow::FlowElementPtr element = icon.element.lock();
    auto* flow = dynamic_cast<richtext::FloatableTextFlow*>(element->getTextFlow());
    richtext::RenderFlow* holder = flow ? flow->renderFlow : nullptr;
    // An element that is in no flow, or in one that is not being rendered, has nowhere to put a
    // picture; its record waits for a later update.
    if (!holder)
        return;
    if (!icon.hasComponent())
        icon.createComponent(holder);
    IconPicture* picture = icon.component();
    if (const MarkingIcons::Style* style = MarkingIcons::forMarkingClass(icon.markingClass))
        icon.setIconProperties(style->source, style->width, style->height);
    else
        icon.setIconProperties(QUrl(), 0, 0);

    // An element without bounds has no position, so its picture is hidden but kept for an update
    // that finds some.
    const std::optional<QRectF> bounds = richtext::FtxUtil::getFlowElementBounds(*element);
    if (!bounds) {
        picture->setVisible(false);
        return;
    }
    const textflow::Composition* composition = holder->composition();
    const bool taller = composition && composition->lineCount() > 1
                        && bounds->height() - composition->lineRect(1).height() > 10;
    const xml::Node node = m_map ? m_map->getXML(element.get()) : xml::Node();
    const bool control = node && (node.isNamed(u"input") || node.isNamed(u"select"));
    // With bounds from 100 to 200 and a picture 16 wide, x is 100 for a taller element, 184 for an
    // input or select, and 200 for anything else. The bottoms are lined up in each case. The size
    // set above is needed here, so it has to come first.
    const qreal x = taller ? bounds->left() : control ? bounds->right() - picture->width() : bounds->right();
    picture->setPosition(QPointF(x, bounds->bottom() - picture->height()));
    picture->setVisible(true);
}

void MarkableIconsBehaviour::onTextFlowClear(richtext::FloatableTextFlow&)
{
    // The records stay; their pictures come back with the next composition.
    for (FlowElementIcon& icon : m_icons)
        icon.removeComponent();
}

} // namespace vindemar
