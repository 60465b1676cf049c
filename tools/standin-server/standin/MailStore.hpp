#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "standin/GameState.hpp"

// The mailboxes kept in the character's own server state, so they are saved with the state file, and the
// system news other commands leave for a character (war reports), delivered when its mail is next used.
namespace standin::mail {

// The factors of a mail text joined by commas, as the client splits them again. A comma inside a factor (a
// name may hold one) is written as the full-width comma, so no factor can make or move another.
std::string joinFactors(const std::vector<std::string>& factors);

// A system news of a type with its factors joined by commas, waiting for delivery.
void queueSystemNews(Character& character, int type, const std::string& msg);
// Takes the waiting news out of the character's state, oldest first: {Type, Msg}.
std::vector<nlohmann::json> takeQueuedNews(Character& character);

// The stored mailboxes, or nothing when the character has none stored.
const nlohmann::json* storedBoxes(const Character& character);
void storeBoxes(Character& character, nlohmann::json boxes);

}  // namespace standin::mail
