#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Client.hpp"
#include "platform/net/CurlHttpTransport.hpp"
#include "platform/render/RecordingRenderer.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/store/Files.hpp"
#include "standin/StandinServer.hpp"
#include "support/CountingTransport.hpp"
#include "support/HeadlessPlatform.hpp"
#include "support/PartialFrameCheck.hpp"

namespace testsupport {

// The centre of an object a test is about to tap; a missing one fails the test instead of crashing it.
inline std::optional<platform::Point> tapPoint(const platform::DisplayObject* object) {
    if (!object) {
        ADD_FAILURE() << "the object to tap is not there";
        return std::nullopt;
    }
    const platform::Rect box = object->contentBounds();
    return platform::Point{box.x + box.width / 2, box.y + box.height / 2};
}
template <class Object>
std::optional<platform::Point> tapPoint(const std::shared_ptr<Object>& object) {
    return tapPoint(object.get());
}

// The stand-in server on a free loopback port and a fresh headless client pointed at it, every address of
// the development target moved under the server as `--server` moves them: real HTTP, the manual clock, and a
// recording renderer whose draws tests can read. Every frame is also drawn as the running client draws it,
// only what changed, with each partial frame checked against a whole one: a test fails when one differs.
//
// The manual clock stands still while a reply is on its way, unless the stand-in holds it, and while a
// picture decodes ahead on a worker: neither takes manual time, so what a test sees never depends on how fast
// the machine answers or decodes. A check that must come before a reply holds that command (`holdReply`) and
// releases it after.
class EndToEnd {
  public:
    // Benchmarks, which draw and time the frames themselves, and the walk over every screen that only asks
    // which images each finds go without the check.
    enum class FrameCheck { On, Off };

    explicit EndToEnd(int gameServers = 1, std::optional<std::filesystem::path> serverState = std::nullopt,
                      FrameCheck check = FrameCheck::On)
        : serverOptions_(serverOptions(gameServers, std::move(serverState))),
          server_(std::make_unique<standin::StandinServer>(serverOptions_)),
          check_(check) {
        server_->start(0);
        startClient();
    }
    ~EndToEnd() {
        stopClient();
        server_->stop();
    }

    // The client's process ends at once, with no orderly shutdown (a kill, a crash): what it held only in
    // memory is gone, its home stays. `whileDown` runs before it starts again on that home, at the login.
    void killClient(const std::function<void()>& whileDown = {}) {
        const std::shared_ptr<TempDir> home = platform_->dir;
        stopClient();
        platform_.reset();
        if (whileDown) whileDown();
        platform_ = std::make_unique<HeadlessPlatform>(home);
        startClient();
    }
    // The stand-in's process ends and starts again on the same port with what its state file kept; only
    // while the client is down (its kept-alive connections would hold the stop).
    void restartServer() {
        const int port = server_->port();
        server_->stop();
        server_.reset();
        server_ = std::make_unique<standin::StandinServer>(serverOptions_);
        server_->start(port);
    }

    // The development settings with every address of the target under `serverUrl`.
    static config::BuildSettings settingsUnder(const std::string& serverUrl) {
        const auto parsed = config::parseBuildSettingsUnder(developmentSettingsText(), serverUrl);
        if (!parsed.settings) throw std::runtime_error(parsed.error);
        return *parsed.settings;
    }

    // The next `times` requests of the command wait at the stand-in until `releaseReplies`.
    void holdReply(const std::string& command, int times = 1) { server_->faults().hold(command, times); }
    void releaseReplies() {
        server_->faults().releaseStalls();
        // The released requests leave their wait before the clock moves on, so it then waits for their
        // replies.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server_->faults().waiting() > 0 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
    }

    // Stops the stand-in's clock at that local time of today (the timed modes run by it).
    void setServerTime(int hour, int minute, int second = 0) {
        const std::time_t today = std::time(nullptr);
        std::tm parts{};
        localtime_r(&today, &parts);
        parts.tm_hour = hour;
        parts.tm_min = minute;
        parts.tm_sec = second;
        parts.tm_isdst = -1;
        const auto at = std::chrono::system_clock::from_time_t(std::mktime(&parts));
        server_->withWorld([at](standin::World& world) {
            world.clock = [at] { return at; };
            return 0;
        });
    }

