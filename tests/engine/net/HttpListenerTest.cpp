/*
 * Runs a real HttpListener on loopback sockets and checks what it hands over, what it refuses by
 * itself and how it shuts down. A client's request is queued, WaitForRequest takes it and Respond
 * answers the one taken; a client that needs this answer runs in std::async, because it blocks
 * until the reply arrives. Most tests start on port 0, which lets the system choose a free port
 * that port() then reports. Raw sockets send the slow, partial or broken requests that an ordinary
 * client would not.
 */
#include "engine/net/HttpListener.h"

#include "RawHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using engine::HttpListener;
using engine::HttpListenerException;
using Query = std::vector<std::pair<std::string, std::string>>;

using engine::testing::ConnectLoopback;
using engine::testing::HttpGet;
using engine::testing::Reply;
using engine::testing::SendRaw;

// Waits up to `ms` for `fd` to turn readable; true when the listener closed it (end of stream or reset).
bool ClosedByPeer(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    // A timeout (0) and a poll error (-1) both count as still open.
    if (::poll(&p, 1, ms) <= 0)
        return false;
    char byte = 0;
    // A readable socket holds either data or an end: recv gives 0 for an orderly close and -1 for
    // a reset, while a byte of a reply gives 1 and counts as open. That byte is consumed, so a
    // later call looks at what follows it.
    return ::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
}

// A client that trickles a request one byte every 200 ms; returns whether the listener closed it before the bytes
// ran out (about 12 s, well past the listener's total deadline for a request).
bool TrickleUntilClosed(int port) {
    const int fd = ConnectLoopback(port);
    // A client that never connected returns false, so it fails the test instead of passing for one
    // that was cut off.
    if (fd < 0)
        return false;
    // No blank line ever ends this head, so the request stays incomplete however many bytes
    // arrive.
    std::string bytes = "GET /?slow=1 HTTP/1.1\r\nX-Padding: ";
    bytes.append(60, 'x');
    bool closed = false;
    for (std::size_t i = 0; i < bytes.size() && !closed; ++i) {
        // MSG_NOSIGNAL makes a write to a closed connection fail with an error instead of raising
        // SIGPIPE, which would end the test program. When the byte goes out, the 200 ms wait in
        // ClosedByPeer doubles as the pause before the next one.
        if (::send(fd, &bytes[i], 1, MSG_NOSIGNAL) != 1)
            closed = true;
        else
            closed = ClosedByPeer(fd, 200);
    }
    ::close(fd);
    return closed;
}

TEST(HttpListenerTest, ARealRequestIsHandedOverInOrderAndGetsTheReply) {
    HttpListener listener;
    listener.Start("http://127.0.0.1:0/callback");
    ASSERT_TRUE(listener.IsListening());
    ASSERT_GT(listener.port(), 0);
    // The reported prefix has the real port in place of 0 and ends in a slash, though Start was
    // given none.
    EXPECT_EQ(listener.prefix(), "http://127.0.0.1:" + std::to_string(listener.port()) + "/callback/");

    // The port is copied into the lambda on this thread, so the client thread never touches the
    // listener.
    auto client = std::async(std::launch::async, [port = listener.port()] {
        return HttpGet(port, "/callback/done?b=2&a=1&a=3&x=%20y+z%26&flag&=v&&caf%C3%A9=%E2%9C%93&bad=%zz%4");
    });
    // The request is queued until someone waits for it.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const auto request = listener.WaitForRequest(5.0);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->method, "GET");
    EXPECT_EQ(request->path, "/callback/done");
    // Order and duplicates are kept. Both %20 and + become a space, and %26 becomes an & that does
    // not split the pair. A name without = has an empty value, =v has an empty name, and the empty
    // piece between && is dropped. The incomplete escapes %zz and %4 stay as written.
    const Query expected = {{"b", "2"},   {"a", "1"}, {"a", "3"},    {"x", " y z&"},
                            {"flag", ""}, {"", "v"},  {"café", "✓"}, {"bad", "%zz%4"}};
    EXPECT_EQ(request->query, expected);

    listener.Respond("You can safely close this window now.", 200, "text/plain");
    const Reply reply = client.get();
    ASSERT_TRUE(reply.ok);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "You can safely close this window now.");
    // The added line end lets the pattern match a header that comes last in the block, and the
    // line end at its front ties the name to the start of a line.
    EXPECT_NE((reply.headers + "\r\n").find("\r\nContent-Type: text/plain\r\n"), std::string::npos) << reply.headers;
    EXPECT_NE(reply.headers.find("Content-Length: 37"), std::string::npos) << reply.headers;
    listener.Stop();
    EXPECT_FALSE(listener.IsListening());
}

