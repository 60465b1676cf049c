// The hero roster: default hero, renaming, dismissal, formation and drafting.

#include <algorithm>
#include <string_view>

#include "standin/ArmyCommands.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/ArmyState.hpp"
#include "standin/ErrorCode.hpp"

namespace standin {
namespace {

using army::Cost;

// The limit counts bytes, not characters: twelve letters of three UTF-8 bytes each fill all 36.
constexpr std::size_t kNameMaxBytes = 36;
// Draft costs per man.
constexpr std::int64_t kDraftGoldPerMan = 2;
constexpr std::int64_t kDraftMaterialPerMan = 1;

nlohmann::json& user(CommandContext& ctx) {
    return ctx.character().user;
}

// Makes a hero the default one. The hero returned by the lookup is not used; the lookup comes
// first so that an id it refuses never reaches DefHeroId.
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

// Dismisses an idle hero. All checks come before the erase, so a refused dismissal leaves the
// roster as it was.
nlohmann::json fireHero(CommandContext& ctx) {
    Character& character = ctx.character();
    const std::int64_t heroId = ctx.integer(0);
    army::requireIdle(army::hero(character, heroId));
    // The default hero is refused with the same code as the last one, since DefHeroId would
    // otherwise name a hero no longer in the roster.
    if (character.heroes.size() <= 1 || character.user.value("DefHeroId", std::int64_t{0}) == heroId)
        throw CommandError{ecode::army::LastHero};
    auto& heroes = character.heroes;
    heroes.erase(std::remove_if(
                     heroes.begin(), heroes.end(),
                     [&](const nlohmann::json& hero) { return hero.value("Id", std::int64_t{0}) == heroId; }),
                 heroes.end());
    // HeroCnt repeats the roster's size and has to follow each change of it: the price of hiring a
    // visitor is worked out from HeroCnt.
    character.user["HeroCnt"] = heroes.size();
    return army::userAndHeroes(character);
}

// "Form": the nine cells' troop type ids joined with "|", hero id. The cells take their men from the stock. A
// hero at home or registered in the arena or the race war (which it fights from home) can be formed.
nlohmann::json form(CommandContext& ctx) {
    Character& character = ctx.character();
    nlohmann::json& hero = army::hero(character, ctx.integer(1));
    const int heroState = hero.value("State", army::kHeroIdle);
    if (heroState != army::kHeroInArena && heroState != army::kHeroInRaceWar) army::requireIdle(hero);
    const std::string text = ctx.text(0);
    std::vector<int> types;
    std::size_t start = 0;
    // With "<=" an empty text, or a "|" at the very end, still yields one empty cell, which is
    // refused below instead of being dropped.
    while (start <= text.size()) {
        // For the last cell find gives npos, which min turns into the text's end; start then moves
        // one past the end and the loop stops.
        const std::size_t end = std::min(text.find('|', start), text.size());
        const std::string_view cell(text.data() + start, end - start);
        int type = 0;
        // Digits only and at most four of them, so the sum below stays within 9999 and cannot
        // overflow an int.
        if (cell.empty() ||
            !std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            cell.size() > 4)
            throw CommandError{ecode::BadValue};
        for (const char c : cell) type = type * 10 + (c - '0');
        // Type 0 stands for an empty cell and is let through without a lookup.
        if (type != 0 && !army::popuValue(type)) throw CommandError{ecode::BadValue};
        types.push_back(type);
        start = end + 1;
    }
    if (types.size() != army::kFormationCells) throw CommandError{ecode::BadValue};
    nlohmann::json& cells = hero["MilFormed"];
    // Nothing of the hero is written until the whole text has passed. Each cell starts with no
    // men; manFormation then mans them.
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

// Works out a draft without changing anything, so that the quote and the draft itself share one
// calculation. With full cells of 100 men, cells of types A, B, A want 200 A and 100 B; a stock of
// 150 A and no B leaves 50 and 100 missing. Those 150 men cost 300 gold and 150 of each of the
// three materials.
Draft draftFor(const nlohmann::json& user, const nlohmann::json& hero) {
    const nlohmann::json& cells = hero["MilFormed"];
    std::vector<std::pair<int, std::int64_t>> wanted;  // type, men for full cells
    for (std::size_t cell = 0; cell < cells.size() && cell < army::kFormationCells; ++cell) {
        const int type = cells[cell].value("Id", 0);
        if (type == 0) continue;
        // A linear search in a vector keeps the types in the order they first stand in, which a
        // map sorted by id would lose.
        auto it =
            std::find_if(wanted.begin(), wanted.end(), [type](const auto& w) { return w.first == type; });
        if (it == wanted.end()) it = wanted.insert(wanted.end(), {type, 0});
        it->second += army::fullCell(hero, type);
    }
    Draft draft;
    std::int64_t men = 0;
    for (const auto& [type, need] : wanted) {
        // Clamped per type, so a surplus of one type never lowers the cost of another. A type with
        // nothing missing stays in the list with 0 men.
        const std::int64_t missing = std::max<std::int64_t>(0, need - army::stockOf(user, type));
        draft.added.emplace_back(type, missing);
        men += missing;
    }
    draft.cost = Cost{kDraftGoldPerMan * men, kDraftMaterialPerMan * men, kDraftMaterialPerMan * men,
                      kDraftMaterialPerMan * men, 0};
    return draft;
}

// The total is 0 both for a formation of empty cells and for one whose types are fully in stock;
// both callers answer that with NoArmy.
std::int64_t menOf(const Draft& draft) {
    std::int64_t men = 0;
    for (const auto& added : draft.added) men += added.second;
    return men;
}

// Quotes a draft and leaves the character unchanged. When there is nobody to draft, NoArmy goes
// into the reply next to the cost and the list, whereas "Draft" throws it.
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

// Works the draft out anew from the current stock and formation, so it does not depend on an
// earlier quote. The order matters: payment comes before the men, so a payment that throws adds
// none, and the formation is manned last, when the new men are already in the stock.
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

// Lists all troop types, the locked ones too, each with its own code: a type whose draft level is
// 5 is Locked at level 4 and Ok from level 5 on.
nlohmann::json draftable(CommandContext& ctx) {
    const int level = user(ctx).value("Lv", 1);
    nlohmann::json list = nlohmann::json::array();
    for (const int type : army::troopTypes())
        list.push_back(
            {{"mId", type}, {"ECode", level >= army::draftLevel(type) ? ecode::Ok : ecode::army::Locked}});
    return list;
}

}  // namespace

// The two commands registered with false only read the character; the five with true change it.
void registerHeroCommands(CommandTable& table) {
    table.add("SetDefHero", armyCommand(setDefHero, true));
    table.add("RenameHero", armyCommand(renameHero, true));
    table.add("FireHero", armyCommand(fireHero, true));
    table.add("Form", armyCommand(form, true));
    table.add("GetDraftable", armyCommand(draftable, false));
    table.add("GetResourceDraft", armyCommand(resourceDraft, false));
    table.add("Draft", armyCommand(draft, true));
}

}  // namespace standin
