#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/enum/MyColorCode.hpp"
#include "platform/device/Random.hpp"

namespace ui {

// What a game server's `Status` shows under its name and whether the start button takes taps while it is
// selected.
struct ServerStatus {
    static constexpr int64_t kMaintenance = 0, kNormal = 1, kBusy = 2, kFull = 3;
    std::string word;
    libs::enum_::Rgb color;
    bool startEnabled = false;
};

// A status outside the four known ones (a server listed only when preselected) shows a neutral word and
// keeps the start button disabled.
ServerStatus serverStatusOf(int64_t status);

// The entries of a "GetServerList" reply a screen can use: objects with a numeric `Id`, a text `Url` and a
// numeric `Status`; others are dropped with a log line. Empty for anything that is not a list.
nlohmann::json usableServers(const nlohmann::json& reply);

// The entry chosen when the screen is built: the last server entered when it is in the list, else the first;
// without a last server, the first normal server among up to 10 × n − 1 random draws, else the first entry.
// The list must not be empty.
std::size_t preselectServer(const nlohmann::json& list, std::optional<int64_t> lastServerId,
                            platform::Random& random);

// Entry indices in button order: the preselected one first, then the normal servers in random order, then
// the busy, full and maintenance ones in list order; entries of another status are left out.
std::vector<std::size_t> listingOrder(const nlohmann::json& list, std::size_t preselected,
                                      platform::Random& random);

// The character's name in a "GetUserName" reply: a text, or the `value` text of an object.
std::optional<std::string> characterNameOf(const nlohmann::json& reply);

}  // namespace ui