    Client& client() { return *client_; }
    platform::EventLoop& loop() { return platform_->loop; }
    platform::ManualClock& clock() { return platform_->clock; }
    standin::StandinServer& server() { return *server_; }
    platform::RecordingRenderer& renderer() { return renderer_; }
    HeadlessPlatform& platform() { return *platform_; }
    // The counts of the frames drawn as the running client draws them and of those that differ.
    const platform::StagePainter::Stats& partialFrames() { return platform_->loop.painter().stats(); }

    // Pumps the loop on the manual clock (HTTP on real sockets) until the predicate holds.
    bool runUntil(const std::function<bool()>& predicate, int64_t timeoutMs = 10'000) {
        return platform_->loop.runUntil(predicate, timeoutMs);
    }
    // Posts a tap at the point, delivered on the next frame.
    void postTap(platform::Point at) {
        platform_->loop.postTouch(platform::TouchPhase::Began, 1, at.x, at.y);
        platform_->loop.postTouch(platform::TouchPhase::Ended, 1, at.x, at.y);
    }
    // A tap at the object's centre, then a frame; nothing when it is not on the stage.
    template <class Object>
    void tapOn(const Object& object) {
        if (const auto at = tapPoint(object)) {
            postTap(*at);
            platform_->loop.advance(16);
        }
    }
    // True while a request of the client waits to start, runs, or waits for its completion.
    bool httpBusy() const { return http_->busy(); }
    // Draws one frame into the recording renderer.
    void draw() { platform_->loop.draw(); }
    // Draws the stage headless into the file, in $UI_SCREENSHOT_DIR when set (to be looked at), else in the
    // folder.
    void screenshot(const std::filesystem::path& folder, const std::string& file) {
        auto headless = platform::SdlRenderer::headless(platform_->fonts, {960, 640});
        ASSERT_NE(headless, nullptr);
        platform_->loop.setRenderer(headless.get());
        draw();
        const char* outside = std::getenv("UI_SCREENSHOT_DIR");
        const std::filesystem::path target = outside ? std::filesystem::path(outside) : folder;
        std::filesystem::create_directories(target);
        EXPECT_TRUE(platform::saveScreenshot(*headless, target / file));
        platform_->loop.setRenderer(&renderer_);
    }

  private:
    static standin::ServerOptions serverOptions(int gameServers, std::optional<std::filesystem::path> state) {
        standin::ServerOptions options;
        options.settings = standin::loadSettings(STANDIN_SETTINGS_PATH);
        options.staticDb = STATIC_DB_PATH;
        options.gameServers = gameServers;
        options.stateFile = std::move(state);
        return options;
    }

    void startClient() {
        http_ = std::make_unique<platform::CurlHttpTransport>(platform_->loop,
                                                              platform::Files(platform_->directories));
        counting_ = std::make_unique<CountingTransport>(*http_);
        platform_->loop.setRenderer(&renderer_);
        if (check_ == FrameCheck::On) frames_.emplace(platform_->loop, platform_->fonts);
        platform_->loop.holdClockWhile([this] {
            return counting_->inFlight() > static_cast<std::size_t>(server_->faults().waiting()) ||
                   platform_->images.prefetching();
        });
        client_ = std::make_unique<Client>(platform_->context(libs::model::posterFor(*counting_), *counting_),
                                           settingsUnder(server_->loginBase()));
    }
    void stopClient() {
        if (frames_) {
            EXPECT_TRUE(frames_->ready()) << "no headless surface to draw the partial frames on";
            EXPECT_EQ(frames_->stats().mismatchedFrames, 0)
                << "partial frames differ from whole frames (the log gives their boxes)";
        }
        client_.reset();
        frames_.reset();
        platform_->loop.holdClockWhile({});
        counting_.reset();
        http_.reset();  // closes the kept-alive connections, so the server stops at once
    }

    std::unique_ptr<HeadlessPlatform> platform_ = std::make_unique<HeadlessPlatform>();
    standin::ServerOptions serverOptions_;
    std::unique_ptr<standin::StandinServer> server_;
    FrameCheck check_;
    std::unique_ptr<platform::CurlHttpTransport> http_;
    std::unique_ptr<CountingTransport> counting_;
    platform::RecordingRenderer renderer_;
    std::unique_ptr<Client> client_;
    std::optional<PartialFrameCheck> frames_;
};

}  // namespace testsupport
