#pragma once

#include <optional>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// The tutorial's steps.
class TutorialModel : public GameModel {
  public:
    using GameModel::GameModel;

    // The id of a step: race times 100000 plus level times 1000 plus line times 100 plus step.
    static constexpr int stepId(int raceId, int level, int line, int step) {
        return raceId * 100000 + level * 1000 + line * 100 + step;
    }

    // The t_SDTutorial row of a step with its "TUTORIAL" text (every column of both); nothing when there is
    // no such step.
    std::optional<platform::Row> getTutorial(int stepId) const;
};

}  // namespace libs::model
