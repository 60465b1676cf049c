#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "standin/CommandTable.hpp"
#include "standin/StaticData.hpp"

// Which quests a player holds and how far each has come, in the user record's `QProgress`. The quests of
// the quest table are given in id order, a few at a time: the first ones to a new character, the next as
// soon as one is claimed. A quest is complete once its goal is reached and stays so until it is claimed.
namespace standin::quests {

// Quests held at once while the table has more.
inline constexpr std::size_t kHeld = 3;
// The claimed quest ids, kept in the character's server state.
inline constexpr const char* kClaimed = "QuestsClaimed";

// `QProgress` of a new character.
nlohmann::json firstQuests(const StaticData& data);

// After the successful command `name` of the request's character: moves the progress of its quests on, marks
// the reached ones complete and gives new ones up to `kHeld`. True when `QProgress` changed.
bool advance(CommandContext& ctx, const std::string& name, const nlohmann::json& reply);

// The progress lists of a record; nothing when it has no well-formed quest progress.
struct Progress {
    nlohmann::json& quests;
    nlohmann::json& completed;
};
std::optional<Progress> progressOf(nlohmann::json& user);

}  // namespace standin::quests
