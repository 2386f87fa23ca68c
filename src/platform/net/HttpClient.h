#pragma once

#include "platform/core/Seam.h"

#include <QNetworkAccessManager>

#include <chrono>
#include <functional>

namespace vindemar {

/// How a request ended.
struct HttpResponse {
    enum class Failure {
        None,
        /// No connection, a broken or silent one, a missing file, or an error status.
        Io,
        /// A certificate that cannot be trusted, or a redirection from https to http.
        Security,
    };

    bool succeeded() const { return failure == Failure::None; }
    QString text() const { return QString::fromUtf8(body); }

    /// 0 when no server answered, and for a local file.
    int status = 0;
    QByteArray body{};
    Failure failure = Failure::None;
    /// Names the address without its query, which may hold a session's id.
    QString errorText{};
};

using FormFields = QList<std::pair<QString, QString>>;

/// "name=value&name=value", with each name and value escaped on its own.
QString encodeQuery(const FormFields& fields);

/// Fetches and posts over HTTP, and reads local files through the same calls. Cookies last as long as it
/// does.
///
/// Every request ends in exactly one call of its handler, from the event loop, unless its receiver has
/// gone by then. Addresses may be relative to the launch's base.
class HttpClient : public QObject, public Seam<HttpClient> {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    static constexpr std::chrono::seconds SilenceLimit{30};
    /// However steadily an answer trickles in, the call ends as a silent one would after this long.
    static constexpr std::chrono::seconds DeadlineLimit{90};
    static constexpr qint64 MaxResponseSize = 64 * 1024 * 1024;

    static HttpClient& system();
    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    void get(const QString& address, QObject* receiver, Handler handler);
    /// The body is sent at once, and once at most, whatever becomes of the connection. A redirection is a
    /// failure.
    void post(const QString& address, const QByteArray& contentType, const QByteArray& body,
              QObject* receiver, Handler handler);
    void postForm(const QString& address, const FormFields& fields, QObject* receiver, Handler handler);

    /// True when no request is under way.
    bool isIdle() const { return m_transferCount == 0; }
    /// The bytes of answers' bodies that have come so far, for whoever watches a slow server.
    qint64 receivedBytes() const { return m_receivedBytes; }

private:
    void await(QNetworkReply* reply, QObject* receiver, Handler handler);

    QNetworkAccessManager m_network;
    int m_transferCount = 0;
    qint64 m_receivedBytes = 0;
};

} // namespace vindemar
