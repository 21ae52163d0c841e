/*
 * Serves HTTP on the loopback address, one request per connection. Start binds the socket and
 * launches an accept thread, which gives each connection its own thread. That thread reads and
 * parses the request, queues it and blocks until the program takes it with WaitForRequest and
 * answers with Respond, or until a timeout or Stop refuses it. One mutex guards the queue, the
 * request being answered and the connection list. All waiters share one condition variable, so
 * changes are announced with notify_all.
 */
#include "engine/net/HttpListener.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <iterator>
#include <list>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
        // The brackets stay part of the host, so the comparison below and the text rebuilt by
        // prefix() both use "[::1]".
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
        // `end` counts the colon as well, so more than 6 means more than five digits, which also
        // keeps std::stoi from overflowing. Port 0 passes and lets the system choose a port.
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
    // The closing slash makes prefix matching stop at whole path segments.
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
            // "%2F" gives 2 * 16 + 15 = 47, the character '/'.
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Returns name and value pairs in the order they appear, duplicates included. "/a?x=1&&y" gives
// ("x", "1") and ("y", ""): empty pieces are skipped and a name without '=' has an empty value.
// Only the first '=' splits, so "a=b=c" has the value "b=c". Decoding comes after splitting, so an
// encoded '&' stays inside its value.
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

// One request on its way between a connection thread and the program. Both sides hold it by shared
// pointer, so it outlives whichever lets go first. The answer fields count only once done is set,
// and they are written under the listener's mutex.
struct Pending {
    HttpRequest request;
    bool done = false;
    int status = 503;
    std::string body;
    std::string contentType;
};

using Clock = std::chrono::steady_clock;

// Limits that keep a local client from holding the listener: a connection has this long in total to deliver its
// request (not per byte), its head and body are capped, and only so many connections are served at once.
constexpr auto kRequestDeadline = std::chrono::seconds(5);
constexpr auto kWriteDeadline = std::chrono::seconds(5);
constexpr std::size_t kMaxHeadBytes = 16 * 1024;
// Also caps how much leftover input is drained after an answer.
constexpr std::size_t kMaxBodyBytes = 64 * 1024;
constexpr std::size_t kMaxConnections = 16;
// How long Stop lets open connections deliver their refusal before it closes them.
constexpr auto kStopGrace = std::chrono::milliseconds(500);

// Respond accepts other status codes too; they are sent with the placeholder text "Status".
const char* Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 413:
        return "Payload Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Percent-decoding of the path: %HH is a byte, '+' stays.
std::string DecodePath(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Waits until `fd` is ready for `events` or `deadline` passes; false on timeout, hang-up or error.
bool WaitReady(int fd, short events, Clock::time_point deadline) {
    while (true) {
        // The time left is worked out again on every pass, so interrupted calls and one-second
        // poll slices do not extend the deadline. Less than a whole millisecond rounds down to 0
        // and counts as expired.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // A hang-up counts as ready, so the caller's next recv can pick up remaining data or see
        // the end of the stream. An error condition alone gives false.
        if (n > 0)
            return (p.revents & events) != 0 || (p.revents & POLLHUP) != 0;
    }
}

// Sends in as many pieces as the socket takes and gives up silently on a deadline or error.
// MSG_NOSIGNAL keeps a client that has gone away from raising SIGPIPE, and MSG_DONTWAIT leaves all
// waiting to WaitReady, where the deadline applies.
void SendAll(int fd, const std::string& data, Clock::time_point deadline) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        if (!WaitReady(fd, POLLOUT, deadline))
            return;
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            continue;
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
};

// The length is the body's size in bytes. "Connection: close" matches Serve, which handles a
// single request and then closes.
std::string Serialize(const Response& r) {
    std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + Reason(r.status) + "\r\n";
    out += "Content-Type: " + r.contentType + "\r\n";
    out += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += r.body;
    return out;
}

struct ParsedRequest {
    std::string method;
    std::string target;
    std::size_t contentLength = 0;
};

