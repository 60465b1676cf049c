// The region map's points and their reset, and the expansion war's status.

#include <algorithm>

#include "standin/ArmyState.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/PlayerErrorCode.hpp"
#include "standin/PlayerState.hpp"
#include "standin/RegionState.hpp"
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

std::int64_t remainUntilFreeReset(const CommandContext& ctx, Character& self, int region) {
    const std::int64_t reset = region::resetAt(self, region);
    if (reset == 0) return 0;
    return std::max<std::int64_t>(0, reset + kRegionResetSeconds - nowSeconds(ctx));
}

// The region's points in the order of its map rows: NPCs, and other players of this server where the map has
// a player's place (an NPC when there is nobody else), each beaten since the last reset marked so. A reset
// changes who stands where.
nlohmann::json mapPoints(CommandContext& ctx, PlayerState& state, int region) {
    Character& self = ctx.character();
    const std::int64_t shift = region::resetAt(self, region);
    std::vector<const Character*> others;
    for (const auto& [id, known] : state.server(ctx.serverId).players) {
        const Character* other = ctx.world.state.characterById(ctx.serverId, id);
        if (id != self.id && other) others.push_back(other);
    }
    nlohmann::json points = nlohmann::json::array();
    std::size_t nextOther = static_cast<std::size_t>(shift);
    for (std::size_t i = 0; i < kRegionMapLayout.size(); ++i) {
        const int pointState =
            region::isBeaten(self, region, static_cast<std::int64_t>(i)) ? region::kBeaten : 0;
        if (kRegionMapLayout[i] == kPlayerPoint && !others.empty()) {
            const Character& other = *others[nextOther++ % others.size()];
            points.push_back({{"PType", kPlayerPoint},
                              {"Id", other.id},
                              {"State", pointState},
                              {"Lv", other.user.value("Lv", 1)},
                              {"Name", other.user.value("Name", "")},
                              {"RaceId", other.user.value("RaceId", 0)}});
            continue;
        }
        points.push_back({{"PType", kRegionMapLayout[0]},
                          {"Id", region::npcAt(ctx.world.data, region, i, shift)},
                          {"State", pointState}});
    }
    return points;
}

int beatenNpcs(const nlohmann::json& points) {
    return static_cast<int>(std::count_if(points.begin(), points.end(), [](const nlohmann::json& point) {
        return point.value("PType", 0) > kPlayerPoint && point.value("State", 0) == region::kBeaten;
    }));
}

// "GetRegionMap": region id.
nlohmann::json getRegionMap(CommandContext& ctx, PlayerState& state) {
    const int region = regionOf(ctx);
    state.player(ctx);
    return {{"ECode", ecode::Ok},
            {"MapPoints", mapPoints(ctx, state, region)},
            {"Remain", remainUntilFreeReset(ctx, ctx.character(), region)}};
}

// "RefreshRegionMap": region id, "true". Free once the reset time has run out or enough NPCs are beaten,
// else paid in gems.
nlohmann::json refreshRegionMap(CommandContext& ctx, PlayerState& state) {
    const int region = regionOf(ctx);
    Character& self = ctx.character();
    state.player(ctx);
    if (remainUntilFreeReset(ctx, self, region) > 0 &&
        beatenNpcs(mapPoints(ctx, state, region)) < region::kBeatenForFreeReset) {
        army::chargeAction(self.user, ctx.world.data, kResetRegionMapAction);
    }
    region::reset(self, region, nowSeconds(ctx));
    return {{"ECode", ecode::Ok},
            {"MapPoints", mapPoints(ctx, state, region)},
            {"Remain", remainUntilFreeReset(ctx, self, region)},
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
