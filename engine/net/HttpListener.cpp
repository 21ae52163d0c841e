#include "engine/net/HttpListener.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

struct Prefix {
    std::string bindHost; // "127.0.0.1" or "::1"
    std::string host;     // as written
    int port = 80;
    std::string path; // starts and ends with '/'
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

[[noreturn]] void Refuse(const std::string& prefix, const std::string& why) {
    throw std::invalid_argument("HttpListener prefix \"" + prefix + "\" refused: " + why);
}

Prefix ParsePrefix(const std::string& prefix) {
    constexpr std::string_view scheme = "http://";
    if (Lower(prefix.substr(0, scheme.size())) != scheme)
        Refuse(prefix, "it must start with http://");
    std::string rest = prefix.substr(scheme.size());
    Prefix p;
    std::size_t hostEnd = 0;
    if (!rest.empty() && rest[0] == '[') {
        hostEnd = rest.find(']');
        if (hostEnd == std::string::npos)
            Refuse(prefix, "unterminated [ in the host");
        p.host = rest.substr(0, hostEnd + 1);
        ++hostEnd;
    } else {
        hostEnd = rest.find_first_of(":/");
        if (hostEnd == std::string::npos)
            hostEnd = rest.size();
        p.host = rest.substr(0, hostEnd);
    }
    const std::string host = Lower(p.host);
    if (host == "127.0.0.1" || host == "localhost")
        p.bindHost = "127.0.0.1";
    else if (host == "[::1]")
        p.bindHost = "::1";
    else
        Refuse(prefix, "only the loopback host (127.0.0.1, localhost or [::1]) may be listened on");
    rest = rest.substr(hostEnd);
    if (!rest.empty() && rest[0] == ':') {
        std::size_t end = 1;
        while (end < rest.size() && std::isdigit(static_cast<unsigned char>(rest[end])))
            ++end;
        if (end == 1 || end > 6)
            Refuse(prefix, "the port is not a number");
        p.port = std::stoi(rest.substr(1, end - 1));
        if (p.port > 65535)
            Refuse(prefix, "the port is out of range");
        rest = rest.substr(end);
    }
    if (rest.empty())
        rest.push_back('/');
    if (rest[0] != '/')
        Refuse(prefix, "the path must start with /");
    if (rest.find_first_of("?#") != std::string::npos)
        Refuse(prefix, "a prefix has no query or fragment");
    if (rest.back() != '/')
        rest += '/';
    p.path = rest;
    return p;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Query decoding: '+' is a space and %HH a byte; a '%' not followed by two hex digits stays as it is.
std::string DecodeQueryPart(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> ParseQuery(const std::string& target) {
    std::vector<std::pair<std::string, std::string>> query;
    const std::size_t start = target.find('?');
    if (start == std::string::npos)
        return query;
    std::string_view rest(target);
    rest = rest.substr(start + 1);
    rest = rest.substr(0, rest.find('#'));
    while (!rest.empty()) {
        const std::size_t amp = rest.find('&');
        const std::string_view piece = rest.substr(0, amp);
        if (!piece.empty()) {
            const std::size_t eq = piece.find('=');
            if (eq == std::string_view::npos)
                query.emplace_back(DecodeQueryPart(piece), std::string());
            else
                query.emplace_back(DecodeQueryPart(piece.substr(0, eq)), DecodeQueryPart(piece.substr(eq + 1)));
        }
        if (amp == std::string_view::npos)
            break;
        rest = rest.substr(amp + 1);
    }
    return query;
}

struct Pending {
    HttpRequest request;
    bool done = false;
    int status = 503;
    std::string body;
    std::string contentType;
};

} // namespace

struct HttpListener::Impl {
    std::mutex lifecycle; // Start and Stop
    mutable std::mutex mutex;
    std::condition_variable cv;
    bool listening = false;
    std::deque<std::shared_ptr<Pending>> queue;
    std::shared_ptr<Pending> held;
    Prefix prefix;
    int port = 0;
    double responseTimeout = 30.0;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;

    bool UnderPrefix(const std::string& path) const {
        return path.compare(0, prefix.path.size(), prefix.path) == 0 || path + "/" == prefix.path;
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        if (!UnderPrefix(req.path)) {
            res.status = 404;
            res.set_content("Not Found", "text/plain");
            return;
        }
        auto pending = std::make_shared<Pending>();
        pending->request = {req.method, req.path, ParseQuery(req.target)};
        std::unique_lock lock(mutex);
        if (listening) {
            queue.push_back(pending);
            cv.notify_all();
            const auto limit = std::chrono::duration<double>(responseTimeout);
            cv.wait_for(lock, limit, [&] { return pending->done || !listening; });
        }
        if (!pending->done) {
            queue.erase(std::remove(queue.begin(), queue.end(), pending), queue.end());
            res.status = 503;
            res.set_content("Service Unavailable", "text/plain");
            return;
        }
        res.status = pending->status;
        res.set_content(pending->body, pending->contentType);
    }
};

HttpListener::HttpListener() : m_Impl(std::make_unique<Impl>()) {}

HttpListener::~HttpListener() {
    Stop();
}

void HttpListener::Start(const std::string& prefixText) {
    Impl& impl = *m_Impl;
    std::lock_guard lifecycle(impl.lifecycle);
    if (impl.server)
        throw std::logic_error("HttpListener is already listening on " + prefix());
    const Prefix parsed = ParsePrefix(prefixText);

    auto server = std::make_unique<httplib::Server>();
    // One request at a time is the use; a few workers keep a stray connection from blocking the one that matters.
    server->new_task_queue = [] { return new httplib::ThreadPool(4); };
    // The library's default adds SO_REUSEPORT, which lets another process bind the same port and take requests
    // meant for us. Address reuse alone still allows a quick restart on a port in TIME_WAIT.
    server->set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server->set_keep_alive_max_count(1);
    server->set_read_timeout(5, 0);
    server->set_write_timeout(5, 0);
    Impl* self = &impl;
    auto handler = [self](const httplib::Request& req, httplib::Response& res) { self->Handle(req, res); };
    server->Get(".*", handler);
    server->Post(".*", handler);
    server->Put(".*", handler);
    server->Delete(".*", handler);
    server->Patch(".*", handler);
    server->Options(".*", handler);

    errno = 0;
    int port = parsed.port;
    bool bound = false;
    if (port == 0) {
        port = server->bind_to_any_port(parsed.bindHost);
        bound = port > 0;
    } else {
        bound = server->bind_to_port(parsed.bindHost, port);
    }
    if (!bound) {
        const int error = errno;
        throw HttpListenerException(error, "HttpListener cannot listen on " + prefixText + ": " +
                                               (error ? std::strerror(error) : "bind failed"));
    }

    {
        std::lock_guard lock(impl.mutex);
        impl.prefix = parsed;
        impl.port = port;
        impl.listening = true;
        impl.queue.clear();
        impl.held.reset();
    }
    httplib::Server* raw = server.get();
    impl.server = std::move(server);
    impl.thread = std::thread([raw] { raw->listen_after_bind(); });
    // stop() does nothing before the accept loop runs, so Start returns only once it does.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!raw->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool HttpListener::IsListening() const {
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->listening;
}

int HttpListener::port() const {
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->port;
}

std::string HttpListener::prefix() const {
    std::lock_guard lock(m_Impl->mutex);
    const Prefix& p = m_Impl->prefix;
    if (p.host.empty())
        return {};
    return "http://" + p.host + ":" + std::to_string(m_Impl->port) + p.path;
}

std::optional<HttpRequest> HttpListener::WaitForRequest(double timeoutSeconds) {
    Impl& impl = *m_Impl;
    std::unique_lock lock(impl.mutex);
    auto ready = [&] { return !impl.queue.empty() || !impl.listening; };
    if (timeoutSeconds < 0.0)
        impl.cv.wait(lock, ready);
    else
        impl.cv.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), ready);
    if (!impl.listening)
        throw HttpListenerException(HttpListenerException::kAborted,
                                    "The I/O operation has been aborted because the listener stopped");
    if (impl.queue.empty())
        return std::nullopt;
    impl.held = impl.queue.front();
    impl.queue.pop_front();
    return impl.held->request;
}

void HttpListener::Respond(const std::string& body, int status, const std::string& contentType) {
    Impl& impl = *m_Impl;
    std::lock_guard lock(impl.mutex);
    if (!impl.held)
        throw std::logic_error("HttpListener::Respond: there is no request to answer");
    impl.held->status = status;
    impl.held->body = body;
    impl.held->contentType = contentType;
    impl.held->done = true;
    impl.held.reset();
    impl.cv.notify_all();
}

void HttpListener::Stop() {
    Impl& impl = *m_Impl;
    std::lock_guard lifecycle(impl.lifecycle);
    if (!impl.server)
        return;
    {
        std::lock_guard lock(impl.mutex);
        impl.listening = false;
        impl.queue.clear();
        impl.cv.notify_all();
    }
    impl.server->stop();
    if (impl.thread.joinable())
        impl.thread.join();
    impl.server.reset();
}

void HttpListener::SetResponseTimeout(double seconds) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->responseTimeout = std::max(0.0, seconds);
}

} // namespace engine
