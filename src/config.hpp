#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The configuration table `application`, built once at start from the build settings.
namespace config {

constexpr int kTargets = 4;     // 1 development, 2 and 3 test, 4 live
constexpr int kStoreTypes = 5;  // 1 App Store ... 5 Google Play

// Per-target address lists, indexed by the build target.
using PerTarget = std::array<std::string, kTargets>;

// The build settings of one build: which target, store and platform it is, and the addresses and ids of every
// target. Read from the build's settings file.
struct BuildSettings {
    int target = 1;
    int storeType = 5;
    int platformCode = 5;
    std::string logLevel = "DEBUG";
    bool isVelmor = false;
    struct Servers {
        PerTarget loginserver, platform, CDNUrl;
        PerTarget noticeUrlBtn, cpiCheckOutUrl, serverNotificationUrl;
        // One list per store type; empty where the store has no event-notice page.
        std::array<std::vector<std::string>, kStoreTypes> noticeUrl;
    } servers;
    std::string tstoreAppId, googleAppId, clientId;
    // Everything else the file holds (development login, attribution keys), for the modules that read it.
    nlohmann::json extra = nlohmann::json::object();
};

struct SettingsResult {
    std::optional<BuildSettings> settings;
    std::string error;
};

// Parses a settings file's text; out-of-range targets, store types or log levels are errors.
SettingsResult parseBuildSettings(const std::string& text);
// Parses it with every address under the target's login server (its event pages, notice file, attribution
// check) moved under `serverUrl`, which becomes that login server. An empty URL moves nothing.
SettingsResult parseBuildSettingsUnder(const std::string& text, const std::string& serverUrl);

struct Application {
    struct Content {
        double width = 640;  // upright terms: the landscape screen is 960 wide and 640 high
        double height = 960;
        std::string scale = "letterbox";
        std::string imageSuffix;  // "@2" on tablets, used from a scale factor of imageSuffixScale
        double imageSuffixScale = 0;
    } content;
    struct Db {
        std::string staticName = "static";
        std::string user = "user";
    } db;
    struct Server {
        std::string loginserver, platform;
        std::string gatewayFileName = "Gateway.ashx";
        std::string msgFileName = "Msg.ashx";
        std::string bgmDownloadUrl, helpVideoUrl;
        std::array<std::vector<std::string>, kStoreTypes> noticeUrl;
        PerTarget noticeUrlBtn, cpiCheckOutUrl, serverNotificationUrl;
        std::string url;                                // where every command goes now
        std::optional<int64_t> id;                      // the server list's id of the game entered, if any
        nlohmann::json list = nlohmann::json::array();  // the server list of the login server
    } server;
    nlohmann::json defaultOption;
    struct Constant {
        int STORE_TYPE = 5;
        std::string TSTORE_APP_ID, GOOGLE_APP_ID;
        bool IS_APPLICATION_RESUME = false;
        int LOGIN_OPTION = 2;
        int PLATFORM_CODE = 5;
        std::string CLIENT_ID;
        bool IS_VELMOR = false;
        int PUSH_MSG_RECOVER = 3;
    } constant;
    nlohmann::json auth;
    struct Logger {
        std::string level;
    } logger;
    int target = 1;

    // The event-notice page of this build's store type and target, empty when the store has none.
    std::string noticeUrl() const;
};

// Builds `application` for a device model: models beginning with "iPad" get the tablet content area.
Application buildApplication(const BuildSettings& settings, const std::string& deviceModel);

// The default per-character options, also applied by the option box when it opens.
nlohmann::json defaultOptions();

}  // namespace config