// Parses the head (request line and headers, without the blank line). Returns a status other than 0 to refuse.
int ParseHead(std::string_view head, ParsedRequest& out) {
    // These are views into the caller's buffer, so they must not outlive it. Lines are cut at '\n'
    // and a trailing '\r' is dropped.
    std::vector<std::string_view> lines;
    while (!head.empty()) {
        const auto end = head.find('\n');
        std::string_view line = head.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        head.remove_prefix(end + 1);
    }
    if (lines.empty())
        return 400;
    const std::string_view requestLine = lines[0];
    const auto sp1 = requestLine.find(' ');
    // A missing first space is carried over into sp2, so one test below covers both. The line must
    // hold exactly two spaces, as in "GET /a HTTP/1.1".
    const auto sp2 = sp1 == std::string_view::npos ? sp1 : requestLine.find(' ', sp1 + 1);
    if (sp2 == std::string_view::npos || requestLine.find(' ', sp2 + 1) != std::string_view::npos)
        return 400;
    out.method = std::string(requestLine.substr(0, sp1));
    out.target = std::string(requestLine.substr(sp1 + 1, sp2 - sp1 - 1));
    const std::string_view version = requestLine.substr(sp2 + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return 400;
    // Only targets that begin with a slash are accepted; "*" or a full URL gets 400.
    if (out.method.empty() || out.target.empty() || out.target[0] != '/')
        return 400;
    // Optional, so that an absent header can be told from one with an empty value, which is
    // refused.
    std::optional<std::string> contentLength;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto colon = lines[i].find(':');
        if (colon == std::string_view::npos || colon == 0)
            return 400;
        const std::string name = Lower(std::string(lines[i].substr(0, colon)));
        const std::string value = Trim(lines[i].substr(colon + 1));
        if (name == "transfer-encoding")
            return 400; // bodies come with a length or not at all
        if (name == "content-length") {
            // Two lengths that disagree leave the body's end open to interpretation.
            if (contentLength && *contentLength != value)
                return 400;
            // Kept as text, so repeated headers must match character for character: "5" and "05"
            // count as different.
            contentLength = value;
        }
    }
    if (contentLength) {
        const std::string& v = *contentLength;
        // Eighteen digits fit in 64 bits, so std::stoull cannot throw here.
        if (v.empty() || v.size() > 18 || v.find_first_not_of("0123456789") != std::string::npos)
            return 400;
        out.contentLength = static_cast<std::size_t>(std::stoull(v));
        // A body of exactly 65536 bytes is still accepted; 65537 gives 413.
        if (out.contentLength > kMaxBodyBytes)
            return 413;
    }
    return 0;
}

} // namespace

// State shared by the public methods, the accept thread and the connection threads. When both
// locks are needed, lifecycle is taken before mutex. The descriptors are set before the accept
// thread starts and cleared after it is joined, so that thread reads them without a lock.
struct HttpListener::Impl {
    // Lives in a std::list because its thread keeps a pointer to it: list nodes stay at their
    // address when others are added, spliced or swapped out. The flags are read and written under
    // mutex.
    struct Connection {
        int fd = -1;
        std::thread thread;
        bool headRead = false; // its request arrived; it no longer gives way to new connections
        bool evicted = false;
        bool finished = false;
    };

    std::mutex lifecycle; // Start and Stop
    mutable std::mutex mutex;
    std::condition_variable cv;
    bool listening = false;
    bool stopping = false;
    std::deque<std::shared_ptr<Pending>> queue;
    // The request last handed out by WaitForRequest. Respond reaches only this one, so answer it
    // before taking the next.
    std::shared_ptr<Pending> held;
    Prefix prefix;
    int port = 0;
    double responseTimeout = 30.0;
    int listenFd = -1;
    // The two ends of a pipe; a byte written by Stop wakes the accept thread from its poll.
    int wakeRead = -1;
    int wakeWrite = -1;
    bool running = false;
    std::thread acceptThread;
    std::list<Connection> connections; // guarded by mutex

    // With the prefix "/api/", both "/api/x" and "/api" match, but "/apix" does not.
    bool UnderPrefix(const std::string& path) const {
        return path.compare(0, prefix.path.size(), prefix.path) == 0 || path + "/" == prefix.path;
    }

