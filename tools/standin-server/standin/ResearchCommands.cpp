// Research, specialization and training: the researchable topics, cost quotes, level-ups and the reset. A
// level is refused past the last level of the static rows, while one of its requirements (or all of its
// alternatives) is not met, and when the resources do not cover its cost.

#include <algorithm>

#include "standin/ArmyCommands.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/ArmyState.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/Inventory.hpp"

namespace standin {
namespace {

using army::Cost;

// Specialization nodes are the ids from 100, whose levels sit at entry id - 100 of ResearchLvT.
constexpr int kFirstSpecialization = 100;
constexpr int kTrainings = 4;  // ids 0 to 3
constexpr int kPalaceSite = 0;
constexpr int kResetScroll = 20501;

// Where a level is kept: a list of the user record and the entry in it.
struct LevelSlot {
    const char* list;
    std::size_t index;
};

int raceOf(const nlohmann::json& user) {
    const auto race = user.find("RaceId");
    return race != user.end() && race->is_number_integer() ? race->get<int>() : 0;
}

LevelSlot researchSlot(std::int64_t id) {
    if (id >= kFirstSpecialization)
        return {"ResearchLvT", static_cast<std::size_t>(id - kFirstSpecialization)};
    return {"ResearchLv", static_cast<std::size_t>(id)};
}

std::int64_t levelAt(const nlohmann::json& user, LevelSlot slot) {
    const auto list = user.find(slot.list);
    if (list == user.end() || !list->is_array() || slot.index >= list->size()) return 0;
    const nlohmann::json& level = (*list)[slot.index];
    return level.is_number() ? level.get<std::int64_t>() : 0;
}

// The level of the first site holding that building type; nothing when no site does.
std::optional<std::int64_t> buildingLevel(const nlohmann::json& user, int type) {
    const auto buildings = user.find("Buildings");
    if (buildings == user.end() || !buildings->is_array()) return std::nullopt;
    for (const auto& site : *buildings)
        if (site.is_object() && site.value("Type", -1) == type) return site.value("MainLv", std::int64_t{0});
    return std::nullopt;
}

bool met(Character& character, const Requirement& requirement) {
    const nlohmann::json& user = character.user;
    switch (requirement.type) {
        case 0:
            return buildingLevel(user, requirement.id).value_or(0) >= requirement.value;
        case 1:
            return requirement.id >= 0 && levelAt(user, researchSlot(requirement.id)) >= requirement.value;
        case 2:
            return army::Inventory(character).countOf(requirement.id) >= requirement.value;
        case 3: {
            const auto buildings = user.find("Buildings");
            const bool hasPalace = buildings != user.end() && buildings->is_array() && !buildings->empty() &&
                                   (*buildings)[kPalaceSite].is_object();
            return hasPalace &&
                   (*buildings)[kPalaceSite].value("MainLv", std::int64_t{0}) >= requirement.value;
        }
        default:
            return true;  // a kind no screen lists asks for nothing
    }
}

bool meets(Character& character, const LevelRule& rule) {
    const auto isMet = [&](const Requirement& r) { return met(character, r); };
    return std::all_of(rule.required.begin(), rule.required.end(), isMet) &&
           (rule.options.empty() || std::any_of(rule.options.begin(), rule.options.end(), isMet));
}

// What the next level costs: it grows with the level.
Cost nextLevelCost(std::int64_t level) {
    const std::int64_t next = level + 1;
    return Cost{100 * next, 50 * next, 50 * next, 50 * next, 5 * next};
}

// A level-up's kind: where its level is kept and its next level's rule.
struct Leveled {
    LevelSlot slot;
    std::optional<LevelRule> next;
};

using Lookup = Leveled (*)(CommandContext& ctx, Character& character, std::int64_t id);

Leveled research(CommandContext& ctx, Character& character, std::int64_t id) {
    const int race = raceOf(character.user);
    const auto ids = ctx.world.data.researchIds(race);
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) throw CommandError{ecode::BadValue};
    const LevelSlot slot = researchSlot(id);
    return {slot, ctx.world.data.researchLevel(race, static_cast<int>(id),
                                               static_cast<int>(levelAt(character.user, slot) + 1))};
}

Leveled training(CommandContext& ctx, Character& character, std::int64_t id) {
    if (id < 0 || id >= kTrainings) throw CommandError{ecode::BadValue};
    const LevelSlot slot{"TrainingLv", static_cast<std::size_t>(id)};
    return {slot, ctx.world.data.trainingLevel(static_cast<int>(id),
                                               static_cast<int>(levelAt(character.user, slot) + 1))};
}

// Why the next level is closed whatever the resources: past the last level, or a requirement not met.
int lock(Character& character, const Leveled& leveled) {
    if (!leveled.next) return ecode::army::MaxLevel;
    return meets(character, *leveled.next) ? ecode::Ok : ecode::army::Locked;
}

// 0 when the next level can be taken now, else why not.
int refusal(Character& character, const Leveled& leveled) {
    if (const int code = lock(character, leveled)) return code;
    return army::canPay(character.user, nextLevelCost(levelAt(character.user, leveled.slot)))
               ? ecode::Ok
               : ecode::army::NotEnoughResources;
}

// "GetResearchable": the flag "true" lists the specialization nodes, anything else the research topics; each
// locked while its next level is closed.
nlohmann::json researchable(CommandContext& ctx) {
    Character& character = ctx.character();
    const bool special = ctx.text(0) == "true";
    nlohmann::json list = nlohmann::json::array();
    for (const int id : ctx.world.data.researchIds(raceOf(character.user))) {
        if ((id >= kFirstSpecialization) != special) continue;
        list.push_back({{"RType", id}, {"ECode", lock(character, research(ctx, character, id))}});
    }
    return {{"ECode", ecode::Ok}, {"Researchable", list}};
}

// "ResetSpecial": one reset scroll clears every specialization level.
nlohmann::json resetSpecial(CommandContext& ctx) {
    Character& character = ctx.character();
    army::Inventory(character).takeItem(kResetScroll, 1);
    character.user["ResearchLvT"] = nlohmann::json::array();
    return army::userOnly(character);
}

// A level's cost quote, and its level-up.
Handler quoteOf(Lookup lookup) {
    return [lookup](CommandContext& ctx) {
        Character& character = ctx.character();
        const Leveled leveled = lookup(ctx, character, ctx.integer(0));
        return nlohmann::json{{"ECode", refusal(character, leveled)},
                              {"Res", army::costBlock(nextLevelCost(levelAt(character.user, leveled.slot)))}};
    };
}

Handler raiseOf(Lookup lookup) {
    return [lookup](CommandContext& ctx) {
        Character& character = ctx.character();
        const Leveled leveled = lookup(ctx, character, ctx.integer(0));
        if (const int code = refusal(character, leveled)) throw CommandError{code};
        const std::int64_t now = levelAt(character.user, leveled.slot);
        army::pay(character.user, nextLevelCost(now));
        army::listEntry(character.user, leveled.slot.list, leveled.slot.index) = now + 1;
        return army::userOnly(character);
    };
}

}  // namespace

void registerResearchCommands(CommandTable& table) {
    table.add("GetResearchable", armyCommand(researchable, false));
    table.add("GetResourceRsch", armyCommand(quoteOf(research), false));
    table.add("Research", armyCommand(raiseOf(research), true));
    table.add("ResetSpecial", armyCommand(resetSpecial, true));
    table.add("GetResourceTrain", armyCommand(quoteOf(training), false));
    table.add("Training", armyCommand(raiseOf(training), true));
}

}  // namespace standin
