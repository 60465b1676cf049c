#pragma once

#include <optional>

#include "libs/model/QuestModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// Quests and their rewards.
class QuestService : public GameService {
  public:
    explicit QuestService(const libs::model::ModelContext& context) : model_(context) {}

    // Claims a quest's reward: reply or code; a success reply carries `User`.
    void completeQuest(int questId, ServiceCallback callback);

    std::optional<platform::Row> getQuest(int questId) const { return model_.getQuest(questId); }
    std::optional<platform::Row> getCanDispatchLv() const { return model_.getCanDispatchLv(); }

  private:
    libs::model::QuestModel model_;
};

}  // namespace libs::service
