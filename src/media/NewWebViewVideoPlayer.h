#pragma once

#include "media/VideoPlayer.h"
#include "media/WebSurface.h"

#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vindemar {

/// Shows a video page, or any web page, in the platform's web view over the rectangle that the player
/// takes, clipped to the visible part of the list it scrolls in. Pop-ups hide every such view, since
/// on a tablet it would stand above them.
///
/// A source "youtube:ID" shows the outside video service's player for that video; a web address is
/// opened as it is; markup is shown as a page; anything else says that it is not supported.
class NewWebViewVideoPlayer : public QQuickItem, public IVideoPlayer {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(vindemar::IVideoPlayer)
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit NewWebViewVideoPlayer(QQuickItem* parent = nullptr);
    ~NewWebViewVideoPlayer() override;

    static void hideAllVideo();
    static void showAllVideo();

    /// The page shown for a source that is not a web address.
    static QString sourceToHtml(const QString& source);
    /// A page that holds a video file at a web address, stopped until the learner starts it with its
    /// controls; none for an address that names no video file. The web engine would play such a file,
    /// with its sound, as soon as it was shown on its own.
    static std::optional<QString> videoFilePage(const QString& address);
    /// Where the outside video service's pages come from, such as "video.example.org".
    static QString webHost();

    QVariant source() const override { return m_source; }
    void setSource(const QVariant& source) override;
    /// Playback is the learner's, inside the page.
    Q_INVOKABLE void play() override {}
    /// Drops the web view one frame later; the player shows nothing until it is shown again.
    Q_INVOKABLE void stop() override;

    /// The rectangle of the screen that the web view covers, in device units; none before the first
    /// layout.
    std::optional<QRectF> viewPort() const { return m_viewPort; }
    bool hasWebView() const { return m_web != nullptr; }
    bool isWebViewShown() const;
    double dpiScaleFactor() const { return m_dpiScaleFactor; }

signals:
    void sourceChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void addedToDisplay();
    void removedFromDisplay();
    void load();
    void layoutWebView();
    void destroyWebView();
    QRectF visibleArea() const;

    QVariant m_source;
    bool m_sourceChanged = false;
    double m_dpiScaleFactor = 1;
    std::optional<QRectF> m_viewPort;
    QPointer<WebSurface> m_web;
    QMetaObject::Connection m_frames;
};

} // namespace vindemar
