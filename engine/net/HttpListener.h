#pragma once
// A small HTTP listener bound to the loopback interface: it accepts requests under one prefix and hands them, one
// at a time, to a caller that waits for them and answers each with plain text. Built for receiving a browser
// redirect back into the app.
//
// Local clients are not trusted to be quick or well-formed: a connection has 5 s in total to deliver its request
// (a client trickling bytes is cut off all the same), a head over 16 KiB or a malformed one gets "400 Bad Request",
// a body over 64 KiB "413 Payload Too Large" without being read, and a chunked body or two Content-Length headers
// that disagree get 400. At most 16 connections are served at once; beyond that the oldest one still sending its
// head is closed to make room. Each connection has its own thread.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method;
    std::string path; // percent-decoded
    // Every query parameter in the order of the query, names and values percent-decoded ('+' reads as a space).
    // Duplicates are all kept; "flag" without '=' gives ("flag", ""), "=v" gives ("", "v"); empty pieces are skipped.
    std::vector<std::pair<std::string, std::string>> query;
};

class HttpListenerException : public std::runtime_error {
public:
    // The wait was aborted because the listener stopped.
    static constexpr int kAborted = 995;

    HttpListenerException(int errorCode, const std::string& message)
        : std::runtime_error(message), m_ErrorCode(errorCode) {}
    int errorCode() const noexcept { return m_ErrorCode; }

private:
    int m_ErrorCode;
};

class HttpListener {
public:
    HttpListener();
    ~HttpListener(); // stops
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // Starts listening on `prefix`, "http://127.0.0.1:PORT/path/", "http://localhost:PORT/path/" or
    // "http://[::1]:PORT/path/" (port 0 picks a free one; see port()). Throws std::invalid_argument for any other
    // host, scheme or a malformed prefix, std::logic_error when already listening, and HttpListenerException
    // (errorCode the errno of the bind) when the address cannot be bound.
    void Start(const std::string& prefix);
    bool IsListening() const;
    int port() const;
    // The prefix as listened on, with the chosen port and a trailing slash.
    std::string prefix() const;

    // Returns the next request under the prefix (requests that arrived earlier are queued), or nothing when
    // `timeoutSeconds` passed (negative waits without limit, 0 only polls). Throws HttpListenerException with
    // kAborted when the listener stops during the wait or is not listening.
    std::optional<HttpRequest> WaitForRequest(double timeoutSeconds = -1.0);

    // Answers the request that WaitForRequest returned last. Throws std::logic_error when WaitForRequest has
    // returned no request since the last answer. A request the listener already refused (response timeout, Stop)
    // takes the answer without effect.
    void Respond(const std::string& body, int status = 200,
                 const std::string& contentType = "text/plain; charset=utf-8");

    // Stops listening: a waiting WaitForRequest throws kAborted, and every request not answered yet gets
    // "503 Service Unavailable". Connections still open after a short grace (0.5 s) are closed, so Stop returns
    // promptly however many clients are connected. Does nothing when not listening.
    void Stop();

    // How long a request waits for Respond before the listener answers it with 503 itself (default 30 s).
    void SetResponseTimeout(double seconds);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace engine
