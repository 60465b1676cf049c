#pragma once

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "Client.hpp"
#include "config.hpp"
#include "doubles/FakeHttpTransport.hpp"
#include "platform/DesktopServices.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "platform/store/Directories.hpp"
#include "support/TempDir.hpp"

namespace testsupport {

inline std::string developmentSettingsText() {
    std::ifstream in(CLIENT_SETTINGS_FILE);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline config::BuildSettings developmentSettings() {
    return *config::parseBuildSettings(developmentSettingsText()).settings;
}

// The platform a test client runs on: the manual clock, the shipped resources and stand-in art, and documents
// and temporary directories of its own, under a home that a later platform may take over (the next run of
// the client on the same device). The desktop stores keep what they took in the documents directory.
struct HeadlessPlatform {
    explicit HeadlessPlatform(std::shared_ptr<TempDir> home = std::make_shared<TempDir>())
        : dir(std::move(home)) {
        platform::createWritableDirectories(directories);
        device.setModel("Desktop");
        device.setPlatformName("Android");
    }
    // With MISSING_ART_LIST set, adds the images asked for that have neither art nor stand-in to that file,
    // one path a line (the art check's tour reads it).
    ~HeadlessPlatform() {
        const char* list = std::getenv("MISSING_ART_LIST");
        if (!list) return;
        std::ofstream out(list, std::ios::app);
        for (const std::string& path : images.missingResources()) out << path << '\n';
    }

    std::shared_ptr<TempDir> dir;
    platform::Directories directories{CLIENT_SOURCE_DIR, dir->path() / "documents", dir->path() / "tmp",
                                      std::filesystem::path(STATIC_DB_PATH).parent_path()};
    platform::ManualClock clock;
    platform::EventLoop loop{clock, 960, 640};
    platform::FontLibrary fonts;
    platform::ImageLibrary images{
        {directories.resourceDir, directories.documentsDir, directories.temporaryDir, STANDIN_ART_DIR}};
    platform::DeviceInfo device;
    platform::DesktopServices services{loop, fonts, nlohmann::json::object(), directories.documentsDir};
    platform::RecordingAudioDevice audio{loop};

    platform::FakeHttpTransport fakeHttp{loop};

    // The context of a client on this platform, posting through `poster` and downloading through `http`.
    PlatformContext context(libs::model::HttpPoster poster, platform::HttpTransport& http) {
        return {loop,
                fonts,
                images,
                device,
                directories,
                std::move(poster),
                http,
                services.nativeUi,
                services.notifications,
                services.purchases,
                audio,
                services.messenger,
                &services.bridge};
    }
};

}  // namespace testsupport
