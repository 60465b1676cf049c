#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Group.hpp"
#include "ui/control/ControlContext.hpp"
#include "ui/control/MyButton.hpp"

namespace libs::utils {
class MyImage;
}

namespace ui::control {

class Tooltip;

// What the battle result panel shows; missing values take these defaults.
struct BattleResultRecord {
    std::string name = "null";
    int faceId = 1203;
    int64_t exp = 0;
    int64_t point = 0;
    int64_t gold = 0, lumber = 0, stone = 0, ingot = 0;
    int item = 0;
    bool isWin = false;
    bool isDraw = false;
};

// The battle result panel: the win, loss or draw headline with its sound, the hero, the experience and points
// gained, the four resource gains and the item won, a replay and a confirm button. It reports the two buttons
// ("replay" on every tap, "okay" once) and never removes itself; while it is up nothing under it is reached.
class ResultBattle : public platform::Group {
  public:
    static constexpr double kWidth = 520, kHeight = 542;
    static constexpr double kBelowMiddle = 15;
    static constexpr double kHeadlineAbove = 40;
    static constexpr double kFaceTop = 80, kNameTop = 280, kGainsTop = 320, kSlotsTop = 360,
                            kButtonsTop = 457;
    static constexpr double kSlotWidth = 88, kSlotHeight = 100, kSlotStep = 92;
    static constexpr double kButtonGap = 20;
    static constexpr int64_t kFadeMs = 200;
    static constexpr double kTooltipRight = 190, kTooltipUp = 90;

    struct Wiring {
        const ControlContext& controls;
        const libs::utils::MyImage& images;
        Tooltip* tooltip = nullptr;  // the item tooltip, none to leave the item untappable
        // The static record of an item for the tooltip.
        std::function<std::optional<nlohmann::json>(int itemId)> itemRecord;
        // Releases the dialog queue (before "okay", unless the battle was an expansion battle or has no
        // kind).
        std::function<void()> releaseDialogs;
        std::optional<int> battleType;
    };

    static std::shared_ptr<ResultBattle> create(Wiring wiring, const BattleResultRecord& record);

    void onReplay(std::function<void()> listener) { onReplay_ = std::move(listener); }
    void onOkay(std::function<void()> listener) { onOkay_ = std::move(listener); }

    MyButton& replayButton() const { return *replay_; }
    MyButton& okay() const { return *okay_; }
    // The headline shown: "win", "lose" or "draw".
    const std::string& headline() const { return headline_; }
    platform::DisplayObject* itemImage() const { return itemImage_.get(); }
    platform::Group& panel() const { return *panel_; }

  private:
    explicit ResultBattle(Wiring wiring) : w_(std::move(wiring)) {}
    void build(const BattleResultRecord& record);
    void buildGains(const BattleResultRecord& record);
    void tapItem(int itemId);
    void confirm();

    Wiring w_;
    std::shared_ptr<platform::Group> panel_;
    std::shared_ptr<MyButton> replay_, okay_;
    std::shared_ptr<platform::DisplayObject> itemImage_;
    std::string headline_;
    std::function<void()> onReplay_, onOkay_;
};

}  // namespace ui::control
