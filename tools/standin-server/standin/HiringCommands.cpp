// Hiring heroes: the town's visitors (a fresh set for gems), the named heroes of the player's race, rebirth
// and its gem-paid revert.

#include <algorithm>
#include <array>

#include "standin/ArmyCommands.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/ArmyState.hpp"
#include "standin/ErrorCode.hpp"

namespace standin {
namespace {

using army::Cost;

constexpr int kVisitors = 3;
constexpr std::int64_t kHireGoldPerHero = 100;  // times the heroes owned
constexpr int kRebirthLimit = 7;
constexpr std::int64_t kRebirthStatBonus = 2;
constexpr int kRebirthRevert = 50;   // the gem-paid action that undoes a hero's last rebirth
constexpr int kResetVisitHero = 17;  // the gem-paid refresh of the visitors
constexpr const char* kRebirthUndo = "RebirthUndo";

constexpr std::array kVisitorNames = {"Bertram", "Osric", "Leofric", "Yusuf",
                                      "Tariq",   "Zhao",  "Ming",    "Anselm"};

void requireRoom(const Character& character) {
    if (character.heroes.size() >= character.user.value("HeroesMax", std::size_t{0}))
        throw CommandError{ecode::army::HeroLimit};
}

void addHero(Character& character, nlohmann::json hero) {
    character.heroes.push_back(std::move(hero));
    character.user["HeroCnt"] = character.heroes.size();
}

// "GetVisitHeroes": "true" for a gem-paid refresh, which charges its price and brings new visitors; otherwise
// the same ones.
nlohmann::json visitHeroes(CommandContext& ctx) {
    Character& character = ctx.character();
    const bool paidRefresh = ctx.text(0) == "true";
    if (paidRefresh) army::chargeAction(character.user, ctx.world.data, kResetVisitHero);
    nlohmann::json& visitors = army::serverState(character)["Visitors"];
    if (!visitors.is_array() || visitors.empty() || paidRefresh) {
        visitors = nlohmann::json::array();
        for (int i = 0; i < kVisitors; ++i) {
            const std::int64_t id = ctx.world.state.nextId();
            const int classId = static_cast<int>(id % 3) + 1;
            visitors.push_back(
                army::makeHero(id, kVisitorNames[static_cast<std::size_t>(id) % kVisitorNames.size()],
                               classId, character.user.value("RaceId", 0) * 10 + classId + 1));
        }
    }
    return {{"ECode", ecode::Ok}, {"Heroes", visitors}, {"QProgress", character.user["QProgress"]}};
}

// "HireHero": a visitor's id; costs 100 gold for every hero owned.
nlohmann::json hireHero(CommandContext& ctx) {
    Character& character = ctx.character();
    const std::int64_t visitorId = ctx.integer(0);
    nlohmann::json& visitors = army::serverState(character)["Visitors"];
    if (!visitors.is_array()) throw CommandError{ecode::army::NoSuchHero};
    const auto it = std::find_if(visitors.begin(), visitors.end(), [&](const nlohmann::json& hero) {
        return hero.value("Id", std::int64_t{0}) == visitorId;
    });
    if (it == visitors.end()) throw CommandError{ecode::army::NoSuchHero};
    requireRoom(character);
    army::pay(character.user, Cost{kHireGoldPerHero * character.user.value("HeroCnt", std::int64_t{0})});
    addHero(character, *it);
    visitors.erase(it);
    return army::userAndHeroes(character);
}

// "HireNamedHero": a named hero (its t_SDNamedHero row) of the player's race not owned yet (dispatched heroes
// count as owned), once the gateway high score has reached its challenge number; costs its gems and points.
nlohmann::json hireNamedHero(CommandContext& ctx) {
    Character& character = ctx.character();
    const std::int64_t namedId = ctx.integer(0);
    const auto named =
        namedId > 0 && namedId < 1000000 ? ctx.world.data.namedHero(static_cast<int>(namedId)) : std::nullopt;
    nlohmann::json& user = character.user;
    if (!named || named->raceId != user.value("RaceId", 0)) throw CommandError{ecode::army::NoSuchHero};
    for (const auto& hero : character.heroes)
        if (hero.value("NamedId", 0) == named->id) throw CommandError{ecode::army::AlreadyRegistered};
    requireRoom(character);
    if (user.value("ChallengeHiScore", 0) < named->challenge) throw CommandError{ecode::army::Locked};
    if (user.value("Coin", 0) < named->price) throw CommandError{ecode::NotEnoughGems};
    if (user.value("Point", 0) < named->pricePoint) throw CommandError{ecode::army::NotEnoughResources};
    user["Coin"] = user.value("Coin", 0) - named->price;
    user["Point"] = user.value("Point", 0) - named->pricePoint;
    nlohmann::json hero =
        army::makeHero(ctx.world.state.nextId(), named->name, named->classId, named->faceId);
    hero["NamedId"] = named->id;
    addHero(character, std::move(hero));
    return army::userAndHeroes(character);
}

bool wearsEquipment(const nlohmann::json& hero) {
    const nlohmann::json items = hero.value("Items", nlohmann::json::array());
    return std::any_of(items.begin(), items.end(),
                       [](const nlohmann::json& item) { return item.value("Id", 0) != 0; });
}

// "Rebirth": a hero at home without equipment, below the limit of rebirths, at the level and with the points
// of its next rebirth (the t_SDRebirthReq row of its class and rebirths done; none without a row). The hero
// starts again at level 1 with a higher stat bonus; the record before is kept for a paid revert.
nlohmann::json rebirth(CommandContext& ctx) {
    Character& character = ctx.character();
    nlohmann::json& hero = army::hero(character, ctx.integer(0));
    army::requireIdle(hero);
    const int done = hero.value("Rebirth", 0);
    if (done >= kRebirthLimit) throw CommandError{ecode::army::MaxLevel};
    if (wearsEquipment(hero)) throw CommandError{ecode::army::HeroBusy};
    const RebirthRow needed = ctx.world.data.rebirth(hero.value("ClassId", 0), done).value_or(RebirthRow{});
    if (hero.value("Lv", 1) < needed.lv) throw CommandError{ecode::army::Locked};
    const std::int64_t points = needed.point;
    if (character.user.value("Point", std::int64_t{0}) < points)
        throw CommandError{ecode::army::NotEnoughResources};
    character.user["Point"] = character.user.value("Point", std::int64_t{0}) - points;
    army::serverState(character)[kRebirthUndo][std::to_string(hero.value("Id", std::int64_t{0}))] = hero;
    hero["Lv"] = 1;
    hero["Exp"] = 0;
    hero["Rebirth"] = done + 1;
    nlohmann::json& bonus = hero["StatBonus"];
    if (!bonus.is_array() || bonus.size() < 2) bonus = {0, 0};
    for (auto& stat : bonus) stat = (stat.is_number() ? stat.get<std::int64_t>() : 0) + kRebirthStatBonus;
    return army::userAndHeroes(character);
}

// "CoinActionPrm" 50, hero id: charged as every gem-paid action, then the hero's last rebirth is undone.
// Refused before anything is charged when the hero has no rebirth to undo.
nlohmann::json revertRebirth(CommandContext& ctx, const Handler& charge) {
    if (ctx.integer(0) != kRebirthRevert) return charge(ctx);
    Character& character = ctx.character();
    const std::string heroKey = std::to_string(ctx.integer(1));
    const nlohmann::json& undo = army::serverState(character)[kRebirthUndo];
    if (!undo.is_object() || !undo.contains(heroKey)) throw CommandError{ecode::BadValue};
    const nlohmann::json before = undo[heroKey];
    const nlohmann::json reply = charge(ctx);  // replaces the user record
    if (reply.value("ECode", -1) != ecode::Ok) return reply;
    army::hero(character, ctx.integer(1)) = before;
    army::serverState(character)[kRebirthUndo].erase(heroKey);
    return army::userAndHeroes(character);
}

}  // namespace

void registerHiringCommands(CommandTable& table) {
    table.add("GetVisitHeroes", armyCommand(visitHeroes, true));
    table.add("HireHero", armyCommand(hireHero, true));
    table.add("HireNamedHero", armyCommand(hireNamedHero, true));
    table.add("Rebirth", armyCommand(rebirth, true));
    if (const CommandEntry* coinActionPrm = table.find("CoinActionPrm")) {
        CommandEntry entry = *coinActionPrm;
        entry.handler = [charge = entry.handler](CommandContext& ctx) { return revertRebirth(ctx, charge); };
        table.add("CoinActionPrm", std::move(entry));
    }
}

}  // namespace standin
