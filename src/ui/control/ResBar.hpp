#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientHooks.hpp"
#include "cls/utils/MyLabel.hpp"
#include "libs/enum/TextSource.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/sprite/Sprite.hpp"
#include "platform/time/Transitions.hpp"
#include "ui/control/CommUIButton.hpp"
#include "ui/control/ControlContext.hpp"
#include "ui/control/MyGage.hpp"

namespace platform {
class SheetCache;
class SpriteFactory;
}  // namespace platform
namespace libs::utils {
class BaseFunction;
class MyLink;
}  // namespace libs::utils
namespace ui {
class MasterData;
}

namespace ui::control {

// The strip across the top of the HUD: stamina with its plus button, lumber, stone and iron gauges, gold,
// the gem button with the gem count, and the town's experience gauge with its level, highlighted at the
// level cap. Its parts are shortcuts to the screens that fill them.
class ResBar : public platform::Group {
  public:
    // One slot's value and maximum (0: none).
    struct Pair {
        double value = 0;
        double max = 0;
    };
    enum Slot { kStamina, kLumber, kStone, kIron, kGold, kCoin, kPoint, kSlotCount };
    using Pairs = std::array<std::optional<Pair>, kSlotCount>;

    static constexpr double kWidth = 960, kHeight = 80;
    static constexpr double kTapAlpha = 0.01;
    static constexpr double kExpWidth = 210, kExpHeight = 20;
    static constexpr int64_t kBlinkMs = 700;

    struct Context {
        const ControlContext& controls;
        const ui::MasterData& masterData;
        const libs::utils::BaseFunction& gates;
        const libs::enum_::TextSource& texts;
        platform::SheetCache& sheets;
        libs::utils::MyLink& myLink;
        nlohmann::json& selectedBuilding;  // `data` of the building selection
        const ClientHooks& hooks;          // the town's presence and selection, the dialog
        // Shows the context menu's main set.
        std::function<void()> showMainMenu;
    };

    // `init`: the bar with every part built.
    static std::shared_ptr<ResBar> init(Context context);
    // The images the bar is built with (its sparkle is a sheet's).
    static std::vector<std::string> pictures();

    // Refreshes the slots given, then the experience gauge, the level and the level-cap highlight from the
    // stored record.
    void update(const Pairs& pairs);
    // The seven pairs of a user record: stamina, lumber, stone and iron (rounded down) of their capacities,
    // gold (rounded down), gems and honour points without a maximum.
    static Pairs pairsOf(const nlohmann::json& user);

    // The shortcuts.
    void tapStamina();
    void tapResource(Slot slot);
    void tapGems();
    void tapExperience();

    const MyGage& gauge(Slot slot) const { return *gauges_[slot]; }
    // The label of the gold, gem or honour slot.
    const cls::utils::Label& label(Slot slot) const { return *amounts_[slot - kGold]; }
    const cls::utils::Label& levelLabel() const { return *level_; }
    const platform::Group& experience() const { return *exp_; }
    const platform::Image& experienceBar() const { return *expBar_; }
    const platform::Sprite* sparkle() const { return sparkle_.get(); }
    bool highlighted() const { return blink_.isActive(); }

  private:
    explicit ResBar(Context context) : c_(std::move(context)) {}
    void build();
    void buildGauges();
    void buildAmounts();
    void buildExperience();
    std::shared_ptr<platform::Shape> tapArea(double x, double y, double w, double h,
                                             std::function<void()> onTap);
    void updateExperience();
    void showLevelLimit(int64_t lvMax) const;
    void startHighlight();
    void endHighlight();
    void blinkTo(double alpha);

    Context c_;
    std::array<std::shared_ptr<MyGage>, kGold> gauges_;
    std::array<std::shared_ptr<cls::utils::Label>, kSlotCount - kGold> amounts_;
    std::shared_ptr<CommUIButton> plus_, gems_;
    std::shared_ptr<platform::Group> exp_;
    std::shared_ptr<platform::Image> expBar_;
    std::shared_ptr<cls::utils::Label> level_;
    std::shared_ptr<platform::SpriteFactory> sparkleSheet_;
    std::shared_ptr<platform::Sprite> sparkle_;
    platform::TransitionHandle blink_;
};

}  // namespace ui::control
