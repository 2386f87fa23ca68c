#pragma once

#include "tools/service/Gateway.h"

#include <QUrl>

#include <thread>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace vindemar::standin {

class HttpServer;

/// A small learning service for development and tests. It listens on 127.0.0.1 for as long as it lives.
///
/// It serves the gateway, the content folder, the page for the network probe, and the player's three
/// configuration files with its own addresses in them.
class StandIn {
public:
    /// The page that the network probe asks for.
    static constexpr auto ProbePage = "/probe.html";

    struct Options {
        /// 0 takes any free one.
        quint16 port = 0;
        QString contentFolder{};
        /// Where the database is kept. It is made if it is not there.
        QString dataFolder{};
        Interceptor* interceptor = nullptr;
    };

    /// Throws when a folder or the port cannot be used.
    explicit StandIn(const Options& options);
    /// Waits for the requests under way.
    ~StandIn();

    /// What the player takes as its `--base`.
    QUrl base() const;
    QString gatewayAddress() const;

private:
    void route();
    void listen(quint16 port);
    void serveGateway(const httplib::Request& request, httplib::Response& response);
    void serveContent(const httplib::Request& request, httplib::Response& response) const;
    static void serveThumbnail(const httplib::Request& request, httplib::Response& response);
    void serveConfiguration(const httplib::Request& request, httplib::Response& response) const;

    Interceptor m_noInterceptor;
    Interceptor& m_interceptor;
    ContentFolder m_content;
    Gateway m_gateway;
    std::unique_ptr<HttpServer> m_server;
    std::jthread m_listener;
    int m_port = 0;
};

} // namespace vindemar::standin
