/*
 * Runs HttpListenerTask against real loopback sockets and checks the replies, the parsed query and
 * the release of the port. The listening task advances only while the test thread steps frames, so
 * the client sends its request from a thread of its own. A test therefore starts the run, launches
 * the client, calls RunUntilDone and only then collects the reply, since waiting for the reply
 * first would stop the frames that produce it. Runs that should fail are wrapped in Observe, which
 * stores the exception for the test to read.
 */
#include "Corvel/CorvelTestSupport.h"

#include "Corvel/HttpListenerTask.h"
#include "engine/net/HttpListener.h"

#include <chrono>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "RawHttpClient.h"

namespace {

using Corvel::HttpListenerTask;
using Clock = std::chrono::steady_clock;

using engine::testing::ConnectLoopback;
using engine::testing::HttpGet;
using engine::testing::Reply;

// Port 0 lets the system pick an unused port. The number has to be read before Stop, and Stop
// frees the port for the listener under test.
int FreePort() {
    engine::HttpListener probe;
    probe.Start("http://127.0.0.1:0/");
    const int port = probe.port();
    probe.Stop();
    return port;
}

// Filled by Observe. The message stays empty when the run ends without an exception.
struct Failure {
    bool invalidArgument = false;
    std::string message;
};

// Awaits a run that should fail, so its failure is observed here instead of being logged as dropped.
engine::Task<> Observe(engine::Task<> run, Failure* failure) {
    // std::invalid_argument derives from std::exception, so it has to be caught first or the flag
    // would never be set. The Failure is written through a pointer and must outlive this
    // coroutine.
    try {
        co_await run;
    } catch (const std::invalid_argument& e) {
        failure->invalidArgument = true;
        failure->message = e.what();
    } catch (const std::exception& e) {
        failure->message = e.what();
    }
}

class HttpListenerTaskTest : public engine::testing::EngineTest {
protected:
    // Steps frames until the run ends (or 15 s pass); the client runs on its own thread meanwhile.
    void RunUntilDone(engine::Task<>& run) {
        const auto deadline = Clock::now() + std::chrono::seconds(15);
        while (!run.IsCompleted() && Clock::now() < deadline) {
            // Gives the client thread real time to connect and send between frames. On a timeout
            // the loop just ends, and the checks of the calling test report the unfinished run.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Frames(1);
        }
    }

    // Has to stay above prefix: members are initialised in the order of their declaration, and
    // prefix is built from this port.
    const int port = FreePort();
    const std::string prefix = "http://127.0.0.1:" + std::to_string(port) + "/callback/";
};

TEST_F(HttpListenerTaskTest, ARequestWithAQueryReachesTheCallbackAndGetsThePage) {
    std::optional<HttpListenerTask::Query> received;
    const auto started = Clock::now();
    auto run = HttpListenerTask::ListenAsync(prefix, [&](const HttpListenerTask::Query& q) { received = q; });
    // Sent at once: it waits in the listener's queue through the first 1000 ms.
    auto reply = std::async(std::launch::async, [this] { return HttpGet(port, "/callback/?a=1&b=2"); });
    RunUntilDone(run);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // The run holds back for a full second before it answers, even though the request arrives
    // early.
    EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(1000));

    const Reply r = reply.get();
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.status, 200);
    // The leading line break ties the match to the start of a header line, and the one appended to
    // the headers lets it match when this header is the last.
    EXPECT_NE((r.headers + "\r\n").find("\r\nContent-Type: text/plain\r\n"), std::string::npos) << r.headers;
    EXPECT_EQ(r.body, "You can safely close this window now.");
    EXPECT_EQ(r.body.size(), 37u);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(*received, (HttpListenerTask::Query{{"a", "1"}, {"b", "2"}}));

    // The port is free again.
    engine::HttpListener again;
    EXPECT_NO_THROW(again.Start(prefix));
}

TEST_F(HttpListenerTaskTest, TheQueryIsDecodedAndARepeatedNameKeepsItsLastValue) {
    std::optional<HttpListenerTask::Query> received;
    auto run = HttpListenerTask::ListenAsync(prefix, [&](const HttpListenerTask::Query& q) { received = q; });
    // The query is split at & before it is decoded, so the %26 in code stays inside the value and
    // gives "x y&z". The second a replaces the first, "=lost" is dropped for its empty name, and
    // "flag" without an equals sign gets an empty value.
    auto reply = std::async(std::launch::async,
                            [this] { return HttpGet(port, "/callback/?a=1&a=2&code=x%20y%26z&=lost&flag"); });
    RunUntilDone(run);
    EXPECT_EQ(reply.get().status, 200);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(*received, (HttpListenerTask::Query{{"a", "2"}, {"code", "x y&z"}, {"flag", ""}}));
}

