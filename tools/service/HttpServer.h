#pragma once

#include <httplib.h>

#include <chrono>

namespace vindemar::standin {

/// The library's server, made to hold under callers that are slow on purpose.
///
/// Each connection has a worker of its own, up to `MaxConnections` at once, so that a caller who holds one
/// keeps nobody else waiting. A connection beyond that is answered 503 at once rather than put in a queue.
/// A request must arrive whole within `RequestTime` of its connection, and without a pause longer than the
/// read timeout, whatever pace its bytes come at; each connection carries one request.
class HttpServer : public httplib::Server {
public:
    static constexpr size_t MaxConnections = 256;
    static constexpr std::chrono::seconds RequestTime{5};

    HttpServer();

private:
    bool process_and_close_socket(socket_t socket) override;
};

} // namespace vindemar::standin
