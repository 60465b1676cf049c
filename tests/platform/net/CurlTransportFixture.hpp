#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/loop/EventLoop.hpp"
#include "platform/net/CurlHttpTransport.hpp"
#include "platform/net/Gate.hpp"
#include "platform/net/LoopbackHttpServer.hpp"
#include "platform/store/TempDir.hpp"
#include "platform/time/Clock.hpp"

namespace platform::testing {

/// Real curl against a loopback server, on a loop driven by a manual clock. Requests that should succeed
/// get a long time-out on that clock, since it moves a frame for every millisecond the loop waits.
class CurlTransportFixture : public ::testing::Test {
  protected:
    static constexpr int64_t kPatientMs = 120'000;

    CurlTransportFixture()
        : files_({temp_.path() / "res", temp_.path() / "docs", temp_.path() / "tmp"}),
          loop_(clock_, 320, 480),
          http_(std::make_unique<CurlHttpTransport>(loop_, files_)) {}
    ~CurlTransportFixture() override { gate_.open(); }

    // Sends the request and runs the loop until its completion has run.
    HttpResponse sendAndWait(HttpRequest request) {
        std::optional<HttpResponse> response;
        http_->send(std::move(request), [&](const HttpResponse& r) { response = r; });
        EXPECT_TRUE(loop_.runUntil([&] { return response.has_value(); }, 4 * kPatientMs));
        return response.value_or(HttpResponse::failure(HttpResultKind::TransportFailure, "no completion"));
    }

    TempDir temp_;
    Files files_;
    ManualClock clock_;
    EventLoop loop_;
    Gate gate_;
    LoopbackHttpServer server_;
    std::unique_ptr<CurlHttpTransport> http_;
};

}  // namespace platform::testing
