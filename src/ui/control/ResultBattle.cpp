/*
 * Builds a modal result panel from one record and fades it in. create runs build, which lays a
 * full-screen catcher, then the panel with headline, hero, gains and buttons, and starts the fade
 * last. Later activity comes from taps: the item opens a tooltip, replay calls its listener, and
 * confirm passes through a one-time guard before the okay listener. Listeners can be set after
 * create, since they are looked up at the moment of the tap.
 */
#include "ui/control/ResultBattle.hpp"

#include <array>

#include "libs/enum/BattleType.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/utils/MyImage.hpp"
#include "platform/display/Shapes.hpp"
#include "ui/control/MyEffect.hpp"
#include "ui/control/Tooltip.hpp"

namespace ui::control {

namespace {

namespace EffectType = libs::enum_::EffectType;

constexpr cls::utils::Rgb kTitleColor{255, 245, 104};

// The name is what headline() reports; the size is kept per picture because the three differ and
// each is centred by its own width.
struct Headline {
    const char* name;
    const char* path;
    double width, height;
};

constexpr Headline kWin{"win", "res/image/ui/common/battle_result_win.png", 432, 332};
constexpr Headline kLose{"lose", "res/image/ui/common/battle_result_lose.png", 251, 314};
constexpr Headline kDraw{"draw", "res/image/ui/common/battle_result_draw.png", 273, 317};

}  // namespace

// build needs shared_from_this for the fade, so the object must be owned by a shared_ptr first.
std::shared_ptr<ResultBattle> ResultBattle::create(Wiring wiring, const BattleResultRecord& record) {
    std::shared_ptr<ResultBattle> result(new ResultBattle(std::move(wiring)));
    result->build(record);
    return result;
}

void ResultBattle::build(const BattleResultRecord& record) {
    const ControlContext& c = w_.controls;
    const double screenWidth = c.contentWidth(), screenHeight = c.contentHeight();
    // Starts nearly transparent; the transition at the end of build brings the whole group to 1.
    setAlpha(0.01);
    // Everything under the panel stays out of reach while it is up.
    auto catcher = platform::Shape::rect(0, 0, screenWidth, screenHeight);
    catcher->setFillColor(platform::Color{0, 0, 0, 1});
    catcher->setAlpha(0.01);
    // Touches and taps arrive as separate events, so both need a listener that returns true.
    catcher->addTouchListener([](const platform::TouchEvent&) { return true; });
    catcher->addTapListener([](const platform::TapEvent&) { return true; });
    insert(catcher);

    panel_ = platform::Group::create();
    // Centred and then lowered by 15: on a 960 by 640 screen the panel sits at 220, 64.
    panel_->setPosition((screenWidth - kWidth) / 2, (screenHeight - kHeight) / 2 + kBelowMiddle);
    insert(panel_);
    panel_->insert(c.images.newImage("res/image/ui/common/battle_result_bg.png", 0, 0, kWidth, kHeight));

    // A draw is tested first, so a record with both flags set shows the draw headline.
    const Headline& headline = record.isDraw ? kDraw : record.isWin ? kWin : kLose;
    headline_ = headline.name;
    // The negative y lets the headline stick out 40 units above the panel. The win picture starts
    // at x (520 - 432) / 2 = 44.
    panel_->insert(c.images.newImage(headline.path, (kWidth - headline.width) / 2, -kHeadlineAbove,
                                     headline.width, headline.height));
    // There are two sounds for three outcomes: a draw plays the same one as a loss.
    c.effects.play(record.isWin && !record.isDraw ? EffectType::W_WIN : EffectType::W_LOSE);

    auto face = w_.images.getHero(record.faceId);
    face->setPosition((kWidth - face->width()) / 2, kFaceTop);
    panel_->insert(face);
    panel_->insert(c.labels.create({.text = record.name,
                                    .x = kWidth / 2,
                                    .y = kNameTop,
                                    .size = 25,
                                    .color = kTitleColor,
                                    .align = cls::utils::Align::Center}));
    // x is the centre of the text, so the two gains stand at a quarter and three quarters of the
    // width, 130 and 390.
    const auto gain = [&](const char* key, int64_t value, double x) {
        panel_->insert(c.labels.create({.text = c.text.getName("UI", key) + " : " + std::to_string(value),
                                        .x = x,
                                        .y = kGainsTop,
                                        .size = 25,
                                        .color = kTitleColor,
                                        .align = cls::utils::Align::Center}));
    };
    gain("TEXT_EXPERIENCE", record.exp, kWidth / 4);
    gain("TEXT_HONOR_POINT", record.point, kWidth * 3 / 4);
    buildGains(record);

    replay_ = MyButton::create(c, MyButtonType::GREEN_NORMAL, c.text.getName("UI", "TEXT_REPLAY"));
    okay_ = MyButton::create(c, MyButtonType::GREEN_NORMAL, c.text.getName("UI", "BUTTON_CONFIRM"));
    // Centres both buttons as one block from their real widths: at 150 each the left one starts at
    // (520 - 150 - 20 - 150) / 2 = 100 and the right one at 270.
    const double buttonsLeft = (kWidth - replay_->buttonWidth() - kButtonGap - okay_->buttonWidth()) / 2;
    replay_->setPosition(buttonsLeft, kButtonsTop);
    okay_->setPosition(buttonsLeft + replay_->buttonWidth() + kButtonGap, kButtonsTop);
    // Captures this rather than a shared pointer, which would close a cycle from the panel through
    // its button back to the panel.
    replay_->addTapListener([this](const platform::TapEvent&) {
        if (onReplay_) onReplay_();
        return true;
    });
    okay_->addTapListener([this](const platform::TapEvent&) {
        confirm();
        return true;
    });
    panel_->insert(replay_);
    panel_->insert(okay_);

    c.loop.transitions().to(std::static_pointer_cast<platform::DisplayObject>(shared_from_this()),
                            {.timeMs = kFadeMs, .alpha = 1.0});
}

void ResultBattle::buildGains(const BattleResultRecord& record) {
    const ControlContext& c = w_.controls;
    // Five slots in steps of 92 take 4 * 92 + 88 = 456 units, so the row starts at 32 and the last
    // slot at 400.
    const double rowLeft = (kWidth - (4 * kSlotStep + kSlotWidth)) / 2;
    const std::array<std::pair<const char*, int64_t>, 4> resources{
        {{"gold", record.gold}, {"lumber", record.lumber}, {"stone", record.stone}, {"ingot", record.ingot}}};
    // The first four slots hold resources and the fifth the item. Its frame is drawn even when the
    // item is 0 and the slot stays empty.
    for (std::size_t slot = 0; slot < 5; ++slot) {
        const double x = rowLeft + kSlotStep * static_cast<double>(slot);
        panel_->insert(
            c.images.newImage("res/image/ui/common/skill_bg.png", x, kSlotsTop, kSlotWidth, kSlotHeight));
        if (slot < resources.size()) {
            auto icon = w_.images.getResIcon(resources[slot].first);
            icon->setPosition(x + (kSlotWidth - icon->width()) / 2, kSlotsTop + 15);
            panel_->insert(icon);
            panel_->insert(c.labels.create({.text = std::to_string(resources[slot].second),
                                            .x = x + kSlotWidth / 2,
                                            .y = kSlotsTop + 62,
                                            .size = 20,
                                            .color = kTitleColor,
                                            .align = cls::utils::Align::Center}));
        } else if (record.item != 0) {
            itemImage_ = w_.images.getItem(record.item, 80, 80);
            itemImage_->setPosition(x + (kSlotWidth - 80) / 2, kSlotsTop + (kSlotHeight - 80) / 2);
            // Copied because the record is a reference that may be gone by the time of a tap.
            const int itemId = record.item;
            itemImage_->addTapListener([this, itemId](const platform::TapEvent&) {
                tapItem(itemId);
                return true;
            });
            panel_->insert(itemImage_);
        }
    }
}

// Without a tooltip, a lookup or a record for the item the tap does nothing, not even the sound.
// The amount is written into the copy the lookup returned, so its source stays as it was.
void ResultBattle::tapItem(int itemId) {
    if (!w_.tooltip || !w_.itemRecord) return;
    auto item = w_.itemRecord(itemId);
    if (!item) return;
    (*item)["amount"] = 1;
    if (auto tip = w_.tooltip->itemInfo(*item)) {
        insert(tip);  // over the panel and its catcher, and gone with the panel
        // Shifts the tooltip from the place itemInfo gave it, 190 to the right and 90 up.
        tip->setPosition(tip->x() + kTooltipRight, tip->y() - kTooltipUp);
        tip->toFront();
    }
    w_.controls.effects.play(EffectType::SCROLLVIEW_SEL);
}

void ResultBattle::confirm() {
    if (okay_->getDisabled()) return;
    // Disabled before the callbacks run, so a second tap stops at the check above and okay is
    // reported once. The dialog queue is released ahead of the listener, which may take the panel
    // down.
    okay_->setDisable(true);
    if (w_.battleType && *w_.battleType != libs::enum_::BattleType::EXPATION && w_.releaseDialogs)
        w_.releaseDialogs();
    if (onOkay_) onOkay_();
}

}  // namespace ui::control
