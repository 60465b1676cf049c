// The hero roster (default hero, renaming, dismissal, formation, drafting), hiring, rebirth and dispatch.

#include <algorithm>
#include <array>
#include <string_view>

#include "standin/ArmyCommands.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/ArmyState.hpp"
#include "standin/ErrorCode.hpp"

namespace standin {
namespace {

using army::Cost;

constexpr std::size_t kNameMaxBytes = 36;
constexpr int kVisitors = 3;
constexpr std::int64_t kHireGold = 100;
constexpr int kRebirthLevel = 20;
constexpr std::int64_t kRebirthStatBonus = 2;
constexpr std::int64_t kRebirthPoints = 100;  // times the rebirths done plus one
constexpr int kRegions = 17;
constexpr int kMaxDispatchHours = 24;
constexpr int kBonusOptions = 3;
constexpr int kBonusOptionGems = 5;                 // per option step
constexpr std::int64_t kDispatchYieldPerHour = 20;  // lumber, stone and iron each
// Draft costs per man.
constexpr std::int64_t kDraftGoldPerMan = 2;
constexpr std::int64_t kDraftMaterialPerMan = 1;

// The named heroes of the shipped data (t_SDNamedHero with its names), as the hiring hands them out.
struct NamedHero {
    int id, raceId, classId, faceId;
    const char* name;
    int coin, points;
};
constexpr NamedHero kNamedHeroes[] = {
    {1, 0, 1, 601, "Roland", 100, 0},  {2, 0, 3, 602, "Godfrey", 0, 500},
    {3, 1, 1, 611, "Khalid", 100, 0},  {4, 1, 2, 612, "Saladin", 0, 500},
    {5, 2, 2, 621, "Guan Yu", 100, 0}, {6, 2, 3, 622, "Zhuge Liang", 0, 500},
};
constexpr std::array kVisitorNames = {"Bertram", "Osric", "Leofric", "Yusuf",
                                      "Tariq",   "Zhao",  "Ming",    "Anselm"};

nlohmann::json& user(CommandContext& ctx) {
    return ctx.character().user;
}

void requireRoom(const Character& character) {
    if (character.heroes.size() >= character.user.value("HeroesMax", std::size_t{0}))
        throw CommandError{ecode::army::HeroLimit};
}

void addHero(Character& character, nlohmann::json hero) {
    character.heroes.push_back(std::move(hero));
    character.user["HeroCnt"] = character.heroes.size();
}

nlohmann::json setDefHero(CommandContext& ctx) {
    Character& character = ctx.character();
    army::hero(character, ctx.integer(0));
    character.user["DefHeroId"] = ctx.integer(0);
    return army::userAndHeroes(character);
}

// "RenameHero": hero id, name.
nlohmann::json renameHero(CommandContext& ctx) {
    Character& character = ctx.character();
    nlohmann::json& hero = army::hero(character, ctx.integer(0));
    const std::string name = ctx.text(1);
    if (name.empty() || name.size() > kNameMaxBytes) throw CommandError{ecode::BadName};
    hero["Name"] = name;
    return army::userAndHeroes(character);
}

nlohmann::json fireHero(CommandContext& ctx) {
    Character& character = ctx.character();
    const std::int64_t heroId = ctx.integer(0);
    army::requireIdle(army::hero(character, heroId));
    if (character.heroes.size() <= 1 || character.user.value("DefHeroId", std::int64_t{0}) == heroId)
        throw CommandError{ecode::army::LastHero};
    auto& heroes = character.heroes;
    heroes.erase(std::remove_if(
                     heroes.begin(), heroes.end(),
                     [&](const nlohmann::json& hero) { return hero.value("Id", std::int64_t{0}) == heroId; }),
                 heroes.end());
    character.user["HeroCnt"] = heroes.size();
    return army::userAndHeroes(character);
}

// "Form": the nine cells' troop type ids joined with "|", hero id. The cells take their men from the stock.
nlohmann::json form(CommandContext& ctx) {
    Character& character = ctx.character();
    nlohmann::json& hero = army::hero(character, ctx.integer(1));
    army::requireIdle(hero);
    const std::string text = ctx.text(0);
    std::vector<int> types;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        const std::string_view cell(text.data() + start, end - start);
        int type = 0;
        if (cell.empty() ||
            !std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            cell.size() > 4)
            throw CommandError{ecode::BadValue};
        for (const char c : cell) type = type * 10 + (c - '0');
        if (type != 0 && !army::popuValue(type)) throw CommandError{ecode::BadValue};
        types.push_back(type);
        start = end + 1;
    }
    if (types.size() != army::kFormationCells) throw CommandError{ecode::BadValue};
    nlohmann::json& cells = hero["MilFormed"];
    for (std::size_t cell = 0; cell < types.size(); ++cell) cells[cell] = {{"Id", types[cell]}, {"Count", 0}};
    army::manFormation(character.user, hero);
    return army::userAndHeroes(character);
}

// What a draft adds: per troop type of the formation (in the order the types first stand), the soldiers
// missing from the stock for every cell of that type to be full.
struct Draft {
    std::vector<std::pair<int, std::int64_t>> added;  // type, men
    Cost cost;
};

Draft draftFor(const nlohmann::json& user, const nlohmann::json& hero) {
    const nlohmann::json& cells = hero["MilFormed"];
    std::vector<std::pair<int, std::int64_t>> wanted;  // type, men for full cells
    for (std::size_t cell = 0; cell < cells.size() && cell < army::kFormationCells; ++cell) {
        const int type = cells[cell].value("Id", 0);
        if (type == 0) continue;
        auto it =
            std::find_if(wanted.begin(), wanted.end(), [type](const auto& w) { return w.first == type; });
        if (it == wanted.end()) it = wanted.insert(wanted.end(), {type, 0});
        it->second += army::fullCell(hero, type);
    }
    Draft draft;
    std::int64_t men = 0;
    for (const auto& [type, need] : wanted) {
        const std::int64_t missing = std::max<std::int64_t>(0, need - army::stockOf(user, type));
        draft.added.emplace_back(type, missing);
        men += missing;
    }
    draft.cost = Cost{kDraftGoldPerMan * men, kDraftMaterialPerMan * men, kDraftMaterialPerMan * men,
                      kDraftMaterialPerMan * men, 0};
    return draft;
}

std::int64_t menOf(const Draft& draft) {
    std::int64_t men = 0;
    for (const auto& added : draft.added) men += added.second;
    return men;
}

nlohmann::json resourceDraft(CommandContext& ctx) {
    Character& character = ctx.character();
    const nlohmann::json& hero = army::hero(character, ctx.integer(0));
    const Draft draft = draftFor(character.user, hero);
    nlohmann::json reply = army::costBlock(draft.cost);
    nlohmann::json mil = nlohmann::json::array();
    for (const auto& [type, men] : draft.added) mil.push_back({{"Id", type}, {"Count", men}});
    reply["ECode"] = menOf(draft) == 0 ? ecode::army::NoArmy : ecode::Ok;
    reply["Items"] = nlohmann::json::array();
    reply["Mil"] = mil;
    return reply;
}

nlohmann::json draft(CommandContext& ctx) {
    Character& character = ctx.character();
    nlohmann::json& hero = army::hero(character, ctx.integer(0));
    army::requireIdle(hero);
    const Draft draft = draftFor(character.user, hero);
    if (menOf(draft) == 0) throw CommandError{ecode::army::NoArmy};
    army::pay(character.user, draft.cost);
    for (const auto& [type, men] : draft.added) army::addStock(character.user, type, men);
    army::manFormation(character.user, hero);
    return army::userAndHeroes(character);
}

nlohmann::json draftable(CommandContext& ctx) {
    const int level = user(ctx).value("Lv", 1);
    nlohmann::json list = nlohmann::json::array();
    for (const int type : army::troopTypes())
        list.push_back(
            {{"mId", type}, {"ECode", level >= army::draftLevel(type) ? ecode::Ok : ecode::army::Locked}});
    return list;
}

// "GetVisitHeroes": "true" right after a gem-paid refresh brings new visitors; otherwise the same ones.
nlohmann::json visitHeroes(CommandContext& ctx) {
    Character& character = ctx.character();
    nlohmann::json& state = army::serverState(character);
    nlohmann::json& visitors = state["Visitors"];
    if (!visitors.is_array() || visitors.empty() || ctx.text(0) == "true") {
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
    army::pay(character.user, Cost{kHireGold});
    addHero(character, *it);
    visitors.erase(it);
    return army::userAndHeroes(character);
}

nlohmann::json hireNamedHero(CommandContext& ctx) {
    Character& character = ctx.character();
    const std::int64_t namedId = ctx.integer(0);
    const NamedHero* named = nullptr;
    for (const NamedHero& entry : kNamedHeroes)
        if (entry.id == namedId) named = &entry;
    if (!named || named->raceId != character.user.value("RaceId", 0))
        throw CommandError{ecode::army::NoSuchHero};
    for (const auto& hero : character.heroes)
        if (hero.value("NamedId", 0) == named->id) throw CommandError{ecode::army::AlreadyRegistered};
    nlohmann::json& user = character.user;
    requireRoom(character);
    if (user.value("Coin", 0) < named->coin) throw CommandError{ecode::NotEnoughGems};
    if (user.value("Point", 0) < named->points) throw CommandError{ecode::army::NotEnoughResources};
    user["Coin"] = user.value("Coin", 0) - named->coin;
    user["Point"] = user.value("Point", 0) - named->points;
    nlohmann::json hero =
        army::makeHero(ctx.world.state.nextId(), named->name, named->classId, named->faceId);
    hero["NamedId"] = named->id;
    addHero(character, std::move(hero));
    return army::userAndHeroes(character);
}

nlohmann::json rebirth(CommandContext& ctx) {
    Character& character = ctx.character();
    nlohmann::json& hero = army::hero(character, ctx.integer(0));
    army::requireIdle(hero);
    const int done = hero.value("Rebirth", 0);
    const std::int64_t points = kRebirthPoints * (done + 1);
    if (hero.value("Lv", 1) < kRebirthLevel) throw CommandError{ecode::army::Locked};
    if (character.user.value("Point", std::int64_t{0}) < points)
        throw CommandError{ecode::army::NotEnoughResources};
    character.user["Point"] = character.user.value("Point", std::int64_t{0}) - points;
    hero["Lv"] = 1;
    hero["Exp"] = 0;
    hero["Rebirth"] = done + 1;
    nlohmann::json& bonus = hero["StatBonus"];
    if (!bonus.is_array() || bonus.size() < 2) bonus = {0, 0};
    for (auto& stat : bonus) stat = (stat.is_number() ? stat.get<std::int64_t>() : 0) + kRebirthStatBonus;
    return army::userAndHeroes(character);
}

// The dispatch of a region: entry region id of Dispatches, a list holding it or empty.
nlohmann::json& dispatchOf(nlohmann::json& user, std::int64_t regionId) {
    if (regionId < 0 || regionId >= kRegions) throw CommandError{ecode::BadValue};
    nlohmann::json& all = user["Dispatches"];
    if (!all.is_array()) all = nlohmann::json::array();
    while (all.size() < static_cast<std::size_t>(kRegions)) all.push_back(nlohmann::json::array());
    return all[static_cast<std::size_t>(regionId)];
}

// "DispatchStart": hero id, region id, hours, bonus option.
nlohmann::json dispatchStart(CommandContext& ctx) {
    Character& character = ctx.character();
    nlohmann::json& hero = army::hero(character, ctx.integer(0));
    const std::int64_t regionId = ctx.integer(1);
    const std::int64_t hours = ctx.integer(2);
    const std::int64_t option = ctx.integer(3);
    army::requireIdle(hero);
    if (regionId < 0 || regionId >= kRegions ||
        !((character.user.value("Regions", std::int64_t{0}) >> regionId) & 1))
        throw CommandError{ecode::army::NotOwnedRegion};
    if (hours < 1 || hours > kMaxDispatchHours || option < 0 || option > kBonusOptions)
        throw CommandError{ecode::BadValue};
    nlohmann::json& dispatch = dispatchOf(character.user, regionId);
    if (!dispatch.empty()) throw CommandError{ecode::army::AlreadyRegistered};
    const int gems = static_cast<int>(option) * kBonusOptionGems;
    if (character.user.value("Coin", 0) < gems) throw CommandError{ecode::NotEnoughGems};
    character.user["Coin"] = character.user.value("Coin", 0) - gems;
    dispatch.push_back({{"HeroId", hero["Id"]},
                        {"HeroNew", hero["Id"]},
                        {"Remain", hours * 3600},
                        {"Run", 1},
                        {"Hours", hours},
                        {"Option", option}});
    hero["State"] = army::kHeroDispatched;
    return army::userAndHeroes(character);
}

// Ends a region's dispatch of that hero: the hero comes back, with the yields when `collect`.
nlohmann::json endDispatch(CommandContext& ctx, bool collect) {
    Character& character = ctx.character();
    nlohmann::json& hero = army::hero(character, ctx.integer(0));
    nlohmann::json& dispatch = dispatchOf(character.user, ctx.integer(1));
    if (dispatch.empty() || dispatch[0].value("HeroId", std::int64_t{0}) != hero.value("Id", std::int64_t{0}))
        throw CommandError{ecode::army::NotRegistered};
    if (collect) {
        const std::int64_t yield = kDispatchYieldPerHour * dispatch[0].value("Hours", std::int64_t{1}) *
                                   (1 + dispatch[0].value("Option", std::int64_t{0}));
        army::gain(character.user, Cost{0, yield, yield, yield, 0});
    }
    dispatch = nlohmann::json::array();
    hero["State"] = army::kHeroIdle;
    return collect ? army::userOnly(character) : army::userAndHeroes(character);
}

}  // namespace

void registerHeroCommands(CommandTable& table) {
    table.add("SetDefHero", armyCommand(setDefHero, true));
    table.add("RenameHero", armyCommand(renameHero, true));
    table.add("FireHero", armyCommand(fireHero, true));
    table.add("Form", armyCommand(form, true));
    table.add("GetDraftable", armyCommand(draftable, false));
    table.add("GetResourceDraft", armyCommand(resourceDraft, false));
    table.add("Draft", armyCommand(draft, true));
    table.add("GetVisitHeroes", armyCommand(visitHeroes, true));
    table.add("HireHero", armyCommand(hireHero, true));
    table.add("HireNamedHero", armyCommand(hireNamedHero, true));
    table.add("Rebirth", armyCommand(rebirth, true));
    table.add("DispatchStart", armyCommand(dispatchStart, true));
    table.add("DispatchEnd", armyCommand([](CommandContext& ctx) { return endDispatch(ctx, true); }, true));
    table.add("DispatchReturn",
              armyCommand([](CommandContext& ctx) { return endDispatch(ctx, false); }, true));
}

}  // namespace standin
