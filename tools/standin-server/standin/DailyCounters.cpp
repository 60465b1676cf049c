/*
 * Keeps per-day counts in the user record and resets them on access: no timer runs, the first
 * access on a new day sets them to zero. One stored day covers the whole list, so reaching for one
 * counter renews them all.
 */
#include "standin/DailyCounters.hpp"

#include "standin/ArmyState.hpp"
#include "standin/CommandTable.hpp"
#include "standin/PlayerState.hpp"

namespace standin::daily {
namespace {

constexpr std::size_t kCounters = 6;
constexpr const char* kCountedOn = "CountedOn";

nlohmann::json emptyCounter() {
    return {{"Count", 0}, {"Remain", 0}};
}

}  // namespace

nlohmann::json freshCounters() {
    nlohmann::json counters = nlohmann::json::array();
    while (counters.size() < kCounters) counters.push_back(emptyCounter());
    return counters;
}

nlohmann::json& counter(Character& character, std::size_t index, std::int64_t today) {
    nlohmann::json& counters = character.user["CountAct"];
    if (!counters.is_array()) counters = freshCounters();
    while (counters.size() < kCounters || counters.size() <= index) counters.push_back(emptyCounter());
    nlohmann::json& state = army::serverState(character);
    const auto countedOn = state.find(kCountedOn);
    // Any different day resets the counts, an earlier one too. Only Count is cleared; Remain keeps
    // its value.
    if (countedOn == state.end() || *countedOn != today) {
        for (nlohmann::json& entry : counters)
            if (entry.is_object()) entry["Count"] = 0;
        state[kCountedOn] = today;
    }
    if (!counters[index].is_object()) counters[index] = emptyCounter();
    return counters[index];
}

}  // namespace standin::daily

namespace standin {

// Wraps just the commands already in the table, so it must run after they are registered.
void registerDailyRollover(CommandTable& table) {
    for (const std::string& name : table.names()) {
        CommandEntry entry = *table.find(name);
        if (entry.server != ServerKind::Game || !entry.needsLogin) continue;
        entry.handler = [original = entry.handler](CommandContext& ctx) {
            // The index does not matter here: the call is made for its reset, so the handler
            // starts with today's counts.
            if (ctx.session)
                if (Character* self = ctx.world.state.character(ctx.serverId, ctx.session->guid))
                    daily::counter(*self, daily::kFriendGifts, players::today(ctx));
            return original(ctx);
        };
        table.add(name, std::move(entry));
    }
}

}  // namespace standin
