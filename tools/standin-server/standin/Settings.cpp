/*
 * Loads the settings from a JSON file and throws on the first problem found, so a caller gets
 * either a complete Settings or an exception.
 */
#include "standin/Settings.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace standin {
namespace {

std::string requireText(const nlohmann::json& settings, const char* key, const std::filesystem::path& path) {
    const auto it = settings.find(key);
    if (it == settings.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
        throw std::runtime_error(path.string() + ": \"" + key + "\" must be a non-empty text");
    }
    return it->get<std::string>();
}

}  // namespace

Settings loadSettings(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read settings file " + path.string());
    // With exceptions off, bad syntax yields a discarded value, which is not an object, so the
    // next check reports it with the file's path.
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object()) throw std::runtime_error(path.string() + " is not a JSON object");

    Settings result;
    result.cookieSigningKey = requireText(settings, "cookieSigningKey", path);
    result.authTokenKey = requireText(settings, "authTokenKey", path);
    result.messengerClientId = requireText(settings, "messengerClientId", path);
    if (const auto it = settings.find("stallMs"); it != settings.end()) {
        // The parser stores whole numbers from 0 up as unsigned, so -1, 1.5 and "5" are refused;
        // without the key the default stays.
        if (!it->is_number_unsigned())
            throw std::runtime_error(path.string() + ": \"stallMs\" must be a count");
        result.stall = std::chrono::milliseconds(it->get<std::int64_t>());
    }
    return result;
}

}  // namespace standin
