// Quests: the claim of a completed quest, which pays the reward of its row, and the progress of the quests,
// brought up to date (and new quests given) after every command of a player.

#include <algorithm>
#include <string>

#include "standin/CommandTable.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/Inventory.hpp"
#include "standin/PlayerErrorCode.hpp"
#include "standin/PlayerState.hpp"
#include "standin/QuestGiving.hpp"
#include "standin/TownLevel.hpp"
#include "standin/TownRules.hpp"

namespace standin {
namespace {

namespace code = ecode::players;

constexpr int kItemReward = 8, kGemReward = 15;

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

// "CompleteQuest": the id of a quest that `QProgress` marks completed. Its row's reward is paid, the town
// earns the experience of a claimed quest, the quest leaves the list and is kept among the claimed quests,
// saved with the record.
nlohmann::json completeQuest(CommandContext& ctx, players::PlayerState& state) {
    const std::int64_t questId = ctx.integer(0);
    Character& self = ctx.character();
    state.player(ctx);
    const auto progress = quests::progressOf(self.user);
    const auto quest = ctx.world.data.quest(static_cast<int>(questId));
    if (!progress || !quest) throw CommandError{code::QuestNotComplete};
    for (std::size_t i = 0; i < progress->quests.size() && i < progress->completed.size(); ++i) {
        if (!progress->quests[i].is_object() || progress->quests[i].value("Id", std::int64_t{0}) != questId)
            continue;
        if (progress->completed[i] != true) throw CommandError{code::QuestNotComplete};
        payReward(self, *quest);
        players::gainTownExp(self.user, players::kQuestExp);
        progress->quests.erase(i);
        progress->completed.erase(i);
        nlohmann::json& claimed = self.user["ServerState"][quests::kClaimed];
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
        entry.handler = [original = entry.handler, name](CommandContext& ctx) {
            nlohmann::json reply = original(ctx);
            if (!reply.is_object() || reply.value("ECode", -1) != 0) return reply;
            Character* self = nullptr;
            try {
                self = &ctx.character();
            } catch (const CommandError&) {
                return reply;
            }
            if (!quests::advance(ctx, name, reply)) return reply;
            // Replies that carry the progress carry the new one.
            if (reply.contains("User") && reply["User"].is_object())
                reply["User"]["QProgress"] = self->user["QProgress"];
            if (reply.contains("QProgress")) reply["QProgress"] = self->user["QProgress"];
            return reply;
        };
        table.add(name, std::move(entry));
    }
}

}  // namespace standin
