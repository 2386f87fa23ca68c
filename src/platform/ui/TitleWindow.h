#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Skinnable.h"

#include <QColor>
#include <QVariantMap>

#include <array>
#include <optional>

namespace vindemar {

class PopUpLayer;

/// A movable pop-up window with a title, one content element, an optional control bar and a close
/// button. Its frame is chosen by its style name, and reads the window's style values on every layout.
///
/// The window does not close itself: it says that it is asked to close, and its owner takes it away. The
/// request comes from the close button, from content inside it (`requestCloseFrom`) or from anyone that
/// holds the window.
class TitleWindow : public SkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString styleName READ styleName WRITE setStyleName NOTIFY styleNameChanged)
    Q_PROPERTY(qreal frameInset READ frameInset NOTIFY frameChanged)
    Q_PROPERTY(bool dropShadowShown READ isDropShadowShown NOTIFY frameChanged)
    Q_PROPERTY(qreal topRadius READ topRadius NOTIFY frameChanged)
    Q_PROPERTY(qreal bottomRadius READ bottomRadius NOTIFY frameChanged)
    Q_PROPERTY(qreal bottomMaskRadius READ bottomMaskRadius NOTIFY frameChanged)
    Q_PROPERTY(QColor borderStrokeColor READ borderStrokeColor NOTIFY frameChanged)
    Q_PROPERTY(qreal borderStrokeAlpha READ borderStrokeAlpha NOTIFY frameChanged)
    Q_PROPERTY(QVariantMap styles READ styles NOTIFY stylesChanged)

public:
    /// The radius of the top corners, and of the bottom ones without a control bar.
    static constexpr qreal fixedRadius = 12;

    explicit TitleWindow(QQuickItem* parent = nullptr);

    const QString& title() const { return m_title; }
    void setTitle(const QString& title);

    const QString& styleName() const { return m_styleName; }
    /// Picks the frame of that name; set it before the window is shown.
    void setStyleName(const QString& name);
    /// The frame that a style name selects.
    static QUrl frameFor(const QString& styleName);

    /// The window takes it, and shows it in its content area.
    void setContent(QQuickItem* content);
    QQuickItem* content() const { return m_content; }
    /// Null takes the control bar away.
    void setControlBarContent(QQuickItem* content);
    bool hasControlBar() const { return m_controlBarContent; }

    void setCloseButtonVisible(bool visible);
    bool isCloseButtonVisible() const { return m_isCloseButtonVisible; }
    /// What the close button is called to those who cannot see it.
    void setCloseButtonName(const QString& name);

    /// Unset when the frame has no such value.
    QVariant style(const QString& name) const { return m_styles.value(name); }
    void setStyle(const QString& name, const QVariant& value);
    const QVariantMap& styles() const { return m_styles; }

    /// Asks the window to close.
    void requestClose() { emit closeRequested(); }
    /// Asks the nearest window around the item to close; false when it is in none.
    static bool requestCloseFrom(const QQuickItem* item);

    qreal frameInset() const { return m_frameInset; }
    bool isDropShadowShown() const { return m_isDropShadowShown; }
    qreal topRadius() const { return m_topRadius; }
    qreal bottomRadius() const { return m_bottomRadius; }
    qreal bottomMaskRadius() const { return m_bottomMaskRadius; }
    QColor borderStrokeColor() const { return m_borderStrokeColor; }
    qreal borderStrokeAlpha() const { return m_borderStrokeAlpha; }

signals:
    void titleChanged();
    void styleNameChanged();
    void stylesChanged();
    void frameChanged();
    void closeRequested();
    /// The learner drags the window; a listener may change where it goes.
    void moving(QRectF& bounds);

protected:
    QString getCurrentSkinState() const override;
    void commitProperties() override;
    void onAddedToStage() override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    /// What no control of the window takes, a greyed one included, stops at the window: it would
    /// otherwise reach the screen behind.
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void layOutFrame();
    void placeContent();
    void moveBy(const QPointF& distance);

    Part<Label> titleDisplay{this, "titleDisplay", Optional};
    Part<Element> contentGroup{this, "contentGroup", Required};
    Part<Button> closeButton{this, "closeButton", Optional};
    Part<Element> moveArea{this, "moveArea", Optional};
    Part<Element> controlBarGroup{this, "controlBarGroup", Optional};

    QString m_title;
    QString m_styleName;
    QVariantMap m_styles;
    QPointer<QQuickItem> m_content;
    QPointer<QQuickItem> m_controlBarContent;
    std::array<QMetaObject::Connection, 2> m_contentFill;
    bool m_isCloseButtonVisible = true;
    QString m_closeButtonName;
    QPointer<PopUpLayer> m_layer;
    std::optional<QPointF> m_dragFrom;

    std::optional<qreal> m_appliedRadius;
    qreal m_frameInset = 0;
    bool m_isDropShadowShown = false;
    qreal m_topRadius = fixedRadius;
    qreal m_bottomRadius = fixedRadius;
    qreal m_bottomMaskRadius = fixedRadius;
    QColor m_borderStrokeColor;
    qreal m_borderStrokeAlpha = 1;
};

} // namespace vindemar
