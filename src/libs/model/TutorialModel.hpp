#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// The tutorial's steps.
class TutorialModel : public GameModel {
  public:
    using GameModel::GameModel;

    // The highest level a step id can name: the level's thousands stay below the race's hundred thousands.
    static constexpr int kMaxLevel = 99;
    // Given for parts no step id can hold; no step has it.
    static constexpr int kNoStep = -1;

    // The id of a step: race times 100000 plus level times 1000 plus line times 100 plus step; kNoStep when
    // the parts (taken from the server's user record) make a number no int holds.
    static constexpr int stepId(int raceId, int level, int line, int step) {
        const int64_t id = int64_t{raceId} * 100000 + int64_t{level} * 1000 + int64_t{line} * 100 + step;
        return id >= 0 && id <= std::numeric_limits<int>::max() ? static_cast<int>(id) : kNoStep;
    }

    // The t_SDTutorial row of a step with its "TUTORIAL" text (every column of both); nothing when there is
    // no such step.
    std::optional<platform::Row> getTutorial(int stepId) const;
};

}  // namespace libs::model
