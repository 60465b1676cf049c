#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace standin {

// What a real deployment keeps secret, and the stall length of the fault control. Read from the settings file
// (tools/standin-server/settings.json holds the development values).
struct Settings {
    std::string cookieSigningKey;   // signs the login cookies
    std::string authTokenKey;       // derives each account's token from its guid
    std::string messengerClientId;  // the client id a messenger login must carry
    std::chrono::milliseconds stall{6000};
};

// Throws std::runtime_error naming the file and the missing or mistyped key.
Settings loadSettings(const std::filesystem::path& path);

}  // namespace standin
