/*
 * Turns the user record's quest progress and the static quest rows into data ready for display.
 * sortQuests joins the two and files every entry under one state; the other functions derive
 * rewards, mission text and icon from a row, an entry or a type, and keep no state.
 */
#include "ui/popup/QuestContent.hpp"

#include "cls/utils/JsonRead.hpp"
#include "libs/service/QuestService.hpp"
#include "libs/utils/MyText.hpp"
#include "libs/utils/MyValidator.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonInt32;
using nlohmann::json;

constexpr int kBeatNpc = 30;
constexpr int kItemReward = 8, kGemReward = 15;

// An absent value becomes JSON null, which questMission passes on so that the placeholder stays in
// the text.
json valueOf(const json& progress, const char* key) {
    return progress.is_object() && progress.contains(key) ? progress[key] : json();
}

}  // namespace

int QuestEntry::id() const {
    return jsonInt32(progress, "Id");
}

int QuestEntry::qtype() const {
    return jsonInt32(quest, "qtype");
}

SortedQuests sortQuests(const json& user, const libs::service::QuestService& quests,
                        const libs::utils::MyValidator& validator) {
    SortedQuests sorted;
    static const json kNone;
    const json* field = cls::utils::jsonField(user, "QProgress");
    const json& progress = field ? *field : kNone;
    const json& values = cls::utils::jsonArray(progress, "QValues");
    const json& flags = cls::utils::jsonArray(progress, "Completed");
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Flags are matched to entries by position. A `Completed` list shorter than `QValues`
        // leaves the remaining entries not completed, and only a JSON true counts.
        QuestEntry entry{values[i], i < flags.size() && flags[i] == true, {}};
        auto row = quests.getQuest(entry.id());
        if (!row) {
            sorted.missing.push_back(entry.id());
            continue;
        }
        entry.quest = std::move(*row);
        // The lock test comes first, so a completed quest that fails it is not offered as
        // claimable.
        if (!validator.checkQuest(entry.quest))
            sorted.locked.push_back(std::move(entry));
        else if (entry.completed)
            sorted.complete.push_back(std::move(entry));
        else
            sorted.open.push_back(std::move(entry));
    }
    return sorted;
}

QuestRewards questRewards(const platform::Row& quest) {
    using cls::utils::jsonNumber;
    QuestRewards rewards{.gold = jsonNumber(quest, "r0v0"),
                         .stone = jsonNumber(quest, "r0v1"),
                         .iron = jsonNumber(quest, "r0v2"),
                         .lumber = jsonNumber(quest, "r0v3"),
                         .stamina = jsonNumber(quest, "r1v0")};
    // The meaning of "r2v0" depends on this type: an item id for 8, a gem amount for 15. The
    // default of -1 matches neither, so a row without the field has no extra reward.
    const int extra = jsonInt32(quest, "rtype2", -1);
    if (extra == kItemReward) rewards.item = jsonInt32(quest, "r2v0");
    if (extra == kGemReward) rewards.gems = jsonNumber(quest, "r2v0");
    return rewards;
}

std::string questMission(const libs::utils::MyText& text, const QuestEntry& entry) {
    json target = valueOf(entry.progress, "V2");
    // A missing `V2` skips the name lookup and stays null.
    if (entry.qtype() == kBeatNpc && !target.is_null()) target = text.getName("NPC", target);
    return text.getDesc("SQ_QUEST", entry.id(),
                        {valueOf(entry.progress, "Obj"), valueOf(entry.progress, "V1"), target,
                         valueOf(entry.progress, "V3")});
}

std::string questTypeIcon(int qtype) {
    // The division drops the units: types 30 and 34 both give "qi3.png".
    return "res/img/icon/quest/qi" + std::to_string(qtype / 10) + ".png";
}

}  // namespace ui::popup
