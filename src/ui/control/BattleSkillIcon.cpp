/*
 * Draws a battle skill's icon with a dark cover that shrinks as the charge grows, and a blinking
 * marker while an effect lasts. The gauge must be set up once before charges or effects show.
 * Starting an effect fades the cover out and then blinks the marker cycle by cycle until its turns
 * run out or the gauge is reset, after which the cover returns. While an effect is active,
 * animated charge updates are ignored.
 */
#include "ui/control/BattleSkillIcon.hpp"

#include <algorithm>

#include "libs/utils/MyImage.hpp"
#include "platform/display/Shapes.hpp"

namespace ui::control {

namespace {

// The position in this list is the kind number taken by effect() and returned by markerShown(), so
// the order must stay.
constexpr std::array<const char*, 3> kMarkers{"res/image/ui/common/battle_attack.png",
                                              "res/image/ui/common/battle_buff.png",
                                              "res/image/ui/common/battle_debuff.png"};

}  // namespace

std::shared_ptr<BattleSkillIcon> BattleSkillIcon::create(const ControlContext& context,
                                                         const libs::utils::MyImage& images, int skillId,
                                                         std::function<void(BattleSkillIcon&)> onTap) {
    std::shared_ptr<BattleSkillIcon> icon(new BattleSkillIcon(context));
    icon->skillId_ = skillId;
    icon->insert(context.images.newImage(kBackground, 0, 0, kWidth, kHeight));
    // An id of 0 or less makes an empty slot: background only, without a tap listener, and
    // useGage() ignores it too.
    if (skillId > 0) {
        auto picture = images.getSkill(skillId);
        picture->setPosition(kImageX, kImageY);
        picture->setSize(kImageSize, kImageSize);
        icon->insert(picture);
        std::weak_ptr<BattleSkillIcon> weak = icon;
        icon->addTapListener([weak, onTap = std::move(onTap)](const platform::TapEvent&) {
            if (auto self = weak.lock(); self && onTap) onTap(*self);
            return true;
        });
    }
    return icon;
}

BattleSkillIcon::~BattleSkillIcon() {
    gauge_.cancel();
    fade_.cancel();
    blink_.cancel();
}

double BattleSkillIcon::missingShare(int64_t charge) const {
    // A need of 0 or less counts as fully charged, which also avoids dividing by zero and keeps
    // the clamp's bounds in order.
    if (maxValue_ <= 0) return 0;
    // The covered part of the picture: a charge of 30 out of 100 gives 0.7, and a charge of 150 is
    // clamped and gives 0.
    return 1.0 -
           static_cast<double>(std::clamp<int64_t>(charge, 0, maxValue_)) / static_cast<double>(maxValue_);
}

void BattleSkillIcon::useGage(int64_t charge, int64_t needed) {
    // Only the first call builds the gauge; later ones change neither the charge nor the need.
    if (skillId_ <= 0 || gageImg_) return;
    maxValue_ = needed;
    value_ = std::min(charge, needed);
    // The cover starts at its group's origin, so scaling the group vertically keeps the edge at
    // kImageY in place and moves the other one.
    gageImg_ = platform::Group::create();
    auto cover = platform::Shape::rect(0, 0, kImageSize, kImageSize);
    cover->setFillColor(platform::Color{0, 0, 0, 1});
    gageImg_->insert(cover);
    gageImg_->setPosition(kImageX, kImageY);
    gageImg_->setAlpha(kCoverAlpha);
    gageImg_->setYScale(missingShare(value_));
    insert(gageImg_);
    // The markers are inserted after the cover so that they are drawn above it, and they stay
    // hidden until effect() picks one.
    for (std::size_t kind = 0; kind < eff_.size(); ++kind) {
        eff_[kind] = context_.images.newImage(kMarkers[kind], kImageX, kImageY, kImageSize, kImageSize);
        eff_[kind]->setVisible(false);
        insert(eff_[kind]);
    }
}

void BattleSkillIcon::updateGage(int64_t charge) {
    // Charges reported during an effect are dropped, not stored, so the cover keeps its scale
    // until a later call.
    if (active_ || !gageImg_) return;
    value_ = std::min(charge, maxValue_);
    gauge_.cancel();
    gageImg_->setAlpha(kCoverAlpha);
    const double share = missingShare(value_);
    std::weak_ptr<platform::Group> weak = gageImg_;
    gauge_ = context_.loop.transitions().to(
        gageImg_, {.timeMs = kGaugeMs, .yScale = share, .onComplete = [weak, share] {
                       // Sets the exact share at the end, so no rounding from the animation
                       // remains.
                       if (auto cover = weak.lock()) cover->setYScale(share);
                   }});
}

void BattleSkillIcon::setGage(int64_t charge) {
    // Clearing the flag also ends a running effect: the next blink() sees it, hides the marker and
    // brings the cover back.
    active_ = false;
    value_ = charge;
    if (!gageImg_) return;
    gauge_.cancel();
    gageImg_->setYScale(missingShare(charge));
}

// Calls without a kind, with an unknown kind or before useGage() do nothing. A marker already
// showing is left alone, and its remaining turns are not renewed; a different kind replaces it.
void BattleSkillIcon::effect(std::optional<int> kind, int turns) {
    if (!kind || *kind < 0 || *kind >= static_cast<int>(eff_.size()) || !gageImg_) return;
    const auto& marker = eff_[static_cast<std::size_t>(*kind)];
    if (marker->isVisible()) return;
    if (tarEff_) tarEff_->setVisible(false);
    tarEff_ = marker;
    marker->setAlpha(1);
    marker->setVisible(true);
    turn_ = turns;
    active_ = true;
    // Stops a charge slide in progress, so the cover fades at the scale it has reached.
    gauge_.cancel();
    std::weak_ptr<BattleSkillIcon> weak = std::static_pointer_cast<BattleSkillIcon>(shared_from_this());
    fade_ = context_.loop.transitions().to(gageImg_, {.timeMs = kGaugeMs, .alpha = 0.0, .onComplete = [weak] {
                                                          if (auto self = weak.lock()) self->blink();
                                                      }});
}

void BattleSkillIcon::blink() {
    // Checked only between cycles, so a marker finishes its dim and brighten before it ends. After
    // effect() with 2 turns, two nextTurn() calls bring turn_ to 0 and the next check ends the
    // marker. With 0 turns it shows only while the cover fades.
    if (turn_ < 1 || !active_ || !tarEff_) {
        endMarker();
        return;
    }
    std::weak_ptr<BattleSkillIcon> weak = std::static_pointer_cast<BattleSkillIcon>(shared_from_this());
    blink_ = context_.loop.transitions().to(
        tarEff_, {.timeMs = kBlinkMs, .alpha = kBlinkAlpha, .onComplete = [weak] {
                      auto self = weak.lock();
                      // The marker may have been ended during the first half of the cycle, so it
                      // is tested again before brightening.
                      if (!self || !self->tarEff_) return;
                      self->blink_ = self->context_.loop.transitions().to(
                          self->tarEff_, {.timeMs = kBlinkMs, .alpha = 1.0, .onComplete = [weak] {
                                              if (auto again = weak.lock()) again->blink();
                                          }});
                  }});
}

void BattleSkillIcon::endMarker() {
    if (tarEff_) tarEff_->setVisible(false);
    tarEff_.reset();
    // Lets updateGage() work again; the cover's opacity comes back here, its scale is not touched.
    active_ = false;
    if (gageImg_) gageImg_->setAlpha(kCoverAlpha);
}

void BattleSkillIcon::nextTurn() {
    // Only counts down, never below 0; the marker itself is taken away by blink().
    if (turn_ > 0) --turn_;
}

std::optional<int> BattleSkillIcon::markerShown() const {
    for (std::size_t kind = 0; kind < eff_.size(); ++kind)
        if (eff_[kind] && eff_[kind]->isVisible()) return static_cast<int>(kind);
    return std::nullopt;
}

}  // namespace ui::control
