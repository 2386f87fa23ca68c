#include "tools/service/StandIn.h"

#include "platform/amf/Packet.h"
#include "tools/service/HttpServer.h"
#include "tools/service/PrintPage.h"
#include "tools/service/Samples.h"
#include "tools/service/StartPage.h"
#include "tools/service/VideoPages.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>

#include <httplib.h>

namespace vindemar::standin {

using httplib::Request;
using httplib::Response;

namespace {

constexpr auto Host = "127.0.0.1";
constexpr auto GatewayFolder = "/Software/Ledgerly/web/amfphp/";
constexpr auto SessionCookie = "PHPSESSID";
constexpr size_t MaxRequestSize = 16 * 1024 * 1024;

/// The database holds the password hashes, so only its owner may read it. A folder that was there before
/// keeps its permissions, as it may be shared.
QString databaseFileIn(const QString& folder)
{
    constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
    if (!QDir(folder).exists()
        && (!QDir().mkpath(folder) || !QFile::setPermissions(folder, OwnerOnly | QFile::ExeOwner)))
        throw Error(QString("Cannot make the data folder %1").arg(folder));

    const QString file = QDir(folder).filePath("service.sqlite");
    // An empty file is a new database to SQLite, which gives its journal the file's permissions.
    QFile database(file);
    if (!database.open(QIODevice::ReadWrite, OwnerOnly) || !database.setPermissions(OwnerOnly))
        throw Error(QString("Cannot open %1: %2").arg(file, database.errorString()));
    return file;
}

/// The cookie, or else the token that the player was launched with.
QString loginTokenOf(const Request& request)
{
    static const QRegularExpression cookie(QString(R"((?:^|;\s*)%1=(\w+))").arg(SessionCookie));
    const auto match = cookie.match(QString::fromStdString(request.get_header_value("Cookie")));
    return match.hasMatch() ? match.captured(1)
                            : QString::fromStdString(request.get_param_value(SessionCookie));
}

/// The library sends the right bytes for a range that runs past the end of a file, but names the wrong ones.
void correctContentRange(const Request&, Response& response)
{
    static const QRegularExpression form(R"(^bytes (\d+)-\d+/(\d+)$)");
    const auto header = response.headers.find("Content-Range");
    if (header == response.headers.end() || response.has_header("Content-Encoding"))
        return;

    const auto range = form.match(QString::fromStdString(header->second));
    if (!range.hasMatch())
        return;
    const qulonglong first = range.captured(1).toULongLong();
    const QString sent =
        response.body.empty() ? "*" : QString("%1-%2").arg(first).arg(first + response.body.size() - 1);
    header->second = QString("bytes %1/%2").arg(sent, range.captured(2)).toStdString();
}

} // namespace

StandIn::StandIn(const Options& options)
    : m_interceptor(options.interceptor ? *options.interceptor : m_noInterceptor)
    , m_content(options.contentFolder)
    , m_gateway(databaseFileIn(options.dataFolder), m_content, m_interceptor)
    , m_server(std::make_unique<HttpServer>())
{
    route();
    listen(options.port);
}

StandIn::~StandIn()
{
    m_server->stop();
    m_listener.join();
}

QUrl StandIn::base() const
{
    return QString("http://%1:%2/").arg(Host).arg(m_port);
}

QString StandIn::gatewayAddress() const
{
    return base().resolved(QString(GatewayFolder) + "gateway.php").toString();
}

// One picture for every document, and one for every exercise, named by its content identifier.
void StandIn::serveThumbnail(const Request& request, Response& response)
{
    static const QRegularExpression contentIdentifier(
        QRegularExpression::anchoredPattern(R"([0-9]+(\.[0-9]+){3})"));
    const char* picture = nullptr;
    if (request.get_param_value("type") == "pdf")
        picture = ":/samples/thumbnails/document.png";
    else if (contentIdentifier.match(QString::fromStdString(request.get_param_value("uid"))).hasMatch())
        picture = ":/samples/thumbnails/exercise.png";
    QFile file(picture ? picture : "");
    if (!picture || !file.open(QIODevice::ReadOnly)) {
        response.status = 400;
        return;
    }
    response.set_content(file.readAll().toStdString(), "image/png");
}

void StandIn::route()
{
    m_server->set_pre_routing_handler([this](const Request& request, Response& response) {
        m_interceptor.onRequest(QString::fromStdString(request.target));
        if (!m_interceptor.hangsUp(QString::fromStdString(request.path)))
            return httplib::Server::HandlerResponse::Unhandled;
        // A provider that gives nothing of the byte it promised makes the server drop the connection.
        response.set_content_provider(1, "text/plain",
                                      [](size_t, size_t, httplib::DataSink&) { return false; });
        return httplib::Server::HandlerResponse::Handled;
    });
    m_server->set_post_routing_handler(correctContentRange);
    m_server->Post(std::string(GatewayFolder) + R"(gateway\.php)",
                   [this](const Request& request, Response& response) { serveGateway(request, response); });
    m_server->Get(std::string(GatewayFolder) + R"(services/thumbnail\.php)", serveThumbnail);
    m_server->Get(std::string(ContentFolder::UrlPath) + ".*", std::bind_front(&StandIn::serveContent, this));
    m_server->Get(R"(/(ios-|android-)?config\.xml)", std::bind_front(&StandIn::serveConfiguration, this));
    m_server->Get(std::string(StartPage::UrlPath) + R"(([\w-]+)/([\w-]+\.php))", [](const Request& request,
                                                                                    Response& response) {
        const auto shown = StartPage::show(QString::fromStdString(request.matches[1]),
                                           QString::fromStdString(request.matches[2]),
                                           QString::fromStdString(request.get_param_value("data")));
        response.status = shown ? shown->status : 404;
        if (shown)
            response.set_content(shown->html.toStdString(), "text/html; charset=utf-8");
    });
    m_server->Get(R"(/embed/([^/?]+))", [](const Request& request, Response& response) {
        response.set_content(VideoPages::embedPage(QString::fromStdString(request.matches[1])).toStdString(),
                             "text/html; charset=utf-8");
    });
    m_server->Get(R"(/v/([^/?]+))", [](const Request& request, Response& response) {
        response.set_content(VideoPages::playerPage(QString::fromStdString(request.matches[1])).toStdString(),
                             "text/html; charset=utf-8");
    });
    m_server->Get(VideoPages::VideoPath, [](const Request&, Response& response) {
        response.set_content(VideoPages::sampleVideo().toStdString(), "video/mp4");
    });
    m_server->Get(std::string(GatewayFolder) + R"(services/print\.php)", [this](const Request& request,
                                                                                Response& response) {
        const auto shown = PrintPage::show(QString::fromStdString(request.get_param_value("u")),
                                           QString::fromStdString(request.get_param_value("b")), m_content);
        response.status = shown.status;
        response.set_content(shown.html.toStdString(), "text/html; charset=utf-8");
    });
    m_server->Get(ProbePage, [](const Request&, Response& response) {
        response.set_content("<!DOCTYPE html><title>Vindemar</title><p>The stand-in is running.\n",
                             "text/html");
    });
}

void StandIn::listen(quint16 port)
{
    m_server->set_payload_max_length(MaxRequestSize);
    // The library's default would let a second stand-in share the port without a word.
    const auto listening = std::make_shared<socket_t>(INVALID_SOCKET);
    m_server->set_socket_options([listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        *listening = socket;
    });

    if (port == 0)
        m_port = m_server->bind_to_any_port(Host);
    else if (m_server->bind_to_port(Host, port))
        m_port = port;
    if (m_port <= 0)
        throw Error(QString("Cannot listen on %1, port %2").arg(Host).arg(port));
    // The library's queue of 5 connections not yet accepted overflows when callers come in a crowd, and
    // each caller beyond it waits a second to try again.
    ::listen(*listening, SOMAXCONN);

    // A server that is not running yet ignores `stop`.
    m_listener = std::jthread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running())
        std::this_thread::yield();
}