TEST_F(HttpListenerTaskTest, ARequestWithoutAQueryIsRefusedAndEndsTheRun) {
    bool called = false;
    auto run = HttpListenerTask::ListenAsync(prefix, [&](const HttpListenerTask::Query&) { called = true; });
    auto reply = std::async(std::launch::async, [this] { return HttpGet(port, "/callback/"); });
    RunUntilDone(run);
    // A refused request still uses up the run: it ends normally after the 400, without calling
    // back, and gives up the port.
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(reply.get().status, 400);
    EXPECT_FALSE(called);
    engine::HttpListener again;
    EXPECT_NO_THROW(again.Start(prefix));
}

TEST_F(HttpListenerTaskTest, WithoutACallbackTheRequestIsStillAnswered) {
    // A null callback is allowed and changes nothing for the client, which gets the same page.
    auto run = HttpListenerTask::ListenAsync(prefix, nullptr);
    auto reply = std::async(std::launch::async, [this] { return HttpGet(port, "/callback/?state=ok"); });
    RunUntilDone(run);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    const Reply r = reply.get();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "You can safely close this window now.");
}

TEST_F(HttpListenerTaskTest, AFailingCallbackFailsTheRunAndStillFreesThePort) {
    Failure failure;
    auto run = Observe(HttpListenerTask::ListenAsync(
                           prefix, [](const HttpListenerTask::Query&) { throw std::runtime_error("callback broke"); }),
                       &failure);
    auto reply = std::async(std::launch::async, [this] { return HttpGet(port, "/callback/?a=1"); });
    RunUntilDone(run);
    // The exception of the callback comes out of the run unchanged, while the client still gets an
    // answer, a 503, instead of an open connection.
    EXPECT_EQ(failure.message, "callback broke");
    EXPECT_EQ(reply.get().status, 503);
    engine::HttpListener again;
    EXPECT_NO_THROW(again.Start(prefix));
}

TEST_F(HttpListenerTaskTest, APrefixNamingAnotherHostIsRefused) {
    for (const std::string host : {"0.0.0.0", "192.0.2.1", "example.invalid"}) {
        SCOPED_TRACE(host);
        Failure failure;
        auto observed = Observe(
            HttpListenerTask::ListenAsync("http://" + host + ":" + std::to_string(port) + "/", nullptr), &failure);
        EXPECT_TRUE(failure.invalidArgument);
    }
}

TEST_F(HttpListenerTaskTest, ClientsThatNeverFinishTheirRequestDoNotKeepTheRunFromEnding) {
    std::optional<HttpListenerTask::Query> received;
    auto run = HttpListenerTask::ListenAsync(prefix, [&](const HttpListenerTask::Query& q) { received = q; });
    // The listener accepts as soon as the run starts; these hold their connections with half a request.
    std::vector<int> stalled;
    for (int i = 0; i < 4; ++i) {
        // Each socket sends the 16 bytes of an unfinished request line and then goes quiet.
        // MSG_NOSIGNAL turns a connection closed by the other side into an error code instead of a
        // signal that would end the test process.
        const int fd = ConnectLoopback(port);
        ASSERT_GE(fd, 0);
        ::send(fd, "GET /callback/?x", 16, MSG_NOSIGNAL);
        stalled.push_back(fd);
    }
    auto reply = std::async(std::launch::async, [this] { return HttpGet(port, "/callback/?code=7"); });
    RunUntilDone(run);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(reply.get().status, 200);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(*received, (HttpListenerTask::Query{{"code", "7"}}));
    // The run's end closed the stalled connections too.
    for (int fd : stalled) {
        pollfd p{fd, POLLIN, 0};
        char byte = 0;
        // A closed connection becomes readable, and recv then returns 0, or -1 after a reset. If
        // poll times out after 2 s the connection is still open, and a positive count would mean
        // the listener had sent data.
        EXPECT_TRUE(::poll(&p, 1, 2000) > 0 && ::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0);
        ::close(fd);
    }
}

} // namespace