    // Runs on the connection's thread and blocks it until there is an answer. Method and path are
    // checked first, so a request refused for either never reaches the program.
    Response Handle(const ParsedRequest& req) {
        const std::string target = req.target;
        const std::string path = DecodePath(std::string_view(target).substr(0, target.find_first_of("?#")));
        static const char* const methods[] = {"GET", "POST", "PUT", "DELETE", "PATCH", "OPTIONS"};
        if (std::find_if(std::begin(methods), std::end(methods), [&](const char* m) { return req.method == m; }) ==
            std::end(methods))
            return {405, "Method Not Allowed", "text/plain"};
        if (!UnderPrefix(path))
            return {404, "Not Found", "text/plain"};
        auto pending = std::make_shared<Pending>();
        pending->request = {req.method, path, ParseQuery(target)};
        std::unique_lock lock(mutex);
        // Checked under the same lock as the push, so Stop cannot clear the queue in between and
        // leave this request behind.
        if (listening) {
            queue.push_back(pending);
            cv.notify_all();
            const auto limit = std::chrono::duration<double>(responseTimeout);
            cv.wait_for(lock, limit, [&] { return pending->done || !listening; });
        }
        // Testing done rather than listening lets an answer given just before Stop still go out.
        // Otherwise the request is taken off the queue so nobody is handed one that is no longer
        // waiting. If the program already holds it, a late Respond writes to an object nobody
        // reads.
        if (!pending->done) {
            queue.erase(std::remove(queue.begin(), queue.end(), pending), queue.end());
            return {503, "Service Unavailable", "text/plain"};
        }
        return {pending->status, pending->body, pending->contentType};
    }

    // Body of a connection's thread: reads the head, then the body, gets a response and sends it.
    // `answer` turns false when the client is too slow or gone, and then the socket is closed
    // without a reply. Every path ends in the block that closes the descriptor and sets finished.
    void Serve(Connection* self) {
        const int fd = self->fd;
        const auto deadline = Clock::now() + kRequestDeadline;
        std::string data;
        char buffer[4096];
        std::size_t headEnd = std::string::npos;
        Response response;
        bool answer = true;
        // The head, within the total deadline and the size cap.
        while (true) {
            headEnd = data.find("\r\n\r\n");
            if (headEnd != std::string::npos)
                break;
            if (data.size() > kMaxHeadBytes) {
                response = {400, "Bad Request", "text/plain"};
                break;
            }
            if (!WaitReady(fd, POLLIN, deadline)) {
                answer = false; // too slow or gone: closed without a word
                break;
            }
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                continue;
            // Zero means the client closed its side, which is also what an evicted connection
            // sees.
            if (n <= 0) {
                answer = false;
                break;
            }
            data.append(buffer, static_cast<std::size_t>(n));
        }
        // From here on AcceptLoop no longer evicts this connection. The lock ends with this block
        // because Handle takes the same mutex.
        if (headEnd != std::string::npos) {
            std::lock_guard lock(mutex);
            self->headRead = true;
        }
        // The end of the head can arrive in the same read that crosses the cap: 16384 bytes plus a
        // read of 4096 makes 20480. The loop finds the end before it tests the size, so the head
        // is measured again here.
        if (answer && headEnd != std::string::npos && headEnd > kMaxHeadBytes)
            response = {400, "Bad Request", "text/plain"};
        else if (answer && headEnd != std::string::npos) {
            ParsedRequest req;
            const int refusal = ParseHead(std::string_view(data).substr(0, headEnd), req);
            if (refusal != 0) {
                response = {refusal, Reason(refusal), "text/plain"};
            } else {
                // The body (unused here) within the same deadline.
                std::size_t have = data.size() - (headEnd + 4);
                // Part of the body may have come with the head. With headEnd at 100 and 120 bytes
                // read, 120 - 104 = 16 bytes are already there, so a length of 50 needs 34 more.
                while (have < req.contentLength) {
                    if (!WaitReady(fd, POLLIN, deadline)) {
                        answer = false;
                        break;
                    }
                    const ssize_t n =
                        ::recv(fd, buffer, std::min(sizeof buffer, req.contentLength - have), MSG_DONTWAIT);
                    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                        continue;
                    if (n <= 0) {
                        answer = false;
                        break;
                    }
                    have += static_cast<std::size_t>(n);
                }
                if (answer)
                    response = Handle(req);
            }
        }
        if (answer) {
            // Writing gets a fresh deadline, since waiting for the program's answer may have used
            // up the one for reading.
            SendAll(fd, Serialize(response), Clock::now() + kWriteDeadline);
            // Let the client read the answer before the close, even when it sent more than was read.
            ::shutdown(fd, SHUT_WR);
            // Closing a TCP socket with unread input can send a reset that discards the answer on
            // the client's side. Leftover input is therefore read for up to 200 ms or about 64
            // KiB.
            const auto drainUntil = Clock::now() + std::chrono::milliseconds(200);
            std::size_t drained = 0;
            while (drained < kMaxBodyBytes && WaitReady(fd, POLLIN, drainUntil)) {
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
                if (n < 0 && (errno == EAGAIN || errno == EINTR))
                    continue;
                if (n <= 0)
                    break;
                drained += static_cast<std::size_t>(n);
            }
        }
        // Closing and clearing fd under the lock keeps Stop and AcceptLoop from shutting down a
        // descriptor number the system has since given to something else. The notification lets
        // Stop end its grace period early.
        std::lock_guard lock(mutex);
        ::close(fd);
        self->fd = -1;
        self->finished = true;
        cv.notify_all();
    }

