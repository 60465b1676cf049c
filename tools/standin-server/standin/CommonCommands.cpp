// The gem-paid actions shared by many screens ("CoinAction", "CoinActionPrm") and the server time.

#include <optional>
#include <string>

#include "standin/ArmyErrorCode.hpp"
#include "standin/CommandTable.hpp"
#include "standin/DailyCounters.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/Inventory.hpp"
#include "standin/PlayerState.hpp"

namespace standin {
namespace {

// Gem-paid action ids (the `type` of the coin table).
constexpr int kStaminaFull = 8;
constexpr int kStaminaPack1 = 18;
constexpr int kGatherPack1 = 24;
constexpr int kPatrolPack1 = 30;
constexpr int kWarPack1 = 36;
constexpr int kPacksPerKind = 6;
constexpr int kInventoryExtension1 = 42;  // 42 to 45: categories 0 to 3
constexpr int kProduceReset = 49;
constexpr int kRebirthRevert = 50;

// The cool-time slot (1-based, as in `CoolTimeAct`) that the actions 0 to 7 reset.
constexpr int kCooltimeSlotOfAction[] = {1, 2, 5, 6, 7, 8, 9, 10};

bool inPack(int actionId, int first) {
    return actionId >= first && actionId < first + kPacksPerKind;
}

void addTo(nlohmann::json& res, const char* key, int amount) {
    res[key] = res.value(key, 0) + amount;
}

bool hasHero(const nlohmann::json& heroes, std::int64_t heroId) {
    for (const auto& hero : heroes) {
        if (hero.value("Id", std::int64_t{0}) == heroId) return true;
    }
    return false;
}

// What an action does besides taking the gems. Actions without an effect here are only charged.
void applyEffect(nlohmann::json& user, const nlohmann::json& heroes, int actionId,
                 std::optional<std::int64_t> param, int packAmount) {
    nlohmann::json& res = user["Res"];
    if (actionId >= 0 && actionId < static_cast<int>(std::size(kCooltimeSlotOfAction))) {
        user["CoolTimeAct"][kCooltimeSlotOfAction[actionId] - 1]["Remain"] = 0;
    } else if (actionId == kStaminaFull) {
        res["Stamina"] = res.value("StaminaMax", 0);
    } else if (inPack(actionId, kStaminaPack1)) {
        addTo(res, "Stamina", packAmount);
    } else if (inPack(actionId, kGatherPack1)) {
        addTo(res, "Gather", packAmount);
    } else if (inPack(actionId, kPatrolPack1)) {
        addTo(res, "Patrol", packAmount);
    } else if (inPack(actionId, kWarPack1)) {
        addTo(res, "War", packAmount);
    } else if (actionId >= kInventoryExtension1 && actionId <= kInventoryExtension1 + army::kElixirs) {
        army::extendCapacity(user["ServerState"], actionId - kInventoryExtension1);
    } else if (actionId == kProduceReset) {
        if (!param) throw CommandError{ecode::BadValue};
        const std::string kind = std::to_string(*param);
        user["CoolTimeProduce"][kind] = {{"Remain", 0}};
        if (user.contains("ServerState") && user["ServerState"].contains("ProduceUntil"))
            user["ServerState"]["ProduceUntil"].erase(kind);
    } else if (actionId == kRebirthRevert) {
        if (!param || !hasHero(heroes, *param)) throw CommandError{ecode::BadValue};
    }
}

// "CoinAction": action id. "CoinActionPrm": action id, parameter (building kind or hero id).
nlohmann::json coinAction(CommandContext& ctx, std::optional<std::int64_t> param) {
    Character& character = ctx.character();
    const std::int64_t actionId = ctx.integer(0);
    const auto row = ctx.world.data.coin(static_cast<int>(actionId));
    if (!row) throw CommandError{ecode::UnknownAction};
    // The production resets of a day are counted and stop at "ProduceResetMax".
    if (actionId == kProduceReset) {
        const nlohmann::json& used = daily::counter(character, daily::kProduceResets, players::today(ctx));
        if (used.value("Count", 0) >= ctx.world.data.scalar("ProduceResetMax").value_or(0))
            throw CommandError{ecode::army::Locked};
    }
    // Worked on a copy, so a refused action leaves the record as it was.
    nlohmann::json user = character.user;
    applyEffect(user, character.heroes, static_cast<int>(actionId), param, row->cnt);
    const int coin = user.value("Coin", 0);
    if (coin < row->coin) throw CommandError{ecode::NotEnoughGems};
    user["Coin"] = coin - row->coin;
    if (actionId == kProduceReset) {
        nlohmann::json& used = user["CountAct"][daily::kProduceResets];
        used["Count"] = used.value("Count", 0) + 1;
    }
    character.user = std::move(user);
    return {{"ECode", ecode::Ok}, {"User", clientUser(character)}, {"Heroes", character.heroes}};
}

CommandEntry game(Handler handler, bool changesState) {
    return CommandEntry{ServerKind::Game, Endpoint::Gateway, true, changesState, std::move(handler)};
}

}  // namespace

void registerCommonCommands(CommandTable& table) {
    table.add("CoinAction", game([](CommandContext& ctx) { return coinAction(ctx, std::nullopt); }, true));
    table.add("CoinActionPrm",
              game([](CommandContext& ctx) { return coinAction(ctx, ctx.integer(1)); }, true));
    table.add("GetServerTime",
              game([](CommandContext& ctx) -> nlohmann::json { return wireDate(ctx.world.clock()); }, false));
    table.add("GetHeroes", game([](CommandContext& ctx) { return ctx.character().heroes; }, false));
}

}  // namespace standin
