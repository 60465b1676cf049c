#pragma once

#include <optional>

#include "libs/model/ResultModel.hpp"

namespace libs::service {

// The result panels' blessing and patrol results; sends nothing.
class ResultService {
  public:
    explicit ResultService(const libs::model::ModelContext& context);

    std::optional<platform::Row> getBlessResult(int id) const { return model_.getBlessResult(id); }
    // The t_SDPatrol row with `resultTxt`, its "PATROL_REWARD" text filled with the reward (an item reward,
    // `rwtype1` 8, named by its "ITEM" text, which also replaces `rwvalue1`).
    std::optional<platform::Row> getPatrolResult(int id) const;

  private:
    libs::model::ResultModel model_;
    const libs::utils::MyText& text_;
};

}  // namespace libs::service
