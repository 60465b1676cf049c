#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Client.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/net/CurlHttpTransport.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "platform/render/RecordingRenderer.hpp"
#include "platform/store/Files.hpp"
#include "standin/StandinServer.hpp"
#include "support/TempDir.hpp"

namespace testsupport {

inline std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stand-in server on a free loopback port and a fresh headless client pointed at it: its own documents
// and temporary directories, the manual clock, real HTTP, and a recording renderer whose draws tests can
// read.
class EndToEnd {
  public:
    explicit EndToEnd(int gameServers = 1)
        : server_(serverOptions(gameServers)),
          directories_{CLIENT_SOURCE_DIR, dir_.path() / "documents", dir_.path() / "tmp"},
          images_({directories_.resourceDir, directories_.documentsDir, directories_.temporaryDir}),
          http_(std::make_unique<platform::CurlHttpTransport>(loop_, platform::Files(directories_))) {
        server_.start(0);
        platform::createWritableDirectories(directories_);
        device_.setModel("Desktop");
        auto parsed = config::parseBuildSettings(readText(CLIENT_SETTINGS_FILE));
        config::BuildSettings settings = *parsed.settings;
        settings.servers.loginserver[static_cast<std::size_t>(settings.target - 1)] = server_.loginBase();
        loop_.setRenderer(&renderer_);
        client_ = std::make_unique<Client>(
            PlatformContext{loop_, fonts_, images_, device_, directories_, libs::model::posterFor(*http_)},
            settings);
    }
    ~EndToEnd() {
        client_.reset();
        http_.reset();  // closes the kept-alive connections, so the server stops at once
        server_.stop();
    }

    Client& client() { return *client_; }
    platform::EventLoop& loop() { return loop_; }
    platform::ManualClock& clock() { return clock_; }
    standin::StandinServer& server() { return server_; }
    platform::RecordingRenderer& renderer() { return renderer_; }

    // Pumps the loop on the manual clock (HTTP on real sockets) until the predicate holds.
    bool runUntil(const std::function<bool()>& predicate, int64_t timeoutMs = 10'000) {
        return loop_.runUntil(predicate, timeoutMs);
    }
    // Draws one frame into the recording renderer.
    void draw() { loop_.draw(); }

  private:
    static standin::ServerOptions serverOptions(int gameServers) {
        standin::ServerOptions options;
        options.settings = standin::loadSettings(STANDIN_SETTINGS_PATH);
        options.staticDb = STATIC_DB_PATH;
        options.gameServers = gameServers;
        return options;
    }

    TempDir dir_;
    standin::StandinServer server_;
    platform::Directories directories_;
    platform::ManualClock clock_;
    platform::EventLoop loop_{clock_, 960, 640};
    platform::FontLibrary fonts_;
    platform::ImageLibrary images_;
    platform::DeviceInfo device_;
    std::unique_ptr<platform::CurlHttpTransport> http_;
    platform::RecordingRenderer renderer_;
    std::unique_ptr<Client> client_;
};

}  // namespace testsupport
