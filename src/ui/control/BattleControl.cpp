/*
 * Builds the playback bar, slides it in and out at the bottom edge and passes button taps to
 * stored actions. The bar starts hidden just below the screen; showing it slides it up and, once
 * it has arrived, starts the countdown that hides it again. Looks and actions are stored by button
 * index, so the replay can change either at any time after creation.
 */
#include "ui/control/BattleControl.hpp"

namespace ui::control {

namespace {

struct ButtonPlace {
    BarButton button;
    MyButtonType skin;
    double x, y;
};

// Play and pause share one place, as do the two speeds, so the looks decide which of a pair is
// seen. Each BarButton needs an entry here, because setLooks() dereferences all slots.
constexpr std::array<ButtonPlace, kBarButtons> kPlaces{{{BarButton::Play, MyButtonType::PLAY, 38, 11},
                                                        {BarButton::Pause, MyButtonType::PAUSE, 38, 11},
                                                        {BarButton::Speed1, MyButtonType::SPEED1, 133, 11},
                                                        {BarButton::Speed2, MyButtonType::SPEED2, 133, 11},
                                                        {BarButton::Stop, MyButtonType::STOP, 228, 11}}};

}  // namespace

std::shared_ptr<BattleControl> BattleControl::create(const ControlContext& context) {
    std::shared_ptr<BattleControl> bar(new BattleControl(context));
    bar->build();
    return bar;
}

BattleControl::~BattleControl() {
    t_id.cancel();
    timer_id_.cancel();
}

void BattleControl::build() {
    insert(context_.images.newImage(kBackground, 0, 0, kWidth, kHeight));
    for (const ButtonPlace& place : kPlaces) {
        auto button = MyButton::create(context_, place.skin, "");
        button->setPosition(place.x, place.y);
        const auto index = static_cast<std::size_t>(place.button);
        button->addTapListener([this, index](const platform::TapEvent&) {
            const MyButton& tapped = *buttons_[index];
            // The action is looked up at tap time, so onTap() may set or replace it after the bar
            // is built. An unset action is skipped, and the tap still counts as handled.
            if (tapped.isVisible() && !tapped.getDisabled() && actions_[index]) actions_[index]();
            return true;
        });
        insert(button);
        buttons_[index] = button;
    }
    setPosition((context_.contentWidth() - kWidth) / 2, context_.contentHeight());
    setAlpha(0);
}

void BattleControl::show(bool shown) {
    // Stops a slide still under way, so that two transitions never pull the bar in opposite
    // directions.
    t_id.cancel();
    auto self = std::static_pointer_cast<BattleControl>(shared_from_this());
    std::weak_ptr<BattleControl> weak = self;
    if (!shown) {
        t_id = context_.loop.transitions().to(
            self, {.timeMs = kSlideMs, .alpha = 0.0, .y = context_.contentHeight()});
        return;
    }
    // The countdown starts on arrival, not at the call, so an untouched bar begins to leave about
    // 3200 ms after show(true). Cancelling the old timer first gives a bar shown again its full
    // time.
    t_id = context_.loop.transitions().to(
        self, {.timeMs = kSlideMs, .alpha = 1.0, .y = shownY(), .onComplete = [weak] {
                   auto bar = weak.lock();
                   if (!bar) return;
                   bar->timer_id_.cancel();
                   bar->timer_id_ = bar->context_.loop.timers().after(kAutoHideMs, [weak] {
                       if (auto hiding = weak.lock()) hiding->show(false);
                   });
               }});
}

void BattleControl::toggle() {
    // The bar's present position decides, even in mid-slide. With a height of 640 it rests at 528
    // when up and 640 when down, and the limit is 584: at or below that line on screen it comes
    // up, above it it goes down.
    show(y() >= context_.contentHeight() - kHeight / 2);
}

void BattleControl::setLooks(const BarLooks& looks) {
    for (std::size_t i = 0; i < kBarButtons; ++i) {
        buttons_[i]->setVisible(looks[i].shown);
        buttons_[i]->setDisable(!looks[i].enabled);
    }
}

void BattleControl::onTap(BarButton button, std::function<void()> action) {
    actions_[static_cast<std::size_t>(button)] = std::move(action);
}

}  // namespace ui::control
