#include "platform/net/HttpClient.h"

#include "platform/core/Guard.h"
#include "platform/core/Launch.h"
#include "platform/core/Timer.h"

#include <QCoreApplication>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QPointer>

namespace vindemar {

namespace {

/// A body that cannot be rewound. Qt quietly sends a request again when its connection drops before the
/// answer, and a score that the service did receive would then be written twice.
class OneTimeBody : public QIODevice {
public:
    explicit OneTimeBody(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        open(ReadOnly);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_bytes.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_bytes.isEmpty())
            return -1;
        const qint64 size = std::min<qint64>(maxSize, m_bytes.size());
        std::copy_n(m_bytes.constData(), size, data);
        m_bytes.remove(0, size);
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

/// Gives up on a reply that falls silent, takes too long in all or grows too large, and lives as long as
/// that reply.
class Watchdog : public QObject {
public:
    explicit Watchdog(QNetworkReply& reply)
        : QObject(&reply)
        , m_reply(reply)
    {
        connect(&reply, &QNetworkReply::requestSent, this, [this] { m_silence.restart(); });
        connect(&reply, &QNetworkReply::metaDataChanged, this, [this] { m_silence.restart(); });
        connect(&reply, &QNetworkReply::uploadProgress, this, [this] { m_silence.restart(); });
        connect(&reply, &QNetworkReply::readyRead, this, [this] {
            m_silence.restart();
            if (m_reply.bytesAvailable() > HttpClient::MaxResponseSize)
                abort("The answer is too large");
        });
        m_silence.start();
        m_deadline.start();
    }

    HttpResponse response() const
    {
        HttpResponse response{.status = m_reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
        if (m_reply.isReadable())
            response.body = m_reply.readAll();

        const QNetworkReply::NetworkError error = m_reply.error();
        if (error == QNetworkReply::NoError && m_reason.isEmpty() && response.status < 300)
            return response;

        const bool isInsecure =
            error == QNetworkReply::SslHandshakeFailedError || error == QNetworkReply::InsecureRedirectError;
        response.failure = isInsecure ? HttpResponse::Failure::Security : HttpResponse::Failure::Io;
        response.errorText =
            QString("%1 (%2)").arg(reason(response.status), m_reply.url().toDisplayString(QUrl::RemoveQuery));
        return response;
    }

private:
    void abort(const QString& reason)
    {
        m_reason = reason;
        m_reply.abort();
    }

    QString reason(int status) const
    {
        if (!m_reason.isEmpty())
            return m_reason;
        if (status >= 300)
            return QString("The server answered with status %1").arg(status);
        if (m_reply.url().isEmpty())
            return "The address is not valid";
        if (m_reply.error() == QNetworkReply::ContentReSendError)
            return "The connection was lost";
        return m_reply.errorString().replace(m_reply.url().toString(), "the address");
    }

    QNetworkReply& m_reply;
    QString m_reason;
    Timer m_silence{Timer::Mode::Once, HttpClient::SilenceLimit,
                    [this] { abort("The server did not answer"); }};
    /// A byte now and then would otherwise hold a call open for ever.
    Timer m_deadline{Timer::Mode::Once, HttpClient::DeadlineLimit,
                     [this] { abort("The server did not answer"); }};
};

} // namespace

QString encodeQuery(const FormFields& fields)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return QString::fromLatin1(pairs.join('&'));
}

HttpClient& HttpClient::system()
{
    static auto* client = new HttpClient(QCoreApplication::instance());
    return *client;
}

HttpClient::HttpClient(QObject* parent)
    : QObject(parent)
{
    m_network.setAutoDeleteReplies(true);
}

HttpClient::~HttpClient()
{
    // The posts under way use the cookies of `m_network`.
    qDeleteAll(findChildren<QNetworkAccessManager*>(Qt::FindDirectChildrenOnly));
}

void HttpClient::get(const QString& address, QObject* receiver, Handler handler)
{
    await(m_network.get(QNetworkRequest(Launch::current().resolve(address))), receiver, std::move(handler));
}

void HttpClient::post(const QString& address, const QByteArray& contentType, const QByteArray& body,
                      QObject* receiver, Handler handler)
{
    QNetworkRequest request(Launch::current().resolve(address));
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // Followed, a redirection would turn this into a GET without its body.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    // A manager of its own means a new connection. One that was kept open may have died meanwhile,
    // and would also make the request wait for its turn.
    auto* network = new QNetworkAccessManager(this);
    network->setCookieJar(m_network.cookieJar());
    network->cookieJar()->setParent(&m_network);

    auto* device = new OneTimeBody(body);
    QNetworkReply* reply = network->post(request, device);
    device->setParent(reply);
    connect(reply, &QNetworkReply::finished, network, &QObject::deleteLater);
    await(reply, receiver, std::move(handler));
}

void HttpClient::postForm(const QString& address, const FormFields& fields, QObject* receiver,
                          Handler handler)
{
    post(address, "application/x-www-form-urlencoded", encodeQuery(fields).toLatin1(), receiver,
         std::move(handler));
}

void HttpClient::await(QNetworkReply* reply, QObject* receiver, Handler handler)
{
    ++m_transferCount;
    const auto* watchdog = new Watchdog(*reply);
    // The body is taken only when the answer ends, so what the reply holds is what has come.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, counted = qint64(0)]() mutable {
        m_receivedBytes += reply->bytesAvailable() - counted;
        counted = reply->bytesAvailable();
    });
    const auto finish = [this, watchdog, receiver = QPointer(receiver), handler = std::move(handler)] {
        --m_transferCount;
        if (receiver)
            guarded([&] { handler(watchdog->response()); });
    };
    connect(reply, &QNetworkReply::finished, this, finish, Qt::SingleShotConnection);
}

} // namespace vindemar
