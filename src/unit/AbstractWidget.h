#pragma once

#include "platform/ui/Skinnable.h"
#include "platform/xml/Node.h"
#include "platform/xml/Watcher.h"
#include "unit/UnitLayout.h"
#include "unit/WidgetChrome.h"
#include "unit/WidgetText.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vindemar {

/// One tile of a unit's board: the view of one widget element, with a caption in its chrome and a text.
///
/// It reads all it shows from its element, and turns every change of an attribute into a signal, so that
/// the skin and the board follow the element. The kinds add what they show and what a tap does.
class AbstractWidget : public vindemar::SkinnableComponent, public IUnitLayoutElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widgets are made by the board")
    Q_PROPERTY(QString caption READ caption NOTIFY captionAttrChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY placeholderChanged)
    Q_PROPERTY(QString mediaFolder READ mediaFolder NOTIFY mediaFolderChanged)
    Q_PROPERTY(QString thumbnailScript READ thumbnailScript NOTIFY thumbnailScriptChanged)
    Q_PROPERTY(bool editable READ isEditable NOTIFY editableChanged)

public:
    /// The product code that starts every score identifier of a widget.
    static constexpr auto ProductCode = "54";

    Part<WidgetChrome> widgetChrome{this, "widgetChrome", Required};
    Part<WidgetText> widgetText{this, "widgetText", Required};
    /// Upload progress, in the course builder's skins.
    Part<Element> progressRange{this, "progressRange", Optional};

    explicit AbstractWidget(QQuickItem* parent = nullptr);
    ~AbstractWidget() override;

    const xml::Node& xml() const { return m_xml; }
    /// Watches the element from now on; the element it has already changes nothing.
    void setXml(const xml::Node& element);

    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    /// Set by the board: the next commit copies the caption into the chrome.
    void setWidgetCaptionChanged(bool changed);

    const QString& mediaFolder() const { return m_mediaFolder; }
    void setMediaFolder(const QString& folder);
    const QString& thumbnailScript() const { return m_thumbnailScript; }
    void setThumbnailScript(const QString& address);
    const QString& placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString& text);

    /// Set by the board as its selection and its drag change.
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isDragging() const { return m_dragging; }
    void setDragging(bool dragging);
    /// "dragging" while dragged, else "selected" while selected, else "normal".
    QString viewState() const;

    QString caption() const { return m_xml.attribute("caption"); }
    /// The markup in the element's `text` child; empty without one.
    QString text() const;
    /// Stores the markup in the `text` child, adding one when there is none, and announces it.
    void setText(const QString& markup);
    /// Identifies the widget in score records: the product, the course, the unit and the widget.
    QString quilloryUID() const;

    // IUnitLayoutElement
    quint32 column() const override;
    quint32 ypos() const override;
    quint32 span() const override;
    void setLayoutheight(quint32 height) override;
    void setLayoutBoundsSize(double width) override;
    void setLayoutBoundsPosition(double x, double y) override;
    double layoutBoundsHeight() const override { return height(); }

    /// Ends a rename: the caption input's words, without blanks around them, become the caption.
    void commitCaptionEdit();

    void setUploading(bool visible);
    void setProgress(double bytesLoaded, double bytesTotal);

    /// A web address is one with the web's own scheme, in any case; anything else names a file.
    static bool isWebAddress(const QString& address);
    /// An address for a media value: a web address as it is, or a file in the media folder.
    QString mediaAddress(const QString& value) const;

signals:
    void placeholderChanged();
    void mediaFolderChanged();
    void thumbnailScriptChanged();
    void editableChanged();
    void textChanged();
    /// Any attribute of the element was added, changed or removed: the attribute's name with
    /// "AttrChanged" after it.
    void attributeChanged(const QString& eventType);
    void captionAttrChanged();
    void spanAttrChanged();
    void columnAttrChanged();
    void yposAttrChanged();
    /// The widget's place on the grid changed, or its height: the board lays itself out again.
    void layoutChanged();

    void openMedia(const QString& source);
    void openContent(const QString& contentUID);
    void playVideo();
    void playAudio();
    void textSelected(const textflow::Format& format);
    /// No browser opened a link of the widget's text.
    void linkNotOpened();
    void captionSelected(const QString& caption, const QString& address);

protected:
    QString getCurrentSkinState() const override;
    void commitProperties() override;
    void onRemovedFromStage() override;
    /// Called for each attribute that changes, after the signals of the base.
    virtual void onAttributeChanged(const QString& name) { Q_UNUSED(name) }
    /// The lowest height of the widget, whatever its content.
    virtual double minimumHeight() const { return 80; }

private:
    void onElementChange(const xml::Change& change);
    void watchCaptionInput(WidgetChrome& chrome);

    xml::Node m_xml;
    std::unique_ptr<xml::Watcher> m_watcher;
    bool m_editable = false;
    bool m_widgetCaptionChanged = false;
    QString m_mediaFolder;
    QString m_thumbnailScript;
    QString m_placeholder;
    bool m_selected = false;
    bool m_dragging = false;
};

} // namespace vindemar
