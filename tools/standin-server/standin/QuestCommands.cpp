// Quests: the claim of a completed quest, which pays the reward of its row, and the progress of the building
// quests, brought up to date after every command of a player.

#include <algorithm>
#include <string>

#include "standin/CommandTable.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/Inventory.hpp"
#include "standin/PlayerErrorCode.hpp"
#include "standin/PlayerState.hpp"
#include "standin/TownRules.hpp"

namespace standin {
namespace {

namespace code = ecode::players;

constexpr int kItemReward = 8, kGemReward = 15;
constexpr const char* kClaimed = "QuestsClaimed";

struct Progress {
    nlohmann::json& quests;
    nlohmann::json& completed;
};

// The progress lists of the record; none when it has no well-formed quest progress.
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

bool isBuildingQuest(int qtype) {
    return qtype == 0 || qtype == 1 || qtype == 2;
}

std::int64_t highestLevel(const nlohmann::json& user, int buildingType) {
    std::int64_t level = 0;
    const auto buildings = user.find("Buildings");
    if (buildings == user.end() || !buildings->is_array()) return 0;
    for (const auto& building : *buildings)
        if (building.is_object() && building.value("Type", -1) == buildingType)
            level = std::max(level, building.value("MainLv", std::int64_t{0}));
    return level;
}

// A building quest (build or raise building v1 to level v0) shows the goal as `Obj` and the level reached
// as `V1`, and is complete once the level is reached; it stays complete. True when anything changed.
bool trackBuildingQuests(const StaticData& data, nlohmann::json& user) {
    const auto progress = progressOf(user);
    if (!progress) return false;
    bool changed = false;
    for (std::size_t i = 0; i < progress->quests.size() && i < progress->completed.size(); ++i) {
        nlohmann::json& entry = progress->quests[i];
        if (!entry.is_object()) continue;
        const auto row = data.quest(static_cast<int>(entry.value("Id", std::int64_t{0})));
        if (!row || !isBuildingQuest(row->qtype)) continue;
        const std::int64_t level = highestLevel(user, row->v1);
        const nlohmann::json before = entry;
        entry["Obj"] = row->v0;
        entry["V1"] = level;
        changed = changed || before != entry;
        if (level >= row->v0 && progress->completed[i] != true) {
            progress->completed[i] = true;
            changed = true;
        }
    }
    return changed;
}

void payReward(Character& self, const QuestRow& quest) {
    if (quest.extraType == kItemReward) army::Inventory(self).add(quest.extraId, 1);
    if (quest.extraType == kGemReward)
        self.user["Coin"] = self.user.value("Coin", std::int64_t{0}) + quest.extraId;
    using players::gain;
    gain(self.user, "Gold", quest.gold);
    gain(self.user, "Stone", quest.stone);
    gain(self.user, "Iron", quest.iron);
    gain(self.user, "Lumber", quest.lumber);
    gain(self.user, "Stamina", quest.stamina);
}

// "CompleteQuest": the id of a quest that `QProgress` marks completed. Its row's reward is paid, it leaves
// the list and is kept among the claimed quests, saved with the record.
nlohmann::json completeQuest(CommandContext& ctx, players::PlayerState& state) {
    const std::int64_t questId = ctx.integer(0);
    Character& self = ctx.character();
    state.player(ctx);
    const auto progress = progressOf(self.user);
    const auto quest = ctx.world.data.quest(static_cast<int>(questId));
    if (!progress || !quest) throw CommandError{code::QuestNotComplete};
    for (std::size_t i = 0; i < progress->quests.size() && i < progress->completed.size(); ++i) {
        if (!progress->quests[i].is_object() || progress->quests[i].value("Id", std::int64_t{0}) != questId)
            continue;
        if (progress->completed[i] != true) throw CommandError{code::QuestNotComplete};
        payReward(self, *quest);
        progress->quests.erase(i);
        progress->completed.erase(i);
        nlohmann::json& claimed = self.user["ServerState"][kClaimed];
        if (!claimed.is_array()) claimed = nlohmann::json::array();
        claimed.push_back(questId);
        return players::userReply(self);
    }
    throw CommandError{code::QuestNotComplete};
}

}  // namespace

namespace players {

void registerQuestCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state) {
    table.add("CompleteQuest", stateCommand(state, completeQuest));
}

}  // namespace players

void registerQuestProgress(CommandTable& table) {
    for (const std::string& name : table.names()) {
        CommandEntry entry = *table.find(name);
        if (entry.server != ServerKind::Game || !entry.needsLogin) continue;
        entry.handler = [original = entry.handler](CommandContext& ctx) {
            nlohmann::json reply = original(ctx);
            if (!reply.is_object() || reply.value("ECode", -1) != 0) return reply;
            Character* self = nullptr;
            try {
                self = &ctx.character();
            } catch (const CommandError&) {
                return reply;
            }
            if (trackBuildingQuests(ctx.world.data, self->user) && reply.contains("User") &&
                reply["User"].is_object())
                reply["User"]["QProgress"] = self->user["QProgress"];
            return reply;
        };
        table.add(name, std::move(entry));
    }
}

}  // namespace standin
