// Hero dispatch: a hero at home goes to an owned region (never the start region) for 8 to 72 hours. The
// server keeps each dispatch's end on its own clock and writes the seconds left (`Remain`) into the user
// record before every command, so every record the client receives carries the time left at that moment.
//
// A dispatch runs until its time is up, then waits to be finished; finishing it pays its yields, cancelling
// it pays nothing. Either leaves the hero in the region (`Run` false) until it is sent again or called back.

#include <algorithm>
#include <array>
#include <string>

#include "standin/ArmyCommands.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/ArmyState.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/PlayerState.hpp"

namespace standin {
namespace {

constexpr int kRegions = 17;
constexpr std::array<std::int64_t, 5> kHours = {8, 12, 24, 48, 72};
constexpr int kBonusOptions = 3;
constexpr int kFirstOptionAction = 46;  // the gem-paid actions of options 1 to 3: 46, 47, 48
constexpr int kFirstOptionVipRow = 14;  // the VIP rows of options 1 to 3: 14, 15, 16
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kYieldPerHour = 20;  // lumber, stone and iron each, once more for every option step
constexpr std::array kStartRegions = {3, 7, 16};
constexpr const char* kEndsAt = "EndsAt";  // seconds since the epoch; the server's own field

// The dispatch list of a region: element region id of `Dispatches`, holding the dispatch or empty.
nlohmann::json& dispatchOf(nlohmann::json& user, std::int64_t regionId) {
    if (regionId < 0 || regionId >= kRegions) throw CommandError{ecode::BadValue};
    nlohmann::json& all = user["Dispatches"];
    if (!all.is_array()) all = nlohmann::json::array();
    while (all.size() < static_cast<std::size_t>(kRegions)) all.push_back(nlohmann::json::array());
    nlohmann::json& list = all[static_cast<std::size_t>(regionId)];
    if (!list.is_array()) list = nlohmann::json::array();
    return list;
}

std::int64_t startRegion(const nlohmann::json& user) {
    const int race = user.value("RaceId", 0);
    return race >= 0 && race < static_cast<int>(kStartRegions.size())
               ? kStartRegions[static_cast<std::size_t>(race)]
               : -1;
}

// The seconds left and the dispatched hero's record, brought up to date in every dispatch.
void tick(Character& character, std::int64_t now) {
    nlohmann::json& all = character.user["Dispatches"];
    if (!all.is_array()) return;
    for (auto& list : all) {
        if (!list.is_array() || list.empty() || !list[0].is_object()) continue;
        nlohmann::json& dispatch = list[0];
        const bool running = dispatch.value("Run", false);
        dispatch["Remain"] = running ? std::max<std::int64_t>(0, dispatch.value(kEndsAt, now) - now) : 0;
        for (const auto& hero : character.heroes)
            if (hero.value("Id", std::int64_t{0}) == dispatch.value("HeroId", std::int64_t{-1}))
                dispatch["HeroNew"] = hero;
    }
}

// "DispatchStart": hero id, region id, hours, bonus option. The hero is at home, or is the one that stays in
// the region after its dispatch ended. Costs the duration's gold ("Dispatch1" to "Dispatch5") and the
// option's gems.
nlohmann::json dispatchStart(CommandContext& ctx) {
    Character& character = ctx.character();
    nlohmann::json& user = character.user;
    nlohmann::json& hero = army::hero(character, ctx.integer(0));
    const std::int64_t regionId = ctx.integer(1);
    const std::int64_t hours = ctx.integer(2);
    const std::int64_t option = ctx.integer(3);
    const auto duration = std::find(kHours.begin(), kHours.end(), hours);
    if (regionId < 0 || regionId >= kRegions || regionId == startRegion(user) ||
        !((user.value("Regions", std::int64_t{0}) >> regionId) & 1))
        throw CommandError{ecode::army::NotOwnedRegion};
    if (duration == kHours.end() || option < 0 || option > kBonusOptions) throw CommandError{ecode::BadValue};
    // A bonus option is open from the VIP grades its row marks with 1.
    if (option > 0 &&
        ctx.world.data.vip(kFirstOptionVipRow + static_cast<int>(option) - 1, user.value("Vip", 0)) != 1.0)
        throw CommandError{ecode::army::Locked};
    const std::int64_t heroId = hero.value("Id", std::int64_t{0});
    if (heroId == user.value("DefHeroId", std::int64_t{0})) throw CommandError{ecode::army::HeroBusy};
    nlohmann::json& list = dispatchOf(user, regionId);
    const bool sentAgain =
        !list.empty() && list[0].value("HeroId", std::int64_t{0}) == heroId && !list[0].value("Run", false);
    if (!list.empty() && !sentAgain) throw CommandError{ecode::army::AlreadyRegistered};
    if (!sentAgain) army::requireIdle(hero);

    int gems = 0;
    if (option > 0) {
        const auto row = ctx.world.data.coin(kFirstOptionAction + static_cast<int>(option) - 1);
        gems = row ? row->coin : 0;
    }
    if (user.value("Coin", 0) < gems) throw CommandError{ecode::NotEnoughGems};
    const std::string goldScalar = "Dispatch" + std::to_string(duration - kHours.begin() + 1);
    army::pay(user, army::Cost{static_cast<std::int64_t>(ctx.world.data.scalar(goldScalar).value_or(0))});
    user["Coin"] = user.value("Coin", 0) - gems;
    const std::int64_t now = players::nowSeconds(ctx);
    nlohmann::json dispatch = {
        {"HeroId", heroId}, {"HeroNew", hero},  {"Remain", hours * kSecondsPerHour},     {"Run", true},
        {"Hours", hours},   {"Option", option}, {kEndsAt, now + hours * kSecondsPerHour}};
    list = nlohmann::json::array();
    list.push_back(std::move(dispatch));
    hero["State"] = army::kHeroDispatched;
    tick(character, now);
    return army::userAndHeroes(character);
}

// The region's dispatch of that hero, or CommandError(NotRegistered).
nlohmann::json& dispatchOfHero(CommandContext& ctx, Character& character) {
    const std::int64_t heroId = army::hero(character, ctx.integer(0)).value("Id", std::int64_t{0});
    nlohmann::json& list = dispatchOf(character.user, ctx.integer(1));
    if (list.empty() || list[0].value("HeroId", std::int64_t{0}) != heroId)
        throw CommandError{ecode::army::NotRegistered};
    return list[0];
}

// "DispatchEnd": hero id, region id. Cancels a running dispatch, or finishes one whose time is up and pays
// its yields; the hero stays in the region.
nlohmann::json dispatchEnd(CommandContext& ctx) {
    Character& character = ctx.character();
    nlohmann::json& dispatch = dispatchOfHero(ctx, character);
    if (!dispatch.value("Run", false)) throw CommandError{ecode::army::NotRegistered};
    const std::int64_t now = players::nowSeconds(ctx);
    if (dispatch.value(kEndsAt, now) <= now) {
        const std::int64_t yield =
            kYieldPerHour * dispatch.value("Hours", std::int64_t{0}) * (1 + dispatch.value("Option", 0));
        army::gain(character.user, army::Cost{0, yield, yield, yield, 0});
    }
    dispatch["Run"] = false;
    tick(character, now);
    return army::userOnly(character);
}

// "DispatchReturn": hero id, region id. Calls home a hero whose dispatch has ended.
nlohmann::json dispatchReturn(CommandContext& ctx) {
    Character& character = ctx.character();
    nlohmann::json& dispatch = dispatchOfHero(ctx, character);
    if (dispatch.value("Run", false)) throw CommandError{ecode::army::HeroBusy};
    army::hero(character, ctx.integer(0))["State"] = army::kHeroIdle;
    dispatchOf(character.user, ctx.integer(1)) = nlohmann::json::array();
    return army::userAndHeroes(character);
}

// Runs `tick` for the request's character, when it has one, before the command.
Handler ticking(Handler command) {
    return [command = std::move(command)](CommandContext& ctx) {
        if (ctx.session)
            if (Character* character = ctx.world.state.character(ctx.serverId, ctx.session->guid))
                tick(*character, players::nowSeconds(ctx));
        return command(ctx);
    };
}

}  // namespace

void registerDispatchCommands(CommandTable& table) {
    table.add("DispatchStart", armyCommand(dispatchStart, true));
    table.add("DispatchEnd", armyCommand(dispatchEnd, true));
    table.add("DispatchReturn", armyCommand(dispatchReturn, true));
    for (const std::string& name : table.names()) {
        CommandEntry entry = *table.find(name);
        entry.handler = ticking(std::move(entry.handler));
        table.add(name, std::move(entry));
    }
}

}  // namespace standin
