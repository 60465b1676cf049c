/*
 * Keeps mailboxes and waiting system news under separate keys of a character's server state: news
 * piles up until one call drains it, while the boxes are replaced as a whole.
 */
#include "standin/MailStore.hpp"

#include "standin/ArmyState.hpp"

namespace standin::mail {

namespace {
constexpr const char* kQueued = "QueuedNews";
constexpr const char* kBoxes = "Mail";
constexpr const char* kFullWidthComma = "\xef\xbc\x8c";  // U+FF0C
}  // namespace

std::string joinFactors(const std::vector<std::string>& factors) {
    std::string text;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        if (i > 0) text += ',';
        for (const char c : factors[i]) {
            // Comparing single bytes works in UTF-8, where no multi-byte character contains the
            // byte ','. The factors "a,b" and "c" give a text with just one plain comma.
            if (c == ',')
                text += kFullWidthComma;
            else
                text += c;
        }
    }
    return text;
}

void queueSystemNews(Character& character, int type, const std::string& msg) {
    nlohmann::json& queued = army::serverState(character)[kQueued];
    if (!queued.is_array()) queued = nlohmann::json::array();
    queued.push_back({{"Type", type}, {"Msg", msg}});
}

std::vector<nlohmann::json> takeQueuedNews(Character& character) {
    nlohmann::json& state = army::serverState(character);
    std::vector<nlohmann::json> news;
    if (state.contains(kQueued) && state[kQueued].is_array())
        for (const nlohmann::json& entry : state[kQueued])
            if (entry.is_object()) news.push_back(entry);
    // Erased only after the entries are copied; a second call then returns an empty list.
    state.erase(kQueued);
    return news;
}

const nlohmann::json* storedBoxes(const Character& character) {
    const nlohmann::json* state = character.user.is_object() && character.user.contains("ServerState")
                                      ? &character.user["ServerState"]
                                      : nullptr;
    // Tested from the outside in, because operator[] on a const object needs the key to exist. The
    // returned pointer leads into the character's record.
    if (!state || !state->is_object() || !state->contains(kBoxes) || !(*state)[kBoxes].is_object())
        return nullptr;
    return &(*state)[kBoxes];
}

void storeBoxes(Character& character, nlohmann::json boxes) {
    army::serverState(character)[kBoxes] = std::move(boxes);
}

}  // namespace standin::mail
