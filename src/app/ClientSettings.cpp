#include "app/ClientSettings.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace app {

std::optional<config::BuildSettings> loadClientSettings(const std::string& file,
                                                        const std::string& serverUrl) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "cannot read the settings file %s\n", file.c_str());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    config::SettingsResult parsed = config::parseBuildSettings(text.str());
    if (!parsed.settings) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), parsed.error.c_str());
        return std::nullopt;
    }
    if (serverUrl.empty()) return parsed.settings;
    // Every address under the target's login server (its event pages, notice file, attribution check) moves
    // with it to the given server.
    std::string base = serverUrl;
    if (base.back() != '/') base += '/';
    const std::string configured =
        parsed.settings->servers.loginserver[static_cast<std::size_t>(parsed.settings->target - 1)];
    std::string rebased = text.str();
    for (std::size_t at = rebased.find(configured); !configured.empty() && at != std::string::npos;
         at = rebased.find(configured, at + base.size()))
        rebased.replace(at, configured.size(), base);
    config::SettingsResult moved = config::parseBuildSettings(rebased);
    if (!moved.settings) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), moved.error.c_str());
        return std::nullopt;
    }
    moved.settings->servers.loginserver[static_cast<std::size_t>(moved.settings->target - 1)] = base;
    return moved.settings;
}

}  // namespace app
