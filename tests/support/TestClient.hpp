#pragma once

#include <fstream>
#include <memory>
#include <sstream>

#include "Client.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "support/FakePoster.hpp"
#include "support/TempDir.hpp"

namespace testsupport {

inline config::BuildSettings developmentSettings() {
    std::ifstream in(CLIENT_SETTINGS_FILE);
    std::stringstream text;
    text << in.rdbuf();
    return *config::parseBuildSettings(text.str()).settings;
}

// A fresh client on the manual clock with the shipped static data, its own documents and temporary
// directories, and posts answered by hand.
class TestClient {
  public:
    explicit TestClient(const std::string& environment = "device")
        : directories_{CLIENT_SOURCE_DIR, dir_.path() / "documents", dir_.path() / "tmp"},
          images_({directories_.resourceDir, directories_.documentsDir, directories_.temporaryDir}) {
        platform::createWritableDirectories(directories_);
        device_.setModel("Desktop");
        device_.setPlatformName("Android");
        device_.setEnvironment(environment);
        client_ = std::make_unique<Client>(
            PlatformContext{loop_, fonts_, images_, device_, directories_, poster_.poster()},
            developmentSettings());
    }

    Client& client() { return *client_; }
    platform::EventLoop& loop() { return loop_; }
    platform::ManualClock& clock() { return clock_; }
    platform::DeviceInfo& device() { return device_; }
    FakePoster& posts() { return poster_; }
    const platform::Directories& directories() const { return directories_; }

  private:
    TempDir dir_;
    platform::Directories directories_;
    platform::ManualClock clock_;
    platform::EventLoop loop_{clock_, 960, 640};
    platform::FontLibrary fonts_;
    platform::ImageLibrary images_;
    platform::DeviceInfo device_;
    FakePoster poster_;
    std::unique_ptr<Client> client_;
};

}  // namespace testsupport
