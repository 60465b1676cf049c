/*
 * Moves a character's quests on after a command and hands out new ones. advance() gets the
 * record's lists from progressOf(), asks reached() for the new value of each held quest, marks
 * those whose goal is met, then lets giveNext() fill the free places. `QValues` and `Completed`
 * run in parallel: index i means the same quest in both, so code that adds or removes an entry
 * must do it in both. A Progress refers into the user record, so writes through it change the
 * record itself.
 */
#include "standin/QuestGiving.hpp"

#include <algorithm>

#include "standin/BattleSim.hpp"
#include "standin/RegionState.hpp"

namespace standin::quests {
namespace {

// Quest types by goal: build or raise a building (v1 to level v0), beat an NPC (v2, in region v1) v0 times,
// raise a research (v1 to level v0), and the commands done v0 times: recruiting, a formation with a troop in
// the rear column, gathering, arranging the warehouse.
constexpr int kBeatNpc = 30, kResearch = 40, kRecruit = 60, kRearGuard = 63, kGather = 70, kArrange = 140;
constexpr std::size_t kRearColumn = 6;  // the first formation cell of the rear column

bool isBuildingQuest(int qtype) {
    return qtype == 0 || qtype == 1 || qtype == 2;
}

// Null, text and fractions count as 0, so a malformed field reads as no progress instead of
// throwing.
std::int64_t number(const nlohmann::json& value) {
    return value.is_number_integer() ? value.get<std::int64_t>() : 0;
}

// Takes the highest of several buildings of the type, 0 when there is none. The default passed for
// `MainLv` is a JSON value, so a level of another type reaches number() and does not throw.
std::int64_t highestLevel(const nlohmann::json& user, int buildingType) {
    std::int64_t level = 0;
    const auto buildings = user.find("Buildings");
    if (buildings == user.end() || !buildings->is_array()) return 0;
    for (const auto& building : *buildings)
        if (building.is_object() && building.value("Type", -1) == buildingType)
            level = std::max(level, number(building.value("MainLv", nlohmann::json(0))));
    return level;
}

std::int64_t researchLevel(const nlohmann::json& user, int researchId) {
    const auto levels = user.find("ResearchLv");
    if (levels == user.end() || !levels->is_array() || researchId < 0 ||
        static_cast<std::size_t>(researchId) >= levels->size())
        return 0;
    return number((*levels)[static_cast<std::size_t>(researchId)]);
}

// Whether the command counts for a quest of a counted type.
bool counts(CommandContext& ctx, const std::string& name, const nlohmann::json& reply, const QuestRow& row) {
    switch (row.qtype) {
        case kRecruit:
            return name == "Draft";
        case kGather:
            return name == "Gather";
        case kArrange:
            return name == "ArrangeWarehouse";
        case kRearGuard: {
            if (name != "Form") return false;
            // The cells' troop types joined with "|": one of the rear column's is not empty.
            const std::string cells = ctx.text(0);
            // Each round steps past one separator, so after six rounds `start` is at the first
            // character of cell 6. In "0|0|0|0|0|0|5|0|0" that is index 12, where the 5 counts;
            // with fewer than six separators `start` ends as npos and the formation does not
            // count.
            std::size_t start = 0;
            for (std::size_t cell = 0; cell < kRearColumn && start != std::string::npos; ++cell) {
                start = cells.find('|', start);
                if (start != std::string::npos) ++start;
            }
            return start != std::string::npos && cells.find_first_not_of("0|", start) != std::string::npos;
        }
        case kBeatNpc: {
            if (name != "War" || reply["Data"].value("Result", 0) != battle::kResultWin) return false;
            // The NPC is derived again from the point and the region's last reset, so this must
            // run before anything resets that region.
            const int regionId = static_cast<int>(ctx.integer(1));
            const std::int64_t point = ctx.integer(2);
            return regionId == row.v1 &&
                   region::npcAt(ctx.world.data, regionId, static_cast<std::size_t>(point),
                                 region::resetAt(ctx.character(), regionId)) == row.v2;
        }
        default:
            return false;
    }
}

// The progress value `V1` of a quest after the command: the level reached, or the count so far.
std::optional<std::int64_t> reached(CommandContext& ctx, const std::string& name, const nlohmann::json& reply,
                                    const QuestRow& row, const nlohmann::json& entry) {
    const nlohmann::json& user = ctx.character().user;
    if (isBuildingQuest(row.qtype)) return highestLevel(user, row.v1);
    if (row.qtype == kResearch) return researchLevel(user, row.v1);
    // The level quests above are read afresh from the record after any command; counted ones move
    // only on a matching command, and nullopt leaves the entry as it is.
    const std::int64_t sofar = number(entry.value("V1", nlohmann::json(0)));
    if (counts(ctx, name, reply, row)) return sofar + 1;
    return std::nullopt;
}

nlohmann::json entryFor(int questId, const QuestRow& row) {
    return {
        {"Id", questId}, {"Obj", row.v0}, {"V1", 0}, {"V2", row.qtype == kBeatNpc ? row.v2 : 0}, {"V3", 0}};
}

// The highest quest id given so far: held or claimed.
int lastGiven(const nlohmann::json& user, const Progress& progress) {
    // Claimed ids matter as well as held ones: with no quest held, the held list alone would give
    // 0 and the quests would start over.
    std::int64_t last = 0;
    for (const auto& entry : progress.quests)
        if (entry.is_object()) last = std::max(last, number(entry.value("Id", nlohmann::json(0))));
    if (user.contains("ServerState") && user["ServerState"].is_object() &&
        user["ServerState"].contains(kClaimed) && user["ServerState"][kClaimed].is_array())
        for (const auto& id : user["ServerState"][kClaimed]) last = std::max(last, number(id));
    return static_cast<int>(last);
}

// Ids up to the highest one given are skipped for good, so a quest added to the table below it is
// not given. With 4 and 5 held and 1 to 3 claimed, `last` is 5, 6 is added, and the list is full
// at three.
bool giveNext(const StaticData& data, const nlohmann::json& user, Progress& progress) {
    bool changed = false;
    const int last = lastGiven(user, progress);
    for (const int id : data.questIds()) {
        if (progress.quests.size() >= kHeld) break;
        if (id <= last) continue;
        progress.quests.push_back(entryFor(id, *data.quest(id)));
        progress.completed.push_back(false);
        changed = true;
    }
    return changed;
}

}  // namespace

std::optional<Progress> progressOf(nlohmann::json& user) {
    if (!user.is_object()) return std::nullopt;
    const auto found = user.find("QProgress");
    if (found == user.end() || !found->is_object()) return std::nullopt;
    const auto quests = found->find("QValues");
    const auto completed = found->find("Completed");
    if (quests == found->end() || completed == found->end() || !quests->is_array() || !completed->is_array())
        return std::nullopt;
    return Progress{*quests, *completed};
}

nlohmann::json firstQuests(const StaticData& data) {
    nlohmann::json user = {
        {"QProgress", {{"Completed", nlohmann::json::array()}, {"QValues", nlohmann::json::array()}}}};
    auto progress = progressOf(user);
    giveNext(data, user, *progress);
    return user["QProgress"];
}

bool advance(CommandContext& ctx, const std::string& name, const nlohmann::json& reply) {
    nlohmann::json& user = ctx.character().user;
    auto progress = progressOf(user);
    if (!progress) return false;
    bool changed = false;
    for (std::size_t i = 0; i < progress->quests.size() && i < progress->completed.size(); ++i) {
        nlohmann::json& entry = progress->quests[i];
        if (!entry.is_object()) continue;
        const auto row = ctx.world.data.quest(static_cast<int>(number(entry.value("Id", nlohmann::json(0)))));
        if (!row) continue;
        const auto value = reached(ctx, name, reply, *row, entry);
        // A missing field compares as null and so gets written; `Obj` is renewed too when the
        // table's goal has changed.
        if (value && (entry.value("V1", nlohmann::json()) != *value ||
                      entry.value("Obj", nlohmann::json()) != row->v0)) {
            entry["Obj"] = row->v0;
            entry["V1"] = *value;
            changed = true;
        }
        // Checked even when the value did not move, and not set back to false here, so a level
        // that drops later keeps the quest complete.
        if (number(entry.value("V1", nlohmann::json(0))) >= row->v0 && progress->completed[i] != true) {
            progress->completed[i] = true;
            changed = true;
        }
    }
    // giveNext() stands first because `||` would skip it once `changed` is true.
    return giveNext(ctx.world.data, user, *progress) || changed;
}

}  // namespace standin::quests
