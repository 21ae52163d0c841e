/*
 * Sends one request per connection, collects everything the peer returns until it closes, then
 * cuts the text at the first blank line into status, headers and body. Callers can send a
 * ready-made request or have one built from a method and target, or connect and read as separate
 * steps to control the socket in between. Failures come back as a Reply with ok false and the
 * other fields at their defaults.
 */
#pragma once
// A minimal HTTP/1.1 client over a plain loopback socket, so listener tests see exactly the bytes on the wire.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace engine::testing {

struct Reply {
    bool ok = false; // false: connection failed or closed without a status line
    int status = 0;
    // Starts with the status line and stops before the blank line, so the last header has no
    // trailing CRLF.
    std::string headers;
    std::string body;
};

// A connected loopback socket (receives time out after `timeoutSeconds`), or -1.
inline int ConnectLoopback(int port, int timeoutSeconds = 15) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    timeval timeout{timeoutSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads until the peer closes and splits the reply; closes `fd`.
inline Reply ReadReply(int fd) {
    Reply reply;
    std::string raw;
    char buffer[4096];
    ssize_t n = 0;
    // recv gives 0 when the peer closes and -1 on a timeout or error. Either ends the loop, and
    // whatever arrived is still parsed, so ok does not prove that the body is complete.
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
        raw.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    const auto headerEnd = raw.find("\r\n\r\n");
    if (raw.rfind("HTTP/1.1 ", 0) != 0 || headerEnd == std::string::npos)
        return reply;
    reply.ok = true;
    // "HTTP/1.1 " fills indexes 0 to 8, so "HTTP/1.1 404 Not Found" yields 404.
    reply.status = std::stoi(raw.substr(9, 3));
    reply.headers = raw.substr(0, headerEnd);
    // Skips the four bytes of the blank-line marker; the rest stays as received, including any
    // chunked framing.
    reply.body = raw.substr(headerEnd + 4);
    return reply;
}

// Sends `bytes` as they are and reads the reply.
inline Reply SendRaw(int port, const std::string& bytes) {
    const int fd = ConnectLoopback(port);
    if (fd < 0)
        return {};
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return ReadReply(fd);
}

inline Reply HttpGet(int port, const std::string& target, const std::string& method = "GET") {
    Reply reply;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return reply;
    timeval timeout{15, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return reply;
    }
    // "Connection: close" asks the server to hang up after replying; otherwise the read loop below
    // would wait out the 15-second timeout. The target is inserted without escaping.
    const std::string request =
        method + " " + target +
        " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: test\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string raw;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
        raw.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    const auto headerEnd = raw.find("\r\n\r\n");
    if (raw.rfind("HTTP/1.1 ", 0) != 0 || headerEnd == std::string::npos)
        return reply;
    reply.ok = true;
    reply.status = std::stoi(raw.substr(9, 3));
    reply.headers = raw.substr(0, headerEnd);
    reply.body = raw.substr(headerEnd + 4);
    return reply;
}

} // namespace engine::testing
