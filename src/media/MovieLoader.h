#pragma once

#include "media/WebSurface.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// Shows what an address holds, scaled into its own rectangle keeping its shape: a picture, an
/// animated picture, a video file, or an embeddable player, which is a web page.
///
/// A player page tells that it is ready by setting its title to "onReady", and may offer the
/// functions setSize(width, height), playVideo() and stopVideo(). It sees nothing of the application.
class MovieLoader : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
    Q_PROPERTY(QString kind READ kind NOTIFY sourceChanged)
    Q_PROPERTY(bool unavailable READ isUnavailable NOTIFY unavailableChanged)

public:
    explicit MovieLoader(QQuickItem* parent = nullptr);
    ~MovieLoader() override;

    QUrl source() const { return m_source; }
    /// "picture", "animation", "video", "player", or empty before anything is loaded.
    QString kind() const { return m_kind; }
    bool isUnavailable() const { return m_unavailable; }
    Q_INVOKABLE void load(const QUrl& source);
    Q_INVOKABLE void unload();

    /// What the loaded player offers; only a player page offers anything.
    Q_INVOKABLE bool offers(const QString& function) const { return m_offered.contains(function); }
    /// Sizes the loader and the player in it.
    Q_INVOKABLE void setSize(double width, double height);
    using QQuickItem::setSize;
    Q_INVOKABLE void playVideo();
    Q_INVOKABLE void stopVideo();

    /// The web view of a player page, or the player of a video file; none for a picture.
    QQuickItem* content() const { return m_content; }

signals:
    void sourceChanged();
    void unavailableChanged();
    /// What the address holds has arrived.
    void complete();
    /// The loaded player is ready to be sized and played.
    void ready();
    /// A press anywhere on what is shown, once it has loaded; none while nothing is, or it is
    /// unavailable.
    void pressed();

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private slots:
    void onPictureStatus();

private:
    void showPicture(const QString& type);
    void showVideo();
    void showPlayer();
    void askWhatThePlayerOffers();
    void fitContent();
    void becomeUnavailable();
    void completed();
    void reportPress();

    QUrl m_source;
    QString m_kind;
    bool m_unavailable = false;
    bool m_loaded = false;
    QStringList m_offered;
    QPointer<QQuickItem> m_content;
    QPointer<WebSurface> m_page;
};

} // namespace vindemar
