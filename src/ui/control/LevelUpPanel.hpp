#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cls/utils/MyLabel.hpp"
#include "ui/control/BasePopup.hpp"
#include "ui/control/CostLines.hpp"
#include "ui/control/MyButton.hpp"

class Client;

namespace ui::control {

// What the level-up dialogs show, top to bottom: a centred title, what the next level does, the quoted costs
// with the stamina refill, the requirements under their caption, and one action button at the bottom.
class LevelUpPanel {
  public:
    static constexpr double kInset = 24;
    static constexpr double kTitleTop = 14;
    static constexpr double kEffectTop = 64;
    static constexpr double kCostTop = 190;
    static constexpr double kConditionTop = 340;
    static constexpr double kButtonBottom = 20;

    struct Texts {
        std::string title, effect, condition, action;
    };

    // Builds into the frame; `onStamina` runs after a stamina purchase, `onAction` on a tap on the action
    // button.
    LevelUpPanel(Client& client, BasePopup& frame, const Texts& texts, std::function<void()> onStamina,
                 std::function<void()> onAction);

    platform::Ref<MyButton> action;
    platform::Ref<cls::utils::Label> title, effect, condition;
    std::unique_ptr<CostLines> costs;
};

}  // namespace ui::control
