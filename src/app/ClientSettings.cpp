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
    if (!serverUrl.empty()) {
        std::string base = serverUrl;
        if (base.back() != '/') base += '/';
        parsed.settings->servers.loginserver[static_cast<std::size_t>(parsed.settings->target - 1)] = base;
    }
    return parsed.settings;
}

}  // namespace app
