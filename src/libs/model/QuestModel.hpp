#pragma once

#include <optional>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// Quests and their rewards.
class QuestModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command completeQuest(int questId) { return {"CompleteQuest", {questId}}; }

    // The t_SDQuest row of a quest, every column.
    std::optional<platform::Row> getQuest(int questId) const;
    // {val} of "GR_DISPATCH": the user level from which heroes can be dispatched.
    std::optional<platform::Row> getCanDispatchLv() const;
};

}  // namespace libs::model
