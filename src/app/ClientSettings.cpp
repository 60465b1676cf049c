/*
 * Reads the whole settings file into memory and hands it to the config parser, turning either
 * failure into a stderr line and an empty result.
 */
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
    // An empty file inserts nothing, so the parser receives an empty string and decides its
    // validity.
    text << in.rdbuf();
    const config::SettingsResult parsed = config::parseBuildSettingsUnder(text.str(), serverUrl);
    if (!parsed.settings) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), parsed.error.c_str());
        return std::nullopt;
    }
    return parsed.settings;
}

}  // namespace app