TEST(HttpListenerTest, AStopWhileWaitingEndsTheWaitWithTheAbortedCode) {
    HttpListener listener;
    listener.Start("http://localhost:0/");
    // The code of the exception comes back through the future; 0 would mean that the wait ended
    // without one.
    auto waiter = std::async(std::launch::async, [&listener] {
        try {
            listener.WaitForRequest();
            return 0;
        } catch (const HttpListenerException& e) {
            return e.errorCode();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // A wait of zero seconds only asks for the state: timeout means the thread has not finished.
    ASSERT_EQ(waiter.wait_for(std::chrono::seconds(0)), std::future_status::timeout) << "the wait did not block";
    listener.Stop();
    ASSERT_EQ(waiter.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(waiter.get(), 995);

    // Waiting on a stopped listener fails the same way at once.
    try {
        listener.WaitForRequest(1.0);
        ADD_FAILURE() << "no exception";
    } catch (const HttpListenerException& e) {
        EXPECT_EQ(e.errorCode(), HttpListenerException::kAborted);
    }
}

TEST(HttpListenerTest, RequestsThatAreNotAnsweredOrOutsideThePrefix) {
    HttpListener listener;
    listener.Start("http://127.0.0.1:0/cb/");
    const int port = listener.port();

    // A timeout of 0 makes the call a poll, and an empty optional rather than an exception says
    // that nothing came.
    EXPECT_FALSE(listener.WaitForRequest(0.0).has_value()) << "a poll with nothing queued";

    // This call can run on the test's own thread, since the listener sends the 404 without a
    // Respond.
    const Reply outside = HttpGet(port, "/other?x=1");
    ASSERT_TRUE(outside.ok);
    EXPECT_EQ(outside.status, 404);
    EXPECT_FALSE(listener.WaitForRequest(0.1).has_value()) << "a request outside the prefix is not handed over";

    // No request has been taken so far, as the 404 never passed through WaitForRequest, so there
    // is nothing to answer.
    EXPECT_THROW(listener.Respond("nothing taken"), std::logic_error);

    // A request taken but never answered is refused when the listener stops, never left hanging.
    auto client = std::async(std::launch::async, [port] { return HttpGet(port, "/cb/"); });
    const auto request = listener.WaitForRequest(5.0);
    ASSERT_TRUE(request.has_value());
    EXPECT_TRUE(request->query.empty());
    listener.Stop();
    const Reply refused = client.get();
    ASSERT_TRUE(refused.ok);
    EXPECT_EQ(refused.status, 503);
}

TEST(HttpListenerTest, ARequestNotAnsweredInTimeIsRefused) {
    HttpListener listener;
    // With 0.2 s allowed for an answer, the 503 arrives while this thread is blocked in
    // client.get().
    listener.SetResponseTimeout(0.2);
    listener.Start("http://127.0.0.1:0/");
    auto client = std::async(std::launch::async, [port = listener.port()] { return HttpGet(port, "/?a=1"); });
    ASSERT_TRUE(listener.WaitForRequest(5.0).has_value());
    const Reply reply = client.get();
    EXPECT_EQ(reply.status, 503);
    listener.Respond("too late"); // answering an abandoned request is harmless
}

TEST(HttpListenerTest, OnlyLoopbackPrefixesAreAccepted) {
    // The cases are hosts that are not loopback, addresses and wildcards that stand for every
    // interface, a wrong or absent scheme, ports that are not a number or exceed 65535, a query
    // after the path, a host that merely begins with localhost, and an IPv6 bracket left open.
    const std::vector<std::string> refused = {
        "http://example.com:8080/",
        "http://0.0.0.0:8080/",
        "http://192.168.1.20:8080/",
        "http://+:8080/",
        "http://*:8080/",
        "https://127.0.0.1:8080/",
        "127.0.0.1:8080/",
        "http://127.0.0.1:port/",
        "http://127.0.0.1:70000/",
        "http://127.0.0.1:8080cb/",
        "http://127.0.0.1:8080/cb?x",
        "http://localhost.evil.com:8080/",
        "http://[::1:8080/",
        "",
    };
    for (const std::string& prefix : refused) {
        SCOPED_TRACE(prefix);
        HttpListener listener;
        // A bad prefix throws invalid_argument, which keeps it apart from the
        // HttpListenerException of a port that is already taken.
        EXPECT_THROW(listener.Start(prefix), std::invalid_argument);
        EXPECT_FALSE(listener.IsListening());
    }
}

// The listening socket's local address in /proc/net/tcp (hex "0100007F" is 127.0.0.1).
std::string ListeningAddress(int port) {
    std::ifstream in("/proc/net/tcp");
    std::string line;
    // The first line holds the column titles.
    std::getline(in, line);
    char portHex[8];
    // The table writes ports as four upper-case hex digits, so port 8080 is looked up as 1F90.
    std::snprintf(portHex, sizeof portHex, "%04X", port);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        // State 0A is a listening socket; without this test, an accepted connection on the same
        // local port could match.
        if (state == "0A" && local.substr(local.find(':') + 1) == portHex)
            return local.substr(0, local.find(':'));
    }
    // No address can equal this text, so a missing socket fails the comparison and shows why.
    return "<not found>";
}

TEST(HttpListenerTest, BindsTheLoopbackInterfaceOnlyAndReportsABusyPort) {
    HttpListener first;
    first.Start("http://localhost:0/");
    EXPECT_EQ(ListeningAddress(first.port()), "0100007F");

    HttpListener second;
    try {
        second.Start("http://127.0.0.1:" + std::to_string(first.port()) + "/");
        ADD_FAILURE() << "a second listener bound the same port";
    } catch (const HttpListenerException& e) {
        EXPECT_NE(e.errorCode(), HttpListenerException::kAborted);
    }
    EXPECT_FALSE(second.IsListening());
    // The first listener is still running, and a second Start without a Stop between them is a
    // logic_error.
    EXPECT_THROW(first.Start("http://localhost:0/"), std::logic_error);

    // A stopped listener starts again.
    first.Stop();
    first.Start("http://127.0.0.1:0/again/");
    auto client =
        std::async(std::launch::async, [port = first.port()] { return HttpGet(port, "/again/?k=v", "POST"); });
    const auto request = first.WaitForRequest(5.0);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->method, "POST");
    first.Respond("ok", 201);
    EXPECT_EQ(client.get().status, 201);
}

TEST(HttpListenerTest, SlowClientsNeitherHoldARealRequestNorOutliveTheirDeadline) {
    HttpListener listener;
    listener.Start("http://127.0.0.1:0/");
    const int port = listener.port();
    // Declared after the listener, so on an early return these futures are destroyed first and
    // wait for their clients while the listener still exists.
    std::vector<std::future<bool>> slow;
    for (int i = 0; i < 6; ++i)
        slow.push_back(std::async(std::launch::async, [port] { return TrickleUntilClosed(port); }));
    // The pause lets the slow clients connect first, so the real request has to get past them.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    auto client = std::async(std::launch::async, [port] { return HttpGet(port, "/?real=1"); });
    const auto request = listener.WaitForRequest(10.0);
    ASSERT_TRUE(request.has_value()) << "the real request was not handed over while slow clients were sending";
    EXPECT_EQ(request->query, (Query{{"real", "1"}}));
    listener.Respond("done");
    const Reply reply = client.get();
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "done");

    // Each slow client is cut off at its total deadline, though it never paused long enough for a read timeout.
    for (auto& s : slow)
        EXPECT_TRUE(s.get());
    EXPECT_FALSE(listener.WaitForRequest(0.0).has_value()) << "a trickled request must not be handed over";
}

TEST(HttpListenerTest, IdleConnectionsBeyondTheLimitGiveWayAndStopClosesWhatIsOpen) {
    HttpListener listener;
    listener.Start("http://127.0.0.1:0/");
    const int port = listener.port();
    // More idle connections than the listener serves at once; some have sent half a head.
    std::vector<int> idle;
    for (int i = 0; i < 40; ++i) {
        const int fd = ConnectLoopback(port);
        ASSERT_GE(fd, 0);
        // Even connections send an unfinished request line and odd ones send nothing, so both
        // kinds of idle client are present.
        if (i % 2 == 0)
            ::send(fd, "GET /?idle", 10, MSG_NOSIGNAL);
        idle.push_back(fd);
    }
    auto client = std::async(std::launch::async, [port] { return HttpGet(port, "/?real=2"); });
    const auto request = listener.WaitForRequest(10.0);
    ASSERT_TRUE(request.has_value()) << "idle connections kept the real request out";
    EXPECT_EQ(request->query, (Query{{"real", "2"}}));
    listener.Respond("ok");
    EXPECT_EQ(client.get().status, 200);

    // A request taken and not answered, idle connections still open: Stop refuses the one and closes the rest
    // without waiting for their deadlines.
    auto taken = std::async(std::launch::async, [port] { return HttpGet(port, "/?pending=1"); });
    ASSERT_TRUE(listener.WaitForRequest(10.0).has_value());
    const int late = ConnectLoopback(port);
    ASSERT_GE(late, 0);
    ::send(late, "GET /", 5, MSG_NOSIGNAL);
    // Stop runs on another thread so that this one can hold it to 3 s.
    auto stop = std::async(std::launch::async, [&listener] { listener.Stop(); });
    ASSERT_EQ(stop.wait_for(std::chrono::seconds(3)), std::future_status::ready) << "Stop blocked";
    EXPECT_EQ(taken.get().status, 503);
    EXPECT_TRUE(ClosedByPeer(late, 1000));
    ::close(late);
    for (int fd : idle) {
        // A connection dropped earlier to make room and one closed by Stop both read as ended
        // here.
        EXPECT_TRUE(ClosedByPeer(fd, 1000));
        ::close(fd);
    }
}

TEST(HttpListenerTest, MalformedOrOversizedRequestsAreRefusedBeforeTheyAreHandedOver) {
    HttpListener listener;
    listener.Start("http://127.0.0.1:0/");
    const int port = listener.port();
    struct Case {
        const char* name;
        std::string bytes;
        int status;
    };
    const std::string bigHeader = "X-Big: " + std::string(20000, 'y') + "\r\n";
    // Both 413 cases are decided by the announced length, since three bytes of body or none are
    // sent; 65537 is one more than 64 KiB. Lengths that conflict or cannot be parsed, and chunked
    // bodies, give 400, while a well-formed request with an unknown method gives 405.
    const std::vector<Case> cases = {
        {"a body of 300 MB announced", "POST /?a=1 HTTP/1.1\r\nHost: x\r\nContent-Length: 300000000\r\n\r\nabc", 413},
        {"a body just over the limit", "POST /?a=1 HTTP/1.1\r\nContent-Length: 65537\r\n\r\n", 413},
        {"a head over the limit", "GET /?a=1 HTTP/1.1\r\n" + bigHeader + "\r\n", 400},
        {"two lengths that disagree", "POST /?a=1 HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 4\r\n\r\nabcd", 400},
        {"a length that is not a number", "POST /?a=1 HTTP/1.1\r\nContent-Length: 4x\r\n\r\nabcd", 400},
        {"a chunked body", "POST /?a=1 HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
        {"a broken request line", "GET /?a=1\r\n\r\n", 400},
        {"a header line without a colon", "GET /?a=1 HTTP/1.1\r\nnonsense\r\n\r\n", 400},
        {"an unknown method", "BREW /?a=1 HTTP/1.1\r\n\r\n", 405},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One listener serves all the cases in turn, so a refused request must also leave it able
        // to answer the next.
        const Reply reply = SendRaw(port, c.bytes);
        ASSERT_TRUE(reply.ok);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_FALSE(listener.WaitForRequest(0.0).has_value());
    }

    // Repeating the same length is harmless, and a body within the limit is read and the request handed over.
    auto client = std::async(std::launch::async, [port] {
        // Unlike the refused cases, this client needs its own thread, because its reply waits for
        // the Respond below.
        return SendRaw(port, "POST /?ok=1 HTTP/1.1\r\nContent-Length: 4\r\nContent-Length: 4\r\n\r\nbody");
    });
    const auto request = listener.WaitForRequest(10.0);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->method, "POST");
    listener.Respond("fine");
    EXPECT_EQ(client.get().status, 200);
}

} // namespace
