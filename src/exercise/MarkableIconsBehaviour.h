#pragma once

#include "richtext/Behaviour.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>

namespace vindemar {

/// The tick of a correct answer and the cross of an incorrect one: their pictures and the size that they
/// are shown at.
struct MarkingIcons {
    struct Style {
        QUrl source;
        qreal width;
        qreal height;
    };
    static const Style& correctIcon();
    static const Style& incorrectIcon();
    /// The style for a marking class; none for "neutral", for none at all and for anything else.
    static const Style* forMarkingClass(const QString& markingClass);
};

/// A small picture, drawn at the item's size.
class IconPicture : public QQuickPaintedItem {
    Q_OBJECT

public:
    explicit IconPicture(QQuickItem* parent = nullptr);

    const QUrl& source() const { return m_source; }
    /// None leaves it empty.
    void setSource(const QUrl& source);
    void paint(QPainter* painter) override;

private:
    QUrl m_source;
    QImage m_image;
};

/// Draws a tick or a cross beside each marked answer of a host's texts: inside the right edge of a gap
/// or drop-down, just after a word, or at the left edge of an answer that runs over two lines. Marking an
/// element again replaces its icon; marking it with no class leaves it without one.
///
/// The screen marks an element by emitting `flowElementMarked` (or `flowElementUnmarked`) on the render
/// flow that shows it, and then composes that flow; the icons are placed after each composition.
class MarkableIconsBehaviour : public richtext::AbstractXHTMLBehaviour {
public:
    explicit MarkableIconsBehaviour(richtext::XHTMLRichText& container);
    ~MarkableIconsBehaviour() override;

    void onTextFlowUpdate(richtext::FloatableTextFlow& flow) override;
    void onImportComplete(XHTML& document, FlowElementXmlBiMap& map) override;
    void onTextFlowClear(richtext::FloatableTextFlow& flow) override;

    /// The icon shown for an element, or null.
    IconPicture* iconOf(const textflow::FlowElement& element) const;

private:
    /// One marked element and its picture, which exists only between a composition and the next clear.
    class FlowElementIcon {
    public:
        std::weak_ptr<textflow::FlowElement> element;
        QString markingClass;

        void createComponent(QQuickItem* parent);
        bool hasComponent() const { return m_component != nullptr; }
        IconPicture* component() const { return m_component; }
        void removeComponent();
        /// Throws unless the component exists.
        void setIconProperties(const QUrl& source, qreal width, qreal height);

    private:
        QPointer<IconPicture> m_component;
    };

    void onMarked(textflow::FlowElement* element, const QString& markingClass);
    void onUnmarked(textflow::FlowElement* element);
    void place(FlowElementIcon& icon);

    QObject m_life;
    QHash<const textflow::FlowElement*, FlowElementIcon> m_icons;
    FlowElementXmlBiMap* m_map = nullptr;
};

} // namespace vindemar
