#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

class Client;

namespace ui {

// The game server the player chose on the server choice, shared with character creation; nothing when the
// way in skipped the choice (the development login's direct road to creation).
struct ChosenServer {
    std::optional<int64_t> id;
};

// Takes a player with a user record into the game: HUD, user record, start region, stored login, heroes,
// town, tutorial, attendance board and town music, each road in its own fixed order, spread over the first
// frames of the opening.
class EnterGame {
  public:
    explicit EnterGame(Client& client) : client_(client) {}

    // A login check (or development user load) whose reply carries `User`.
    void fromServerChoice(std::optional<int64_t> serverId, const nlohmann::json& reply);
    // A new character's user load whose reply carries `User`.
    void fromCreation(std::optional<int64_t> serverId, const nlohmann::json& reply);

  private:
    Client& client_;
};

}  // namespace ui
