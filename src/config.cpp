/*
 * Turns the text of a settings file into checked BuildSettings, and those into the Application
 * table for one device. A parse that fails returns an error message and no settings, so `settings`
 * has to be tested before use. The "under a server URL" variant parses twice and rewrites the text
 * in between. Targets and store types count from 1 while the arrays count from 0, so lookups
 * subtract 1 and rely on the ranges checked during parsing.
 */
#include "config.hpp"

#include <cstdio>

#include "platform/log/LogLevel.hpp"

namespace config {

namespace {

// A missing key counts as success and leaves `out` as it was. A list that is present needs exactly
// kTargets entries, but an entry that is not a string becomes empty instead of failing the parse.
bool readPerTarget(const nlohmann::json& from, const char* key, PerTarget& out, std::string& error) {
    if (!from.contains(key)) return true;
    const auto& list = from[key];
    if (!list.is_array() || list.size() != kTargets) {
        error = std::string("\"") + key + "\" must list four addresses, one per target";
        return false;
    }
    for (int i = 0; i < kTargets; ++i) out[i] = list[i].is_string() ? list[i].get<std::string>() : "";
    return true;
}

// A value of the wrong type is treated like a missing one: both give the fallback, without an
// error.
std::string textOr(const nlohmann::json& from, const char* key, const std::string& fallback) {
    const auto it = from.find(key);
    return it != from.end() && it->is_string() ? it->get<std::string>() : fallback;
}

int intOr(const nlohmann::json& from, const char* key, int fallback) {
    const auto it = from.find(key);
    return it != from.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

}  // namespace

SettingsResult parseBuildSettings(const std::string& text) {
    SettingsResult result;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object either, so bad syntax and a wrong top-level type both end here.
    if (!doc.is_object()) {
        result.error = "the settings file is not a JSON object";
        return result;
    }
    BuildSettings s;
    // A missing or non-integer target or store type becomes 0, which the range checks below
    // reject. The platform code falls back to 5 and has no range check.
    s.target = intOr(doc, "target", 0);
    s.storeType = intOr(doc, "storeType", 0);
    s.platformCode = intOr(doc, "platformCode", 5);
    s.logLevel = textOr(doc, "logLevel", "");
    s.isVelmor = doc.value("isVelmor", false);
    // Each failing check overwrites the message before it. With target 9, storeType 0 and a valid
    // log level, the caller sees only the store type error.
    if (s.target < 1 || s.target > kTargets) result.error = "\"target\" must be 1 to 4";
    if (s.storeType < 1 || s.storeType > kStoreTypes) result.error = "\"storeType\" must be 1 to 5";
    if (!platform::parseLogLevel(s.logLevel))
        result.error = "\"logLevel\" must be DEBUG, INFO, WARN, ERROR or FATAL";
    if (!result.error.empty()) return result;

    const nlohmann::json servers = doc.value("servers", nlohmann::json::object());
    auto& sv = s.servers;
    // The pairs hold pointers into `s.servers`, so each list is filled in place. The first
    // malformed list ends the parse with its own message.
    for (auto [key, list] : {std::pair{"loginserver", &sv.loginserver}, std::pair{"platform", &sv.platform},
                             std::pair{"CDNUrl", &sv.CDNUrl}, std::pair{"noticeUrlBtn", &sv.noticeUrlBtn},
                             std::pair{"cpiCheckOutUrl", &sv.cpiCheckOutUrl},
                             std::pair{"serverNotificationUrl", &sv.serverNotificationUrl}})
        if (!readPerTarget(servers, key, *list, result.error)) return result;
    const nlohmann::json notices = servers.value("noticeUrl", nlohmann::json::object());
    for (int store = 1; store <= kStoreTypes; ++store) {
        // Stores are keyed by their number as text: store 5 is read from "5" and lands in
        // noticeUrl[4]. A store without an entry keeps an empty vector, which
        // Application::noticeUrl recognises by its size.
        const auto it = notices.find(std::to_string(store));
        if (it == notices.end()) continue;
        PerTarget pages;
        if (!readPerTarget(notices, std::to_string(store).c_str(), pages, result.error)) return result;
        sv.noticeUrl[store - 1].assign(pages.begin(), pages.end());
    }
    const nlohmann::json constants = doc.value("constant", nlohmann::json::object());
    s.tstoreAppId = textOr(constants, "TSTORE_APP_ID", "");
    s.googleAppId = textOr(constants, "GOOGLE_APP_ID", "");
    s.clientId = textOr(constants, "CLIENT_ID", "");
    // This keeps the whole document, including the keys already read above.
    s.extra = doc;
    result.settings = std::move(s);
    return result;
}

nlohmann::json defaultOptions() {
    nlohmann::json help = nlohmann::json::object();
    // The keys are the strings "1" to "9", so HELP is a JSON object and not an array.
    for (int i = 1; i <= 9; ++i) help[std::to_string(i)] = true;
    return {{"BGM", false},
            {"SOUND", true},
            {"PUSH", true},
            {"CHAT", true},
            {"LANG", 1},
            {"HELP", help},
            {"TUTORIAL", {{"END", 0}, {"LAST", 0}}},
            {"TALPOPLUS", false}};
}

// Store type 5 with target 4 reads noticeUrl[4][3]. The size test covers stores that were given no
// pages; the store type and target themselves must already be in range.
std::string Application::noticeUrl() const {
    const auto& pages = server.noticeUrl[static_cast<std::size_t>(constant.STORE_TYPE - 1)];
    return pages.size() == kTargets ? pages[static_cast<std::size_t>(target - 1)] : "";
}

Application buildApplication(const BuildSettings& s, const std::string& deviceModel) {
    Application app;
    // Needs a target of 1 to 4, as parseBuildSettings guarantees; target 4 reads index 3 of each
    // list.
    const std::size_t t = static_cast<std::size_t>(s.target - 1);
    app.target = s.target;
    // The iPad test has to come first, because "iPad" also begins with "iP". The tablet area is
    // 3:4, against 2:3 for the default 640 x 960.
    if (deviceModel.rfind("iPad", 0) == 0) {
        app.content.width = 998.4;
        app.content.height = 1331.2;
        app.content.imageSuffix = "@2";
        app.content.imageSuffixScale = 1.01;
        std::puts("ipad");
    } else if (deviceModel.rfind("iP", 0) == 0) {
        std::puts("iphone");
    }
    app.server.loginserver = s.servers.loginserver[t];
    app.server.platform = s.servers.platform[t];
    // The folder name is appended as is, so the configured CDN address has to end with a slash.
    app.server.bgmDownloadUrl = s.servers.CDNUrl[t] + "BGM/";
    app.server.helpVideoUrl = s.servers.CDNUrl[t] + "HELP/";
    // Unlike the addresses above, these lists are copied for all targets, and the entry is picked
    // when it is read.
    app.server.noticeUrl = s.servers.noticeUrl;
    app.server.noticeUrlBtn = s.servers.noticeUrlBtn;
    app.server.cpiCheckOutUrl = s.servers.cpiCheckOutUrl;
    app.server.serverNotificationUrl = s.servers.serverNotificationUrl;
    app.defaultOption = defaultOptions();
    app.constant.STORE_TYPE = s.storeType;
    app.constant.TSTORE_APP_ID = s.tstoreAppId;
    app.constant.GOOGLE_APP_ID = s.googleAppId;
    app.constant.PLATFORM_CODE = s.platformCode;
    app.constant.CLIENT_ID = s.clientId;
    app.constant.IS_VELMOR = s.isVelmor;
    // Every key exists from the start with a null value.
    app.auth = {{"GUID", nullptr},    {"AUTHTOKEN", nullptr}, {"APPID", nullptr},         {"USERID", nullptr},
                {"TALPOID", nullptr}, {"USERLIST", nullptr},  {"SELECTSERVERID", nullptr}};
    app.logger.level = s.logLevel;
    return app;
}

SettingsResult parseBuildSettingsUnder(const std::string& text, const std::string& serverUrl) {
    SettingsResult parsed = parseBuildSettings(text);
    // The first parse validates the text and supplies the target; on failure, or with no URL, its
    // result is returned unchanged.
    if (!parsed.settings || serverUrl.empty()) return parsed;
    std::string base = serverUrl;
    if (base.back() != '/') base += '/';
    const std::size_t target = static_cast<std::size_t>(parsed.settings->target - 1);
    const std::string configured = parsed.settings->servers.loginserver[target];
    std::string moved = text;
    // The search resumes behind the inserted text. If "a/" is replaced by "a/b/", it goes on 4
    // characters later; otherwise it would find the new "a/" again and never end. An empty search
    // text would match everywhere, hence the guard.
    for (std::size_t at = moved.find(configured); !configured.empty() && at != std::string::npos;
         at = moved.find(configured, at + base.size()))
        moved.replace(at, configured.size(), base);
    SettingsResult result = parseBuildSettings(moved);
    // Set directly, so the login server is `base` even where the replacement found nothing, as
    // with an empty configured address.
    if (result.settings) result.settings->servers.loginserver[target] = base;
    return result;
}

}  // namespace config
