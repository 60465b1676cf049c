#pragma once

#include <memory>
#include <string>

#include "Client.hpp"
#include "platform/net/CurlHttpTransport.hpp"
#include "platform/render/RecordingRenderer.hpp"
#include "platform/store/Files.hpp"
#include "standin/StandinServer.hpp"
#include "support/HeadlessPlatform.hpp"

namespace testsupport {

// The stand-in server on a free loopback port and a fresh headless client pointed at it: real HTTP, the
// manual clock, and a recording renderer whose draws tests can read.
class EndToEnd {
  public:
    explicit EndToEnd(int gameServers = 1)
        : server_(serverOptions(gameServers)),
          http_(std::make_unique<platform::CurlHttpTransport>(platform_.loop,
                                                              platform::Files(platform_.directories))) {
        server_.start(0);
        config::BuildSettings settings = developmentSettings();
        settings.servers.loginserver[static_cast<std::size_t>(settings.target - 1)] = server_.loginBase();
        platform_.loop.setRenderer(&renderer_);
        client_ =
            std::make_unique<Client>(platform_.context(libs::model::posterFor(*http_), *http_), settings);
    }
    ~EndToEnd() {
        client_.reset();
        http_.reset();  // closes the kept-alive connections, so the server stops at once
        server_.stop();
    }

    Client& client() { return *client_; }
    platform::EventLoop& loop() { return platform_.loop; }
    platform::ManualClock& clock() { return platform_.clock; }
    standin::StandinServer& server() { return server_; }
    platform::RecordingRenderer& renderer() { return renderer_; }
    HeadlessPlatform& platform() { return platform_; }

    // Pumps the loop on the manual clock (HTTP on real sockets) until the predicate holds.
    bool runUntil(const std::function<bool()>& predicate, int64_t timeoutMs = 10'000) {
        return platform_.loop.runUntil(predicate, timeoutMs);
    }
    // True while a request of the client waits to start, runs, or waits for its completion.
    bool httpBusy() const { return http_->busy(); }
    // Draws one frame into the recording renderer.
    void draw() { platform_.loop.draw(); }

  private:
    static standin::ServerOptions serverOptions(int gameServers) {
        standin::ServerOptions options;
        options.settings = standin::loadSettings(STANDIN_SETTINGS_PATH);
        options.staticDb = STATIC_DB_PATH;
        options.gameServers = gameServers;
        return options;
    }

    HeadlessPlatform platform_;
    standin::StandinServer server_;
    std::unique_ptr<platform::CurlHttpTransport> http_;
    platform::RecordingRenderer renderer_;
    std::unique_ptr<Client> client_;
};

}  // namespace testsupport
