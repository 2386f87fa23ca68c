#include "tools/service/HttpServer.h"

#include <QScopedValueRollback>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <thread>

namespace vindemar::standin {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// A caller that pauses longer than this while sending its request is cut off. The player sends each
/// request whole.
constexpr auto ReadTimeout = std::chrono::seconds(2);

/// Set on the listening thread while it turns away a connection for which no worker is free.
thread_local bool isRefusing = false;

milliseconds asDuration(time_t seconds, time_t microseconds)
{
    return std::chrono::duration_cast<milliseconds>(std::chrono::seconds(seconds)
                                                    + std::chrono::microseconds(microseconds));
}

/// Whether the socket is ready for `events` within that time.
bool waitFor(socket_t socket, short events, milliseconds time)
{
    const Clock::time_point until = Clock::now() + time;
    for (;;) {
        pollfd watched{.fd = socket, .events = events, .revents = 0};
        const auto left = std::chrono::duration_cast<milliseconds>(until - Clock::now());
        const int ready = ::poll(&watched, 1, static_cast<int>(std::max(left.count(), 0L)));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

void addressOf(int (*name)(int, sockaddr*, socklen_t*), socket_t socket, std::string& ip, int& port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0
        && ::getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(),
                         service.data(), service.size(), NI_NUMERICHOST | NI_NUMERICSERV)
               == 0) {
        ip = host.data();
        port = std::atoi(service.data());
    }
}

/// A connection whose reads end at the request's deadline, however the caller paces its bytes.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::time_point deadline, milliseconds pause, milliseconds writeTime)
        : m_socket(socket)
        , m_deadline(deadline)
        , m_pause(pause)
        , m_writeTime(writeTime)
    {
    }

    bool is_readable() const override { return m_next < m_end || waitFor(m_socket, POLLIN, readTime()); }
    bool is_writable() const override { return waitFor(m_socket, POLLOUT, m_writeTime); }

    ssize_t read(char* bytes, size_t size) override
    {
        if (m_next == m_end) {
            if (!waitFor(m_socket, POLLIN, readTime()))
                return -1;
            const ssize_t received = ::recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
            if (received <= 0)
                return received;
            m_next = 0;
            m_end = static_cast<size_t>(received);
        }
        const size_t taken = std::min(size, m_end - m_next);
        std::memcpy(bytes, m_buffer.data() + m_next, taken);
        m_next += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override
    {
        return is_writable() ? ::send(m_socket, bytes, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        addressOf(::getpeername, m_socket, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        addressOf(::getsockname, m_socket, ip, port);
    }
    socket_t socket() const override { return m_socket; }

private:
    milliseconds readTime() const
    {
        return std::clamp(std::chrono::duration_cast<milliseconds>(m_deadline - Clock::now()),
                          milliseconds(0), m_pause);
    }

    socket_t m_socket;
    Clock::time_point m_deadline;
    milliseconds m_pause;
    milliseconds m_writeTime;
    // The library reads a request's head a byte at a time.
    std::array<char, 4096> m_buffer{};
    size_t m_next = 0;
    size_t m_end = 0;
};

/// Tells a caller at once that nobody is free to serve them, and lets them go.
void refuse(socket_t socket)
{
    // What the caller has sent already is read, so that closing does not reset the connection before they
    // have read the answer.
    std::array<char, 4096> unread{};
    for (int reads = 0; reads < 16 && ::recv(socket, unread.data(), unread.size(), MSG_DONTWAIT) > 0; ++reads)
        ;
    static constexpr std::string_view Busy = "HTTP/1.1 503 Service Unavailable\r\nRetry-After: 1\r\n"
                                             "Content-Length: 0\r\nConnection: close\r\n\r\n";
    ::send(socket, Busy.data(), Busy.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

/// The server's workers: a thread for each connection, kept for the next, and as many as there are
/// connections up to a limit. The library's own pool has a thread per core and an endless queue behind
/// it, which a few slow callers fill.
class Workers : public httplib::TaskQueue {
public:
    ~Workers() override { shutdown(); }

    void enqueue(std::function<void()> task) override
    {
        {
            const std::scoped_lock lock(m_mutex);
            if (m_tasks.size() < m_idle || m_threads.size() < HttpServer::MaxConnections) {
                m_tasks.push_back(std::move(task));
                if (m_idle < m_tasks.size())
                    m_threads.emplace_back([this] { work(); });
                else
                    m_wake.notify_one();
                return;
            }
        }
        // The task is the connection's whole service; run here, it only refuses.
        const QScopedValueRollback refusing(isRefusing, true);
        task();
    }

    void shutdown() override
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_threads.clear();
    }

private:
    void work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            --m_idle;
            if (m_tasks.empty())
                return;
            std::function<void()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    size_t m_idle = 0;
    bool m_stopping = false;
    /// Joined by `shutdown`, which the server calls from its own thread once it has stopped accepting.
    std::vector<std::jthread> m_threads;
};

} // namespace

HttpServer::HttpServer()
{
    new_task_queue = [] { return new Workers; };
    set_read_timeout(ReadTimeout);
}

bool HttpServer::process_and_close_socket(socket_t socket)
{
    bool isServed = false;
    if (isRefusing) {
        refuse(socket);
    } else {
        DeadlineStream stream(socket, Clock::now() + RequestTime,
                              asDuration(read_timeout_sec_, read_timeout_usec_),
                              asDuration(write_timeout_sec_, write_timeout_usec_));
        bool isClosed = false;
        isServed = process_request(stream, true, isClosed, nullptr);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return isServed;
}

} // namespace vindemar::standin
