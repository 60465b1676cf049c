// The region map's points and their reset, and the expansion war's status.

#include "standin/ErrorCode.hpp"
#include "standin/PlayerErrorCode.hpp"
#include "standin/PlayerState.hpp"
#include "standin/TownRules.hpp"

namespace standin::players {
namespace {

namespace code = ecode::players;

constexpr int kResetRegionMapAction = 15;

int regionOf(CommandContext& ctx) {
    const std::int64_t region = ctx.integer(0);
    if (region < 0 || region >= kRegionCount) throw CommandError{ecode::BadValue};
    return static_cast<int>(region);
}

std::int64_t remainUntilFreeReset(const CommandContext& ctx, const Player& player, int region) {
    const auto reset = player.regionResetAt.find(region);
    if (reset == player.regionResetAt.end()) return 0;
    return std::max<std::int64_t>(0, reset->second + kRegionResetSeconds - nowSeconds(ctx));
}

// The region's points in the order of its map rows: NPCs, and other players of this server where the map has
// a player's place (an NPC when there is nobody else). A reset changes who stands where.
nlohmann::json mapPoints(CommandContext& ctx, PlayerState& state, const Player& player, int region) {
    const auto reset = player.regionResetAt.find(region);
    const std::int64_t shift = reset == player.regionResetAt.end() ? 0 : reset->second;
    const std::int64_t self = ctx.character().id;
    std::vector<const Character*> others;
    for (const auto& [id, known] : state.server(ctx.serverId).players) {
        const Character* other = ctx.world.state.characterById(ctx.serverId, id);
        if (id != self && other) others.push_back(other);
    }
    nlohmann::json points = nlohmann::json::array();
    std::size_t nextOther = static_cast<std::size_t>(shift);
    for (std::size_t i = 0; i < kRegionMapLayout.size(); ++i) {
        if (kRegionMapLayout[i] == kPlayerPoint && !others.empty()) {
            const Character& other = *others[nextOther++ % others.size()];
            points.push_back({{"PType", kPlayerPoint},
                              {"Id", other.id},
                              {"State", 0},
                              {"Lv", other.user.value("Lv", 1)},
                              {"Name", other.user.value("Name", "")},
                              {"RaceId", other.user.value("RaceId", 0)}});
            continue;
        }
        const std::int64_t npc = (region + static_cast<std::int64_t>(i) + shift) % kNpcCount + 1;
        points.push_back({{"PType", kRegionMapLayout[0]}, {"Id", npc}, {"State", 0}});
    }
    return points;
}

// "GetRegionMap": region id.
nlohmann::json getRegionMap(CommandContext& ctx, PlayerState& state) {
    const int region = regionOf(ctx);
    const Player& player = state.player(ctx);
    return {{"ECode", ecode::Ok},
            {"MapPoints", mapPoints(ctx, state, player, region)},
            {"Remain", remainUntilFreeReset(ctx, player, region)}};
}

// "RefreshRegionMap": region id, "true". Free once the reset time has run out, else paid in gems.
nlohmann::json refreshRegionMap(CommandContext& ctx, PlayerState& state) {
    const int region = regionOf(ctx);
    Character& self = ctx.character();
    Player& player = state.player(ctx);
    if (remainUntilFreeReset(ctx, player, region) > 0) {
        const auto price = ctx.world.data.coin(kResetRegionMapAction);
        const std::int64_t coin = self.user.value("Coin", std::int64_t{0});
        const std::int64_t cost = price ? price->coin : 0;
        if (coin < cost) throw CommandError{ecode::NotEnoughGems};
        self.user["Coin"] = coin - cost;
    }
    player.regionResetAt[region] = nowSeconds(ctx);
    return {{"ECode", ecode::Ok},
            {"MapPoints", mapPoints(ctx, state, player, region)},
            {"Remain", remainUntilFreeReset(ctx, player, region)},
            {"Coin", self.user["Coin"]},
            {"QProgress", self.user.value("QProgress", nlohmann::json::object())}};
}

// "GetExpWarStatus".
nlohmann::json expWarStatus(CommandContext& ctx, PlayerState& state) {
    state.player(ctx);
    return userReply(ctx.character());
}

}  // namespace

void registerMapCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state) {
    table.add("GetRegionMap", stateCommand(state, getRegionMap));
    table.add("RefreshRegionMap", stateCommand(state, refreshRegionMap));
    table.add("GetExpWarStatus", stateCommand(state, expWarStatus));
}

}  // namespace standin::players
