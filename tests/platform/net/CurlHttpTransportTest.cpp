/*
 * Drives the curl transport against a real loopback HTTP server and checks what each side saw. A
 * typical test registers handlers on the server, sends through the fixture and runs the loop until
 * the completion has stored its response, while the handlers run on server threads. Where the
 * order of replies matters, a handler waits on the shared gate, so the test decides when its reply
 * may leave. Several tests then read the server's record of requests, which shows what went over
 * the wire, or that nothing did.
 */
#include "platform/net/CurlHttpTransport.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogCapture.hpp"
#include "platform/net/CurlTransportFixture.hpp"

namespace platform::testing {
namespace {

using Server = LoopbackHttpServer;

class CurlHttpTransportTest : public CurlTransportFixture {};

TEST_F(CurlHttpTransportTest, PostReturnsStatusHeadersAndBodyAndSendsBodyAndHeaders) {
    server_.on("/Gateway.ashx", [](const Server::Request&, Server::Reply& reply) {
        reply.headers = {{"X-Served-By", "loopback"}};
        reply.body = R"({"ECode":0})";
    });

    const auto response = sendAndWait(
        HttpRequest::post(server_.url("/Gateway.ashx"), "c=Upgrade,3", {{"Cookie", "vkt=abc"}}, kPatientMs));

    EXPECT_EQ(response.kind, HttpResultKind::Reply);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, R"({"ECode":0})");
    // Looked up in lower case although the handler sent "X-Served-By": header names match without
    // regard to case.
    EXPECT_EQ(findHeader(response.headers, "x-served-by"), "loopback");
    const auto received = server_.received();
    // Ends the test on a mismatch, because the lines below index the first element.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, "c=Upgrade,3");
    EXPECT_EQ(findHeader(received[0].headers, "Cookie"), "vkt=abc");
    // The request named no Content-Type, so the form type has to come from the transport itself.
    EXPECT_EQ(findHeader(received[0].headers, "Content-Type"), "application/x-www-form-urlencoded");
    // A client that sends "Expect: 100-continue" holds its body back until an interim reply or a
    // delay. This server sends no interim reply, so the header would stall the POST.
    EXPECT_FALSE(findHeader(received[0].headers, "Expect"));
}

TEST_F(CurlHttpTransportTest, LargeBinaryBodiesTravelWholeBothWays) {
    std::string bytes(300'000, '\0');
    // Since 7 is odd, the low byte of i * 7 runs through all 256 values before it repeats, so the
    // body holds NUL, CR and LF. Code that took it for a C string or for lines would cut it short.
    // At 300,000 bytes it also needs at least 19 of the server's 16,384-byte reads.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    server_.on("/echo",
               [](const Server::Request& request, Server::Reply& reply) { reply.body = request.body; });

    const auto response = sendAndWait(HttpRequest::post(server_.url("/echo"), bytes, {}, kPatientMs));

    EXPECT_EQ(response.status, 200);
    // Compared inside EXPECT_TRUE so that a mismatch does not print both binary bodies.
    EXPECT_TRUE(response.body == bytes);
}

TEST_F(CurlHttpTransportTest, AnHttpErrorStatusIsAReplyNotAFailure) {
    server_.on("/busy", [](const Server::Request&, Server::Reply& reply) {
        reply.status = 503;
        reply.body = "busy";
    });

    const auto response = sendAndWait(HttpRequest::get(server_.url("/busy?x=1"), kPatientMs));

    // Reply means that the peer answered, whatever the status. succeeded() is the stricter
    // question, so a caller that looks at the kind alone would take this 503 for a success.
    EXPECT_EQ(response.kind, HttpResultKind::Reply);
    EXPECT_EQ(response.status, 503);
    EXPECT_EQ(response.body, "busy");
    EXPECT_FALSE(response.succeeded());
    EXPECT_EQ(server_.received().at(0).method, "GET");
    EXPECT_EQ(server_.received().at(0).target, "/busy?x=1");
}

TEST_F(CurlHttpTransportTest, APeerThatNeverAnswersTimesOutOnTheLoopsClock) {
    // The kernel completes the connection, so the time-out below covers the wait for a reply and
    // not a failed connect.
    SilentPeer peer;
    std::optional<HttpResponse> response;
    http_->send(HttpRequest::post(peer.url("/Gateway.ashx"), "c=GetUserInfo,", {}, 500),
                [&](const HttpResponse& r) { response = r; });

    // 480 ms on the loop's clock is still short of the 500 ms limit, so a completion here would be
    // early.
    loop_.advance(480);
    EXPECT_FALSE(response);
    ASSERT_TRUE(loop_.runUntil([&] { return response.has_value(); }, 5'000));

    EXPECT_EQ(response->kind, HttpResultKind::TransportFailure);
    EXPECT_NE(response->error.find("timed out"), std::string::npos);
    EXPECT_GE(response->durationMs, 500);
    // Allows the failure to be noticed up to two frames late, but not before the full 500 ms have
    // passed.
    EXPECT_LT(response->durationMs, 500 + 2 * EventLoop::kFrameMs);
}

TEST_F(CurlHttpTransportTest, ARefusedConnectionIsATransportFailure) {
    const auto url = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/";

    const auto response = sendAndWait(HttpRequest::get(url, kPatientMs));

    EXPECT_EQ(response.kind, HttpResultKind::TransportFailure);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(CurlHttpTransportTest, CompletionsRunInArrivalOrderWithSeveralRequestsInFlight) {
    server_.on("/held", [this](const Server::Request&, Server::Reply& reply) {
        // Blocks the server thread of this one connection. "/quick" can still be answered because
        // it arrives on another connection, which has its own thread.
        gate_.wait();
        reply.body = "held";
    });
    server_.on("/quick", [](const Server::Request&, Server::Reply& reply) { reply.body = "quick"; });
    std::vector<std::string> order;
    const auto record = [&](const HttpResponse& r) { order.push_back(r.body); };

    http_->send(HttpRequest::get(server_.url("/held"), kPatientMs), record);
    http_->send(HttpRequest::get(server_.url("/quick"), kPatientMs), record);
    // The gate opens after the first completion, which forces "quick" to come first instead of
    // leaving it to luck. A transport that ran one request at a time would wait here until the
    // limit.
    ASSERT_TRUE(loop_.runUntil([&] { return order.size() == 1; }, kPatientMs));
    gate_.open();
    ASSERT_TRUE(loop_.runUntil([&] { return order.size() == 2; }, kPatientMs));

    EXPECT_EQ(order, (std::vector<std::string>{"quick", "held"}));
}

TEST_F(CurlHttpTransportTest, ARequestSentFromACompletionRunsAndTheConnectionIsReused) {
    server_.on("/first", [](const Server::Request&, Server::Reply& reply) { reply.body = "1"; });
    server_.on("/second", [](const Server::Request&, Server::Reply& reply) { reply.body = "2"; });
    std::optional<HttpResponse> second;
    // The inner send happens while the outer completion is still running, so the transport must
    // accept a new request at that point.
    http_->send(HttpRequest::get(server_.url("/first"), kPatientMs), [&](const HttpResponse&) {
        http_->send(HttpRequest::post(server_.url("/second"), "x", {}, kPatientMs),
                    [&](const HttpResponse& r) { second = r; });
    });

    ASSERT_TRUE(loop_.runUntil([&] { return second.has_value(); }, kPatientMs));

    EXPECT_EQ(second->body, "2");
    const auto received = server_.received();
    ASSERT_EQ(received.size(), 2u);
    // The server numbers each connection it accepts, so equal numbers mean that the second request
    // travelled on the kept-alive socket of the first.
    EXPECT_EQ(received[0].connection, received[1].connection);
}

TEST_F(CurlHttpTransportTest, ACancelledRequestNeverCompletes) {
    server_.on("/held", [this](const Server::Request&, Server::Reply& reply) {
        gate_.wait();
        reply.body = "late";
    });
    server_.on("/quick", [](const Server::Request&, Server::Reply&) {});
    bool cancelledRan = false;
    const auto queued = http_->send(HttpRequest::get(server_.url("/quick"), kPatientMs),
                                    [&](const HttpResponse&) { cancelledRan = true; });
    const auto inFlight = http_->send(HttpRequest::get(server_.url("/held"), kPatientMs),
                                      [&](const HttpResponse&) { cancelledRan = true; });
    EXPECT_TRUE(http_->cancel(queued));
    // The server records a request before it calls the handler, so the count reaches one while
    // "/held" is still blocked at the gate. That is the moment when the request is truly in
    // flight.
    ASSERT_TRUE(loop_.runUntil([&] { return server_.received().size() == 1; }, kPatientMs));

    EXPECT_TRUE(http_->cancel(inFlight));
    // The first cancel used up the id, so a second one finds nothing to cancel.
    EXPECT_FALSE(http_->cancel(inFlight));
    gate_.open();
    // The late reply is free to go out now. A full round trip on the same loop gives a stray
    // completion the chance to run before the flag is checked.
    const auto after = sendAndWait(HttpRequest::get(server_.url("/quick"), kPatientMs));

    EXPECT_EQ(after.status, 200);
    EXPECT_FALSE(cancelledRan);
}

TEST_F(CurlHttpTransportTest, RedirectsAreFollowedOnlyWhenAsked) {
    server_.on("/moved", [this](const Server::Request&, Server::Reply& reply) {
        reply.status = 302;
        reply.headers = {{"Location", server_.url("/target")}};
    });
    server_.on("/target", [](const Server::Request&, Server::Reply& reply) { reply.body = "arrived"; });
    auto request = HttpRequest::get(server_.url("/moved"), kPatientMs);

    // sendAndWait takes its request by value, so the same object can be sent again below with just
    // the flag changed.
    const auto unfollowed = sendAndWait(request);
    request.followRedirects = true;
    const auto followed = sendAndWait(request);

    EXPECT_EQ(unfollowed.status, 302);
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "arrived");
    // The headers must be those of the final reply; Location belonged to the 302 before it.
    EXPECT_FALSE(findHeader(followed.headers, "Location"));
}

TEST_F(CurlHttpTransportTest, MalformedRequestsAreRefusedWithoutReachingTheServer) {
    const auto withHeader = [&](std::string name, std::string value) {
        return HttpRequest::post(server_.url("/x"), "", {{std::move(name), std::move(value)}}, kPatientMs);
    };
    auto noTimeout = HttpRequest::get(server_.url("/x"), 0);
    const std::vector<std::pair<const char*, HttpRequest>> cases = {
        {"not http", HttpRequest::get("file:///etc/passwd", kPatientMs)},
        {"line break in the address", HttpRequest::get(server_.url("/x\r\nX-Injected: 1"), kPatientMs)},
        {"line break in a header", withHeader("Cookie", "vkt=a\r\nX-Injected: 1")},
        {"colon in a header name", withHeader("X:Y", "1")},
        {"empty header name", withHeader("", "1")},
        {"no time-out", noTimeout},
        {"download into the resources",
         HttpRequest::downloadTo(server_.url("/x"), DirectoryKind::Resource, "a.txt", kPatientMs)},
        {"download name leaving its directory",
         HttpRequest::downloadTo(server_.url("/x"), DirectoryKind::Documents, "../a.txt", kPatientMs)},
    };
    for (const auto& [what, request] : cases) {
        SCOPED_TRACE(what);
        const auto response = sendAndWait(request);
        EXPECT_EQ(response.kind, HttpResultKind::InvalidRequest);
    }
    // The server records requests even for paths without a handler, such as "/x", so an empty list
    // shows that no request arrived.
    EXPECT_TRUE(server_.received().empty());
}

TEST_F(CurlHttpTransportTest, RepliesLargerThanTheLimitFail) {
    // Ends the old transport first. The assignment alone would build the new one while the old one
    // was still alive on the same loop.
    http_.reset();
    http_ = std::make_unique<CurlHttpTransport>(loop_, files_, 1024);
    // At 2048 bytes the body is twice the limit of 1024 set above.
    server_.on("/big", [](const Server::Request&, Server::Reply& reply) { reply.body.assign(2048, 'b'); });

    const auto inMemory = sendAndWait(HttpRequest::get(server_.url("/big"), kPatientMs));
    const auto download = sendAndWait(
        HttpRequest::downloadTo(server_.url("/big"), DirectoryKind::Documents, "big.bin", kPatientMs));

    EXPECT_EQ(inMemory.kind, HttpResultKind::TransportFailure);
    EXPECT_EQ(download.kind, HttpResultKind::TransportFailure);
    // A download that breaks the limit must not leave a partial file under its name.
    EXPECT_FALSE(files_.exists(DirectoryKind::Documents, "big.bin"));
}

// The word "secret" is planted in five places: the query, Cookie and body of the request, and the
// Set-Cookie and body of the reply. One search over the captured lines therefore covers them all.
TEST_F(CurlHttpTransportTest, LogsMethodAddressAndStatusButNoSecrets) {
    server_.on("/login", [](const Server::Request&, Server::Reply& reply) {
        reply.headers = {{"Set-Cookie", "vkt=secret-cookie"}};
        reply.body = "secret-reply";
    });
    LogCapture capture;

    sendAndWait(HttpRequest::post(server_.url("/login?token=secret-query"), "password=secret-body",
                                  {{"Cookie", "vkt=secret-header"}}, kPatientMs));

    EXPECT_TRUE(capture.contains("POST " + server_.url("/login") + " 200", LogLevel::Info));
    for (const auto& line : capture.lines())
        EXPECT_EQ(line.line.find("secret"), std::string::npos) << line.line;
}

}  // namespace
}  // namespace platform::testing
