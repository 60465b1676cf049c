// The building actions: gathering and tax, warehouse arrangement, donation, patrol, market exchange,
// specialty production, the religious rite and the town's timed effects.

#include <algorithm>
#include <cmath>
#include <string>

#include "standin/ArmyState.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/Inventory.hpp"
#include "standin/PlayerErrorCode.hpp"
#include "standin/PlayerState.hpp"
#include "standin/TownRules.hpp"

namespace standin::players {
namespace {

namespace code = ecode::players;

constexpr std::int64_t kProduceCooltimeSeconds = 3600;

// The level of the user's first building of that type, or CommandError(NoSuchBuilding).
int levelOf(const nlohmann::json& user, int type) {
    for (const nlohmann::json& building : user.value("Buildings", nlohmann::json::array()))
        if (building.value("Type", 0) == type) return building.value("MainLv", 0);
    throw CommandError{code::NoSuchBuilding};
}

// Takes `count` orders of a kind ("Gather", "Patrol") from `Res`, or CommandError(NoOrders).
void spendOrders(nlohmann::json& user, const char* kind, std::int64_t count) {
    nlohmann::json& res = user["Res"];
    const std::int64_t held = res.value(kind, std::int64_t{0});
    if (count < 1) throw CommandError{ecode::BadValue};
    if (held < count) throw CommandError{code::NoOrders};
    res[kind] = held - count;
}

// "Gather": resource kind (0 lumber, 1 stone, 2 iron, 3 gold), orders spent.
nlohmann::json gather(CommandContext& ctx, PlayerState& state) {
    Character& self = ctx.character();
    const auto rule = gatherRule(static_cast<int>(ctx.integer(0)));
    if (!rule) throw CommandError{ecode::BadValue};
    const std::int64_t orders = ctx.integer(1);
    const int level = levelOf(self.user, rule->building);
    spendOrders(self.user, "Gather", orders);
    const std::int64_t before = self.user["Res"].value(rule->resource, std::int64_t{0});
    gain(self.user, rule->resource, gatherYield(level) * orders);
    state.player(ctx);
    nlohmann::json reply = userReply(self);
    reply["Res"] = {{rule->resource, self.user["Res"].value(rule->resource, std::int64_t{0}) - before}};
    return reply;
}

// "ArrangeWarehouse": the warehouse turns up one resource.
nlohmann::json arrange(CommandContext& ctx, PlayerState& state) {
    Character& self = ctx.character();
    const Arrangement found = arrangement(state.player(ctx).actionCount++, levelOf(self.user, kWarehouse));
    gain(self.user, resourceName(found.resourceType), found.amount);
    nlohmann::json reply = userReply(self);
    reply["Reward"] = {{"RType", found.resourceType}, {"V1", found.amount}};
    return reply;
}

// "Donate": gold for a blessing at the race's religious building.
nlohmann::json donate(CommandContext& ctx, PlayerState& state) {
    Character& self = ctx.character();
    const int level = levelOf(self.user, religiousBuilding(self.user.value("RaceId", 0)));
    pay(self.user, donationCost(level));
    const int bless = blessing(state.player(ctx).actionCount++);
    nlohmann::json reply = userReply(self);
    reply["Bless"] = {{"Id", bless}, {"V1", level}, {"V2", 0}};
    return reply;
}

// "Patrol": one patrol order for a find of gold, stamina or an item.
nlohmann::json patrolCommand(CommandContext& ctx, PlayerState& state) {
    Character& self = ctx.character();
    spendOrders(self.user, "Patrol", 1);
    Player& player = state.player(ctx);
    const PatrolResult result = patrol(player.actionCount++);
    if (result.rewardType == kPatrolItemReward)
        army::Inventory(self).add(static_cast<int>(result.reward), 1);
    else
        gain(self.user, result.rewardType == 1 ? "Gold" : "Stamina", result.reward);
    nlohmann::json reply = userReply(self);
    reply["PatRet"] = {{"PatrolId", result.id}, {"rwvalue1", result.reward}, {"V1", 1}};
    return reply;
}

// "Exchange": source resource (0 gold to 3 iron), amount given, target resource (1 lumber to 3 iron), at the
// market's rate.
nlohmann::json exchange(CommandContext& ctx, PlayerState& state) {
    Character& self = ctx.character();
    const std::int64_t source = ctx.integer(0);
    const std::int64_t amount = ctx.integer(1);
    const std::int64_t target = ctx.integer(2);
    const char* from = exchangeResource(static_cast<int>(source));
    const char* to = exchangeResource(static_cast<int>(target));
    if (!from || !to || target == 0 || source == target || amount < 1) throw CommandError{ecode::BadValue};
    const int level = levelOf(self.user, kMarketPlace);
    if (self.user["Res"].value(from, std::int64_t{0}) < amount) throw CommandError{code::NotEnoughResources};
    gain(self.user, from, -amount);
    gain(self.user, to,
         static_cast<std::int64_t>(std::floor(static_cast<double>(amount) * exchangeRate(level))));
    state.player(ctx);
    return userReply(self);
}

// "ProduceItem": the site of a specialty workshop.
nlohmann::json produce(CommandContext& ctx, PlayerState& state) {
    Character& self = ctx.character();
    const std::int64_t siteId = ctx.integer(0);
    const nlohmann::json& buildings = self.user.value("Buildings", nlohmann::json::array());
    if (siteId < 0 || static_cast<std::size_t>(siteId) >= buildings.size())
        throw CommandError{ecode::BadValue};
    const nlohmann::json& building = buildings[static_cast<std::size_t>(siteId)];
    const int type = building.value("Type", 0);
    if (!isSpecialtyWorkshop(type)) throw CommandError{code::CannotProduce};
    // The building's production cool-time, kept as its end on the server and shown as the time left.
    const std::string key = std::to_string(type);
    const std::int64_t now = nowSeconds(ctx);
    nlohmann::json& until = self.user["ServerState"]["ProduceUntil"];
    if (!until.is_object()) until = nlohmann::json::object();
    if (until.value(key, std::int64_t{0}) > now) throw CommandError{code::CannotProduce};
    const std::int64_t regions = self.user.value("Regions", std::int64_t{0});
    int region = 0;
    while (region < kRegionCount && !(regions >> region & 1)) ++region;
    if (region == kRegionCount) throw CommandError{code::CannotProduce};
    const int item = regionSpecialties(region)[0];
    const std::int64_t amount = building.value("MainLv", 1);
    army::Inventory(self).add(item, amount);
    until[key] = now + kProduceCooltimeSeconds;
    for (const auto& [kind, end] : until.items())
        self.user["CoolTimeProduce"][kind] = {
            {"Remain", std::max<std::int64_t>(0, end.get<std::int64_t>() - now)}};
    state.player(ctx);
    nlohmann::json reply = userReply(self);
    reply["ItemId"] = item;
    reply["Amount"] = amount;
    return reply;
}

// The ends of the town's timed effects by "EFFECT" id, seconds since the epoch; saved with the character.
nlohmann::json& townEffectEnds(Character& self) {
    nlohmann::json& ends = army::serverState(self)["TownEffects"];
    if (!ends.is_object()) ends = nlohmann::json::object();
    return ends;
}

// "GetResourceReligion": the rite's cost. "Religion": the rite, which blesses the town for a while.
nlohmann::json religionCostQuote(CommandContext& ctx, PlayerState&) {
    const Character& self = ctx.character();
    const int level = levelOf(self.user, religiousBuilding(self.user.value("RaceId", 0)));
    return {{"ECode", ecode::Ok}, {"Res", costBlock(religionCost(level))}};
}

nlohmann::json religion(CommandContext& ctx, PlayerState& state) {
    Character& self = ctx.character();
    const int level = levelOf(self.user, religiousBuilding(self.user.value("RaceId", 0)));
    pay(self.user, religionCost(level));
    state.player(ctx);
    townEffectEnds(self)[std::to_string(kBlessingEffect)] = nowSeconds(ctx) + kBlessingSeconds;
    return userReply(self);
}

// "GetTownEffects": the active timed effects, a bare list of {Id, RemainTime}.
nlohmann::json townEffects(CommandContext& ctx, PlayerState& state) {
    const std::int64_t now = nowSeconds(ctx);
    state.player(ctx);
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, end] : townEffectEnds(ctx.character()).items()) {
        const std::int64_t remain = (end.is_number_integer() ? end.get<std::int64_t>() : 0) - now;
        if (remain > 0 && id.find_first_not_of("0123456789") == std::string::npos && id.size() < 9)
            list.push_back({{"Id", std::stoi(id)}, {"RemainTime", remain}});
    }
    return list;
}

}  // namespace

void registerBuildingActionCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state) {
    table.add("Gather", stateCommand(state, gather));
    table.add("ArrangeWarehouse", stateCommand(state, arrange));
    table.add("Donate", stateCommand(state, donate));
    table.add("Patrol", stateCommand(state, patrolCommand));
    table.add("Exchange", stateCommand(state, exchange));
    table.add("ProduceItem", stateCommand(state, produce));
    table.add("GetResourceReligion", stateCommand(state, religionCostQuote));
    table.add("Religion", stateCommand(state, religion));
    table.add("GetTownEffects", stateCommand(state, townEffects));
}

}  // namespace standin::players