void StandIn::serveGateway(const Request& request, Response& response)
{
    const QString token = loginTokenOf(request);
    Caller caller{QString::fromStdString(request.remote_addr), token};
    try {
        if (const std::optional<QByteArray> answer = m_gateway.answer(request.body, caller))
            response.set_content(answer->toStdString(), amf::ContentType);
        else
            // A provider that gives nothing of the byte it promised makes the server drop the connection.
            response.set_content_provider(1, amf::ContentType,
                                          [](size_t, size_t, httplib::DataSink&) { return false; });
    } catch (const amf::FormatError& error) {
        response.status = 400;
        response.set_content(error.what(), "text/plain");
    }
    if (caller.loginToken != token) {
        response.set_header(
            "Set-Cookie",
            QString("%1=%2; Path=/; HttpOnly").arg(SessionCookie, caller.loginToken).toStdString());
    }
}

void StandIn::serveContent(const Request& request, Response& response) const
{
    QFile file(m_content.fileAt(QString::fromStdString(request.path)));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
        response.status = 404;
        return;
    }
    response.set_header("Accept-Ranges", "bytes");
    // Each range of a request costs up to the whole file, so a request of many could ask for any amount.
    // Players and browsers ask for one at a time.
    if (request.ranges.size() > 1) {
        response.status = 416;
        response.set_header("Content-Range", QString("bytes */%1").arg(file.size()).toStdString());
        return;
    }
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file.fileName(), QMimeDatabase::MatchExtension);
    response.set_content(file.readAll().toStdString(), type.name().toStdString());
}

void StandIn::serveConfiguration(const Request& request, Response& response) const
{
    static const QMap<QString, QString> paths{
        {"contentPath", ContentFolder::UrlPath},
        {"brandingMedia", ContentFolder::UrlPath + QString("{prefix}/assets/")},
        {"remoteDomain", "/Software/"},
        {"remoteGateway", GatewayFolder},
        {"remoteStartFolder", StartPage::UrlPath},
        {"checkNetworkAvailabilityUrl", ProbePage},
    };

    const xml::Node root = readXml(":/config" + QString::fromStdString(request.path));
    for (const xml::Node& setting : root.childElements()) {
        if (paths.contains(setting.localName()))
            setting.setText(base().toString(QUrl::RemovePath) + paths.value(setting.localName()));
    }
    m_interceptor.onConfiguration(root);
    response.set_content(root.toXMLString().toStdString(), "application/xml");
}

} // namespace vindemar::standin
