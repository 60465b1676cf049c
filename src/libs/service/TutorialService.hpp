/*
 * Forwards a step lookup to a tutorial model of its own and returns the model's optional
 * unchanged, so callers must handle an empty one.
 */
#pragma once

#include <optional>

#include "libs/model/TutorialModel.hpp"

namespace libs::service {

// The tutorial's steps; sends nothing.
class TutorialService {
  public:
    explicit TutorialService(const libs::model::ModelContext& context) : model_(context) {}

    std::optional<platform::Row> getTutorial(int stepId) const { return model_.getTutorial(stepId); }

  private:
    libs::model::TutorialModel model_;
};

}  // namespace libs::service
