// Construction and upgrades of the town's buildings and their cost quotes. The palace's level is the town
// level; every other building may not pass the level its requirements allow. A finished construction or
// upgrade earns the town experience.

#include "standin/ErrorCode.hpp"
#include "standin/PlayerErrorCode.hpp"
#include "standin/PlayerState.hpp"
#include "standin/TownLevel.hpp"
#include "standin/TownRules.hpp"

namespace standin::players {
namespace {

namespace code = ecode::players;

constexpr int kEmpty = 0;
constexpr int kDefaultLevelCap = 20;

int townLevel(const nlohmann::json& user) {
    return user.value("Lv", 1);
}

nlohmann::json& site(Character& character, std::int64_t siteId) {
    nlohmann::json& buildings = character.user["Buildings"];
    if (siteId < 0 || siteId >= kTownSiteCount || !buildings.is_array() ||
        static_cast<std::size_t>(siteId) >= buildings.size())
        throw CommandError{ecode::BadValue};
    return buildings[static_cast<std::size_t>(siteId)];
}

bool hasBuilding(const nlohmann::json& user, int type) {
    for (const nlohmann::json& building : user.value("Buildings", nlohmann::json::array()))
        if (building.value("Type", kEmpty) == type) return true;
    return false;
}

// The code that refuses a building `type` at `level` (0 when it may be built): the level cap and the
// requirements.
int refusal(const World& world, const nlohmann::json& user, int type, int level) {
    if (type == kPalace) {
        const int cap =
            std::min(user.value("LvMax", kDefaultLevelCap),
                     static_cast<int>(world.data.scalar("TOWN_LV_MAX").value_or(kDefaultLevelCap)));
        return level > cap ? code::MaxLevel : 0;
    }
    if (level > kBuildingMaxLevel) return code::MaxLevel;
    return townLevel(user) < requiredTownLevel(level) ? code::RequirementNotMet : 0;
}

// A cost quote: the requirement's code and the cost of the level; a level past the top costs nothing, since
// there is none.
nlohmann::json quote(const World& world, const nlohmann::json& user, int type, int level) {
    const int refused = refusal(world, user, type, level);
    return {{"ECode", refused}, {"Res", costBlock(refused == code::MaxLevel ? Cost{} : buildingCost(level))}};
}

bool buildable(const nlohmann::json& user, int type) {
    const auto kinds = catalogue(user.value("RaceId", 0));
    return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

void requireOpenSite(const nlohmann::json& user, std::int64_t siteId) {
    if (siteId > innerSites(townLevel(user))) throw CommandError{code::RequirementNotMet};
}

// "Build": site id, building type.
nlohmann::json build(CommandContext& ctx, PlayerState& state) {
    Character& self = ctx.character();
    const std::int64_t siteId = ctx.integer(0);
    const int type = static_cast<int>(ctx.integer(1));
    nlohmann::json& place = site(self, siteId);
    if (place.value("Type", kEmpty) != kEmpty) throw CommandError{code::SiteTaken};
    if (!buildable(self.user, type)) throw CommandError{ecode::BadValue};
    if (hasBuilding(self.user, type)) throw CommandError{code::AlreadyBuilt};
    requireOpenSite(self.user, siteId);
    if (const int refused = refusal(ctx.world, self.user, type, 1)) throw CommandError{refused};
    pay(self.user, buildingCost(1));
    place = {{"Type", type}, {"MainLv", 1}, {"Img", 1}};
    gainTownExp(self.user, kBuildingExp);
    state.player(ctx);
    return userReply(self);
}

// "Upgrade": site id. The palace raises the town level.
nlohmann::json upgrade(CommandContext& ctx, PlayerState& state) {
    Character& self = ctx.character();
    nlohmann::json& place = site(self, ctx.integer(0));
    const int type = place.value("Type", kEmpty);
    if (type == kEmpty) throw CommandError{code::EmptySite};
    const int level = place.value("MainLv", 0) + 1;
    if (const int refused = refusal(ctx.world, self.user, type, level)) throw CommandError{refused};
    pay(self.user, buildingCost(level));
    if (type == kPalace) {
        setTownLevel(self.user, level);
        self.user["ExpMax"] = expToNextLevel(level);
    } else {
        place["MainLv"] = level;
        place["Img"] = level;
        gainTownExp(self.user, kBuildingExp * level);
    }
    state.player(ctx);
    return userReply(self);
}

// "GetResourceBldgUp": site id. The quote of the building's next level.
nlohmann::json resourceUp(CommandContext& ctx, PlayerState&) {
    Character& self = ctx.character();
    const nlohmann::json& place = site(self, ctx.integer(0));
    const int type = place.value("Type", kEmpty);
    if (type == kEmpty) throw CommandError{code::EmptySite};
    return quote(ctx.world, self.user, type, place.value("MainLv", 0) + 1);
}

// "GetResourceBldg": building type. The quote of a new building of that type.
nlohmann::json resourceBuild(CommandContext& ctx, PlayerState&) {
    Character& self = ctx.character();
    const int type = static_cast<int>(ctx.integer(0));
    if (!buildable(self.user, type)) throw CommandError{ecode::BadValue};
    nlohmann::json reply = quote(ctx.world, self.user, type, 1);
    if (hasBuilding(self.user, type)) reply["ECode"] = code::AlreadyBuilt;
    return reply;
}

// "GetBuildable": site id. The race's buildings, each with the code that refuses it there (0 when it can be
// built now).
nlohmann::json buildableList(CommandContext& ctx, PlayerState&) {
    Character& self = ctx.character();
    const std::int64_t siteId = ctx.integer(0);
    const nlohmann::json& place = site(self, siteId);
    const bool open = siteId <= innerSites(townLevel(self.user));
    nlohmann::json list = nlohmann::json::array();
    for (const int type : catalogue(self.user.value("RaceId", 0))) {
        int refused = refusal(ctx.world, self.user, type, 1);
        if (!open) refused = code::RequirementNotMet;
        if (hasBuilding(self.user, type)) refused = code::AlreadyBuilt;
        list.push_back({{"BType", type}, {"ECode", refused}, {"ECode2", 0}});
    }
    const int siteCode = place.value("Type", kEmpty) == kEmpty ? ecode::Ok : code::SiteTaken;
    return {{"ECode", siteCode}, {"Buildable", list}, {"Effect", 0}};
}

}  // namespace

void registerTownCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state) {
    table.add("Build", stateCommand(state, build));
    table.add("Upgrade", stateCommand(state, upgrade));
    table.add("GetResourceBldgUp", stateCommand(state, resourceUp));
    table.add("GetResourceBldg", stateCommand(state, resourceBuild));
    table.add("GetBuildable", stateCommand(state, buildableList));
}

}  // namespace standin::players
