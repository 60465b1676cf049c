#pragma once

namespace ui {

// A screen that a tutorial step operates once the step has opened it (the step function "fn" plus the action
// number: press its first recipe, show a category, select a tab).
class TutorialStepScreen {
  public:
    virtual ~TutorialStepScreen() = default;
    virtual void tutorialStep(int action) = 0;
};

}  // namespace ui