    // Joins connections that have finished; the caller holds `mutex`.
    void Reap(std::unique_lock<std::mutex>& lock) {
        std::list<Connection> done;
        for (auto it = connections.begin(); it != connections.end();) {
            // Taken before the splice, after which `it` belongs to the other list.
            auto next = std::next(it);
            if (it->finished)
                done.splice(done.end(), connections, it);
            it = next;
        }
        // Joining happens without the lock so that other threads can go on. Shared state may
        // change meanwhile, so the caller has to check it afterwards, as AcceptLoop does with
        // stopping.
        lock.unlock();
        for (Connection& c : done)
            if (c.thread.joinable())
                c.thread.join();
        lock.lock();
    }

    void AcceptLoop() {
        while (true) {
            // Waits without a timeout on both the listening socket and the wake pipe; input on the
            // pipe ends the loop.
            pollfd p[2] = {{listenFd, POLLIN, 0}, {wakeRead, POLLIN, 0}};
            const int n = ::poll(p, 2, -1);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 || (p[1].revents & POLLIN))
                return;
            if (!(p[0].revents & POLLIN))
                continue;
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            std::unique_lock lock(mutex);
            Reap(lock);
            if (stopping) {
                ::close(fd);
                continue;
            }
            // Finished connections were reaped just before, so they do not normally take up places
            // here.
            if (connections.size() >= kMaxConnections) {
                // Full: the oldest connection still sending its head gives way, so idle or slow clients cannot
                // keep a real request out. When every place holds a delivered request, the newcomer is closed.
                auto oldest = std::find_if(connections.begin(), connections.end(), [](const Connection& c) {
                    return !c.headRead && !c.finished && !c.evicted && c.fd >= 0;
                });
                if (oldest == connections.end()) {
                    ::close(fd);
                    continue;
                }
                // The flag keeps the same connection from being chosen twice. It is shut down
                // rather than closed because its own thread still uses the descriptor; the
                // shutdown wakes that thread, which then closes it. Until it is reaped the entry
                // stays listed, so the list can briefly exceed 16.
                oldest->evicted = true;
                ::shutdown(oldest->fd, SHUT_RDWR);
            }
            Connection& c = connections.emplace_back();
            // Set before the thread starts, because Serve reads it without the lock.
            c.fd = fd;
            c.thread = std::thread([this, conn = &c] { Serve(conn); });
        }
    }
};

HttpListener::HttpListener() : m_Impl(std::make_unique<Impl>()) {}

// The threads use Impl, so they must be joined before it goes; destroying a joinable std::thread
// would end the program.
HttpListener::~HttpListener() {
    Stop();
}

// Parses the prefix, binds and listens, opens the wake pipe, and only then publishes the new state
// and starts the accept thread. A failure before that point throws and leaves the listener
// stopped. It can be called again after Stop.
void HttpListener::Start(const std::string& prefixText) {
    Impl& impl = *m_Impl;
    std::lock_guard lifecycle(impl.lifecycle);
    if (impl.running)
        throw std::logic_error("HttpListener is already listening on " + prefix());
    const Prefix parsed = ParsePrefix(prefixText);

    const bool v6 = parsed.bindHost == "::1";
    const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Takes the error as an argument so that errno is read before close can overwrite it.
    auto fail = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        throw HttpListenerException(error, "HttpListener cannot listen on " + prefixText + ": " +
                                               (error ? std::strerror(error) : "bind failed"));
    };
    if (fd < 0)
        fail(errno);
    // Address reuse allows a quick restart on a port in TIME_WAIT; no port sharing with other processes.
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Large enough for either address family; `length` tells bind which one is in use.
    sockaddr_storage address{};
    socklen_t length = 0;
    if (v6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&address);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(static_cast<std::uint16_t>(parsed.port));
        a->sin6_addr = in6addr_loopback;
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &yes, sizeof yes);
        length = sizeof(sockaddr_in6);
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&address);
        a->sin_family = AF_INET;
        a->sin_port = htons(static_cast<std::uint16_t>(parsed.port));
        a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        length = sizeof(sockaddr_in);
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 64) != 0)
        fail(errno);
    // Reads back the port actually bound, which differs from the parsed one when that was 0.
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        fail(errno);
    const int port = v6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port)
                        : ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC) != 0)
        fail(errno);

    {
        // Clears what an earlier run left behind, so a restarted listener begins with an empty
        // queue and no held request.
        std::lock_guard lock(impl.mutex);
        impl.prefix = parsed;
        impl.port = port;
        impl.listening = true;
        impl.stopping = false;
        impl.queue.clear();
        impl.held.reset();
    }
    // These must be in place before the thread below starts.
    impl.listenFd = fd;
    impl.wakeRead = wake[0];
    impl.wakeWrite = wake[1];
    impl.running = true;
    impl.acceptThread = std::thread([&impl] { impl.AcceptLoop(); });
}

