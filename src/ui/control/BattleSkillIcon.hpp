#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/time/Transitions.hpp"
#include "ui/control/ControlContext.hpp"

namespace libs::utils {
class MyImage;
}

namespace ui::control {

// A hero's battle skill on the battle screen: the skill's image darkened from the top by the charge still
// missing, and while the skill's effect lasts a blinking marker of its kind (attack, buff, debuff).
class BattleSkillIcon : public platform::Group {
  public:
    static constexpr double kImageX = 4, kImageY = 10, kImageSize = 80;
    static constexpr double kWidth = 88, kHeight = 100;
    static constexpr double kCoverAlpha = 0.6;
    static constexpr int64_t kGaugeMs = 1000, kBlinkMs = 1000;
    static constexpr double kBlinkAlpha = 0.3;
    static constexpr const char* kBackground = "res/image/ui/common/skill_bg.png";

    static std::shared_ptr<BattleSkillIcon> create(const ControlContext& context,
                                                   const libs::utils::MyImage& images, int skillId,
                                                   std::function<void(BattleSkillIcon&)> onTap);
    ~BattleSkillIcon() override;

    void useGage(int64_t charge, int64_t needed);
    void updateGage(int64_t charge);
    void setGage(int64_t charge);
    // Starts the marker of kind k (0 attack, 1 buff, 2 debuff) for `turns` turns.
    void effect(std::optional<int> kind, int turns);
    void nextTurn();

    int skillId() const { return skillId_; }
    int turn() const { return turn_; }
    bool active() const { return active_; }
    int64_t value() const { return value_; }
    int64_t maxValue() const { return maxValue_; }
    bool hasGauge() const { return gageImg_ != nullptr; }
    // The share of the image the cover darkens, 0 to 1.
    double coverShare() const { return gageImg_ ? gageImg_->yScale() : 0; }
    double coverAlpha() const { return gageImg_ ? gageImg_->alpha() : 0; }
    // The marker shown, if any (0 attack, 1 buff, 2 debuff).
    std::optional<int> markerShown() const;

  private:
    explicit BattleSkillIcon(const ControlContext& context) : context_(context) {}
    double missingShare(int64_t charge) const;
    void blink();
    void endMarker();

    const ControlContext& context_;
    int skillId_ = 0;
    int turn_ = 0;
    bool active_ = false;
    int64_t value_ = 0, maxValue_ = 0;
    std::shared_ptr<platform::Group> gageImg_;
    std::array<std::shared_ptr<platform::Image>, 3> eff_;
    std::shared_ptr<platform::Image> tarEff_;
    // The gauge's height, the cover's fade as a marker starts (it leads into the blink), the blink.
    platform::TransitionHandle gauge_, fade_, blink_;
};

}  // namespace ui::control
