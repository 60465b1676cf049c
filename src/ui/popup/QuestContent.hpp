#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/db/SqlTypes.hpp"

namespace libs::service {
class QuestService;
}
namespace libs::utils {
class MyText;
class MyValidator;
}  // namespace libs::utils

namespace ui::popup {

// One entry of the user record's quest progress with its `Completed` flag and its static quest row.
struct QuestEntry {
    nlohmann::json progress;  // {Id, Obj, V1, V2, V3}
    bool completed = false;
    platform::Row quest;
    int id() const;
    int qtype() const;
};

// The quest progress sorted by state, each list in the order of `QValues`: complete (claimable), open, and
// locked (cannot be pursued now, whatever `Completed` says). Entries without a quest row are only named.
struct SortedQuests {
    std::vector<QuestEntry> complete, open, locked;
    std::vector<int> missing;
};
SortedQuests sortQuests(const nlohmann::json& user, const libs::service::QuestService& quests,
                        const libs::utils::MyValidator& validator);

// What a quest pays: the resources as stored (0 when absent), and one extra reward: an item or gems.
struct QuestRewards {
    double gold = 0, stone = 0, iron = 0, lumber = 0, stamina = 0;
    std::optional<int> item;
    std::optional<double> gems;
};
QuestRewards questRewards(const platform::Row& quest);

// The "SQ_QUEST" mission text with "{0}" `Obj`, "{1}" `V1`, "{2}" `V2` (for a quest of type 30 the name of
// the NPC `V2`), "{3}" `V3`; a value the entry lacks leaves its placeholder.
std::string questMission(const libs::utils::MyText& text, const QuestEntry& entry);

// The picture of a quest type: "res/img/icon/quest/qi" + its tens + ".png".
std::string questTypeIcon(int qtype);

}  // namespace ui::popup