bool HttpListener::IsListening() const {
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->listening;
}

int HttpListener::port() const {
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->port;
}

// Empty until the first successful Start. It shows the port actually bound, so a prefix written
// with port 0 reads back with the real number, and it keeps its value after Stop.
std::string HttpListener::prefix() const {
    std::lock_guard lock(m_Impl->mutex);
    const Prefix& p = m_Impl->prefix;
    if (p.host.empty())
        return {};
    return "http://" + p.host + ":" + std::to_string(m_Impl->port) + p.path;
}

// Takes the oldest waiting request and returns a copy of it. A negative timeout waits without
// limit, 0 only looks, and running out of time gives nullopt. It throws when the listener stops
// during the wait or is not listening at all.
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

// Completes the held request and wakes its connection thread, which does the sending, so this call
// does not wait for the client. Releasing held makes a second call for the same request throw.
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

// Shuts down in stages: refuse waiting requests, end the accept thread, give connections a short
// grace, then join them. Joining the accept thread first means no connection can be added during
// the later steps. Without a running listener it does nothing.
void HttpListener::Stop() {
    Impl& impl = *m_Impl;
    std::lock_guard lifecycle(impl.lifecycle);
    if (!impl.running)
        return;
    {
        std::lock_guard lock(impl.mutex);
        impl.listening = false;
        impl.stopping = true;
        impl.queue.clear();
        impl.cv.notify_all();
    }
    const char wake = 1;
    // The byte stays in the pipe, so the accept thread sees it even if it is not polling at this
    // moment.
    [[maybe_unused]] const ssize_t woke = ::write(impl.wakeWrite, &wake, 1);
    if (impl.acceptThread.joinable())
        impl.acceptThread.join();
    ::close(impl.listenFd);
    ::close(impl.wakeRead);
    ::close(impl.wakeWrite);
    impl.listenFd = impl.wakeRead = impl.wakeWrite = -1;
    {
        // Requests waiting for an answer are refused now; after a short grace, whatever is still open (slow
        // clients, unread answers) is shut down so its thread ends at once.
        std::unique_lock lock(impl.mutex);
        impl.cv.wait_for(lock, kStopGrace, [&] {
            return std::all_of(impl.connections.begin(), impl.connections.end(),
                               [](const Impl::Connection& c) { return c.finished; });
        });
        for (Impl::Connection& c : impl.connections)
            if (!c.finished && c.fd >= 0)
                ::shutdown(c.fd, SHUT_RDWR);
    }
    // Moved out of the shared list so the joins run without the mutex; a connection thread needs
    // it to mark itself finished, and holding it here would deadlock.
    std::list<Impl::Connection> all;
    {
        std::lock_guard lock(impl.mutex);
        all.swap(impl.connections);
    }
    for (Impl::Connection& c : all)
        if (c.thread.joinable())
            c.thread.join();
    // Cleared last, still under lifecycle, so a concurrent Start waits until everything is torn
    // down.
    impl.running = false;
}

void HttpListener::SetResponseTimeout(double seconds) {
    std::lock_guard lock(m_Impl->mutex);
    // Negative values become 0, which refuses a request with 503 unless it is answered at once. A
    // request already waiting keeps the limit it began with.
    m_Impl->responseTimeout = std::max(0.0, seconds);
}

} // namespace engine
