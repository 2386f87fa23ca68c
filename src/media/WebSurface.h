#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <functional>

class QQmlEngine;

namespace vindemar {

/// A web page drawn by the platform's own web view, reached through the skin engine so that the web
/// engine is loaded only when the first page is shown. This is the one place that names its properties.
///
/// The page sees nothing of the application, and is kept from local files: it can go only to web
/// addresses, and shows nothing when it tries to go elsewhere.
class WebSurface : public QObject {
    Q_OBJECT

public:
    /// Null when the platform offers no web view; the reason is logged.
    static WebSurface* create(QQmlEngine& engine, QObject* parent);
    ~WebSurface() override;

    QQuickItem* item() const { return m_view; }
    void loadUrl(const QUrl& url);
    void loadHtml(const QString& html);
    /// Whether the page may start sound or video without a tap inside it; it may not unless allowed.
    /// Only the desktop's web engine is told; a tablet's own web view keeps its own rule.
    void setPlaysWithoutTap(bool allowed);
    /// Runs a script in the page and hands its result back, for as long as `receiver` lives.
    void runScript(const QString& script, QObject* receiver, std::function<void(const QVariant&)> done);

    /// Only web addresses may be shown as pages.
    static bool isWebAddress(const QString& text);

signals:
    void loaded();

private slots:
    void onUrlChanged();
    void onLoadingChanged();

private:
    explicit WebSurface(QQuickItem* view, QObject* parent);

    QPointer<QQuickItem> m_view;
};

} // namespace vindemar
