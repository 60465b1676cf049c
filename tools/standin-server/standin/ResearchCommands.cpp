// Research, specialization and training: the researchable topics, cost quotes, level-ups and the reset.

#include "standin/ArmyCommands.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/ArmyState.hpp"
#include "standin/ErrorCode.hpp"

namespace standin {
namespace {

using army::Cost;

// Research ids of the shipped research topics; specialization nodes are the ids from 100, whose levels sit
// at entry id - 100 of ResearchLvT.
constexpr int kResearchTopics[] = {1, 2, 3, 4, 5, 12};
constexpr int kSpecializationNodes[] = {100, 101, 102, 103, 104};
constexpr int kFirstSpecialization = 100;
constexpr int kTrainings = 4;  // ids 0 to 3
constexpr int kMaxLevel = 3;

bool isKnown(std::int64_t id) {
    for (const int topic : kResearchTopics)
        if (topic == id) return true;
    for (const int node : kSpecializationNodes)
        if (node == id) return true;
    return false;
}

// Where a level is kept: a list of the user record and the entry in it.
struct LevelSlot {
    const char* list;
    std::size_t index;
};

LevelSlot researchSlot(std::int64_t id) {
    if (!isKnown(id)) throw CommandError{ecode::BadValue};
    if (id >= kFirstSpecialization)
        return {"ResearchLvT", static_cast<std::size_t>(id - kFirstSpecialization)};
    return {"ResearchLv", static_cast<std::size_t>(id)};
}

LevelSlot trainingSlot(std::int64_t id) {
    if (id < 0 || id >= kTrainings) throw CommandError{ecode::BadValue};
    return {"TrainingLv", static_cast<std::size_t>(id)};
}

std::int64_t levelAt(const nlohmann::json& user, LevelSlot slot) {
    const auto list = user.find(slot.list);
    if (list == user.end() || !list->is_array() || slot.index >= list->size()) return 0;
    const nlohmann::json& level = (*list)[slot.index];
    return level.is_number() ? level.get<std::int64_t>() : 0;
}

// What the next level costs: it grows with the level.
Cost nextLevelCost(std::int64_t level) {
    const std::int64_t next = level + 1;
    return Cost{100 * next, 50 * next, 50 * next, 50 * next, 5 * next};
}

// 0 when the next level can be bought now, else why not.
int refusal(const nlohmann::json& user, std::int64_t level) {
    if (level >= kMaxLevel) return ecode::army::MaxLevel;
    return army::canPay(user, nextLevelCost(level)) ? ecode::Ok : ecode::army::NotEnoughResources;
}

nlohmann::json quote(const nlohmann::json& user, std::int64_t level) {
    return {{"ECode", refusal(user, level)}, {"Res", army::costBlock(nextLevelCost(level))}};
}

nlohmann::json raise(Character& character, LevelSlot slot) {
    const std::int64_t now = levelAt(character.user, slot);
    if (const int code = refusal(character.user, now)) throw CommandError{code};
    army::pay(character.user, nextLevelCost(now));
    army::listEntry(character.user, slot.list, slot.index) = now + 1;
    return army::userOnly(character);
}

// "GetResearchable": the flag "true" lists the specialization nodes, anything else the research topics.
nlohmann::json researchable(CommandContext& ctx) {
    Character& character = ctx.character();
    const bool special = ctx.text(0) == "true";
    nlohmann::json list = nlohmann::json::array();
    const auto add = [&](int id) {
        const std::int64_t level = levelAt(character.user, researchSlot(id));
        list.push_back({{"RType", id}, {"ECode", level >= kMaxLevel ? ecode::army::MaxLevel : ecode::Ok}});
    };
    if (special)
        for (const int node : kSpecializationNodes) add(node);
    else
        for (const int topic : kResearchTopics) add(topic);
    return {{"ECode", ecode::Ok}, {"Researchable", list}};
}

nlohmann::json resetSpecial(CommandContext& ctx) {
    Character& character = ctx.character();
    character.user["ResearchLvT"] = nlohmann::json::array();
    return army::userOnly(character);
}

// A level's cost quote, and its level-up.
Handler quoteOf(LevelSlot (*slotOf)(std::int64_t)) {
    return [slotOf](CommandContext& ctx) {
        const Character& character = ctx.character();
        return quote(character.user, levelAt(character.user, slotOf(ctx.integer(0))));
    };
}

Handler raiseOf(LevelSlot (*slotOf)(std::int64_t)) {
    return [slotOf](CommandContext& ctx) { return raise(ctx.character(), slotOf(ctx.integer(0))); };
}

}  // namespace

void registerResearchCommands(CommandTable& table) {
    table.add("GetResearchable", armyCommand(researchable, false));
    table.add("GetResourceRsch", armyCommand(quoteOf(researchSlot), false));
    table.add("Research", armyCommand(raiseOf(researchSlot), true));
    table.add("ResetSpecial", armyCommand(resetSpecial, true));
    table.add("GetResourceTrain", armyCommand(quoteOf(trainingSlot), false));
    table.add("Training", armyCommand(raiseOf(trainingSlot), true));
}

}  // namespace standin
