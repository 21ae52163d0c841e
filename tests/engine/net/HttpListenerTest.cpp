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
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using engine::HttpListener;
using engine::HttpListenerException;
using Query = std::vector<std::pair<std::string, std::string>>;

using engine::testing::HttpGet;
using engine::testing::Reply;

TEST(HttpListenerTest, ARealRequestIsHandedOverInOrderAndGetsTheReply) {
    HttpListener listener;
    listener.Start("http://127.0.0.1:0/callback");
    ASSERT_TRUE(listener.IsListening());
    ASSERT_GT(listener.port(), 0);
    EXPECT_EQ(listener.prefix(), "http://127.0.0.1:" + std::to_string(listener.port()) + "/callback/");

    auto client = std::async(std::launch::async, [port = listener.port()] {
        return HttpGet(port, "/callback/done?b=2&a=1&a=3&x=%20y+z%26&flag&=v&&caf%C3%A9=%E2%9C%93&bad=%zz%4");
    });
    // The request is queued until someone waits for it.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const auto request = listener.WaitForRequest(5.0);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->method, "GET");
    EXPECT_EQ(request->path, "/callback/done");
    const Query expected = {{"b", "2"},   {"a", "1"}, {"a", "3"},    {"x", " y z&"},
                            {"flag", ""}, {"", "v"},  {"café", "✓"}, {"bad", "%zz%4"}};
    EXPECT_EQ(request->query, expected);

    listener.Respond("You can safely close this window now.", 200, "text/plain");
    const Reply reply = client.get();
    ASSERT_TRUE(reply.ok);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "You can safely close this window now.");
    EXPECT_NE((reply.headers + "\r\n").find("\r\nContent-Type: text/plain\r\n"), std::string::npos) << reply.headers;
    EXPECT_NE(reply.headers.find("Content-Length: 37"), std::string::npos) << reply.headers;
    listener.Stop();
    EXPECT_FALSE(listener.IsListening());
}

TEST(HttpListenerTest, AStopWhileWaitingEndsTheWaitWithTheAbortedCode) {
    HttpListener listener;
    listener.Start("http://localhost:0/");
    auto waiter = std::async(std::launch::async, [&listener] {
        try {
            listener.WaitForRequest();
            return 0;
        } catch (const HttpListenerException& e) {
            return e.errorCode();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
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

    EXPECT_FALSE(listener.WaitForRequest(0.0).has_value()) << "a poll with nothing queued";

    const Reply outside = HttpGet(port, "/other?x=1");
    ASSERT_TRUE(outside.ok);
    EXPECT_EQ(outside.status, 404);
    EXPECT_FALSE(listener.WaitForRequest(0.1).has_value()) << "a request outside the prefix is not handed over";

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
    listener.SetResponseTimeout(0.2);
    listener.Start("http://127.0.0.1:0/");
    auto client = std::async(std::launch::async, [port = listener.port()] { return HttpGet(port, "/?a=1"); });
    ASSERT_TRUE(listener.WaitForRequest(5.0).has_value());
    const Reply reply = client.get();
    EXPECT_EQ(reply.status, 503);
    listener.Respond("too late"); // answering an abandoned request is harmless
}

TEST(HttpListenerTest, OnlyLoopbackPrefixesAreAccepted) {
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
        EXPECT_THROW(listener.Start(prefix), std::invalid_argument);
        EXPECT_FALSE(listener.IsListening());
    }
}

// The listening socket's local address in /proc/net/tcp (hex "0100007F" is 127.0.0.1).
std::string ListeningAddress(int port) {
    std::ifstream in("/proc/net/tcp");
    std::string line;
    std::getline(in, line);
    char portHex[8];
    std::snprintf(portHex, sizeof portHex, "%04X", port);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        if (state == "0A" && local.substr(local.find(':') + 1) == portHex)
            return local.substr(0, local.find(':'));
    }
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

} // namespace
