/*
 * Runs the gem payment from confirmation to action, and builds two plus buttons that lead to
 * refills. A confirmed entry goes to execute, which either opens the shortage dialog or lowers the
 * stored and shown gem count and then calls the caller's action. The plus buttons skip this
 * payment and hand their onDone callback to myLink. Dialog and tap callbacks hold a plain this
 * pointer, so the UseMagicGem object must outlive them.
 */
#include "ui/control/UseMagicGem.hpp"

#include <optional>

#include "cls/utils/JsonRead.hpp"
#include "libs/enum/CoinAct.hpp"
#include "libs/utils/myLink.hpp"
#include "platform/display/Shapes.hpp"
#include "ui/MasterData.hpp"

namespace ui::control {

namespace {

// Alpha transitions of 700 ms alternately to 0.6 and back to 1, `left` more of them (none: without end); each
// next one starts only while the object is on screen.
void blinkAlpha(platform::Transitions& transitions, const std::shared_ptr<platform::DisplayObject>& object,
                std::optional<int> left, bool down = true) {
    // With left at 8 the steps run 0.6, 1, 0.6 and so on; the eighth ends at 1, so an even count
    // leaves the object opaque.
    if (left && *left <= 0) return;
    // The pending callback holds only a weak reference, so it does not itself keep the object
    // alive between steps.
    std::weak_ptr<platform::DisplayObject> weak = object;
    transitions.to(object, {.timeMs = UseMagicGem::kBlinkMs,
                            .alpha = down ? UseMagicGem::kBlinkLow : 1.0,
                            .onComplete = [&transitions, weak, left, down] {
                                auto self = weak.lock();
                                if (!self || self->isRemoved()) return;
                                blinkAlpha(transitions, self,
                                           left ? std::optional<int>(*left - 1) : std::nullopt, !down);
                            }});
}

}  // namespace

int orderKindId(OrderKind kind) {
    namespace CoinAct = libs::enum_::CoinAct;
    switch (kind) {
        case OrderKind::Gathering:
            return CoinAct::Gather1;
        case OrderKind::Patrol:
            return CoinAct::Patrol1;
        case OrderKind::Military:
            return CoinAct::War1;
    }
    // Reached only by a value outside the three enumerators, which is then treated as Gathering.
    return CoinAct::Gather1;
}

std::shared_ptr<ProclamationButton> ProclamationButton::create(const ControlContext& context, OrderKind kind,
                                                               std::function<void()> onTap) {
    auto button = std::shared_ptr<ProclamationButton>(new ProclamationButton(context));
    button->build(MyButtonType::PLUS_GREEN, "", CaptionAlign::Center);
    button->kind_ = kind;
    button->onTap_ = std::move(onTap);
    // update calls shared_from_this, which needs an owning shared_ptr, so it runs here and not in
    // the constructor.
    button->update();
    return button;
}

void ProclamationButton::update() {
    // A tap_ of 0 means no listener has been added yet. Removing the old one first keeps repeated
    // updates from running onTap_ several times per tap.
    if (tap_) removeListener(tap_);
    // The button stores this listener, so a strong reference in it would be a cycle that keeps the
    // button alive forever.
    std::weak_ptr<ProclamationButton> weak = std::static_pointer_cast<ProclamationButton>(shared_from_this());
    tap_ = addTapListener([weak](const platform::TapEvent&) {
        if (auto self = weak.lock(); self && self->onTap_) self->onTap_();
        return true;
    });
    setDisable(false);
}

std::shared_ptr<AlertDialog> UseMagicGem::create(libs::enum_::MagicGemType::Key entry,
                                                 std::function<void()> action) {
    // The table is initialised before the entry's record is read for the dialog text.
    c_.gems.init();
    const auto& record = c_.gems[entry];
    return c_.alert.create(c_.alert.label(record.str, kTextSize, kWrap),
                           {c_.alert.controls().text.getName("UI", "BUTTON_EXECUTION"),
                            c_.alert.controls().text.getName("UI", "BUTTON_CANCEL")},
                           [this, entry, action = std::move(action)](int index) {
                               // Index 1 is the first caption, the execution button; any other
                               // index closes the matter without touching the gems.
                               if (index == 1) execute(entry, action);
                           });
}

void UseMagicGem::execute(libs::enum_::MagicGemType::Key entry, const std::function<void()>& action) {
    // The count is read when the player executes, so a user record stored while the confirmation stood is
    // the one the price comes off.
    nlohmann::json& user = c_.masterData.User;
    const int64_t held = cls::utils::jsonInt(user, "Coin");
    const int cost = c_.gems[entry].cost;
    // A cost equal to the count still passes: 30 held and 30 to pay leaves 0.
    if (cost > held) {
        shortage();
        return;
    }
    // The stored count drops before the action runs, so code called from the action already reads
    // the reduced value. With 120 held and a cost of 30, both the record and the display get 90.
    if (user.is_object()) user["Coin"] = held - cost;
    if (c_.showGems) c_.showGems(held - cost);
    if (action) action();
}

void UseMagicGem::shortage() {
    const auto& text = c_.alert.controls().text;
    c_.alert.create(c_.alert.label(text.getDesc("UI", "TEXT_MAGICGEM_ERROR"), kTextSize, kWrap),
                    {text.getName("UI", "TEXT_CHARGE"), text.getName("UI", "BUTTON_CANCEL")},
                    [this](int index) {
                        if (index != 1) return;
                        // The charge type is set before goCharge, so the purchase opens with the
                        // selection already made.
                        if (c_.setChargeType) c_.setChargeType(kChargeForOneself);
                        c_.myLink.goCharge({});
                    });
}

std::shared_ptr<MyButton> UseMagicGem::newStaminaBtn(platform::Point pos, std::function<void()> onDone) {
    const ControlContext& controls = c_.alert.controls();
    auto button = MyButton::create(controls, MyButtonType::PLUS_GREEN);
    // The nearly transparent rectangle reaches 20 beyond the button on every side, hence the added
    // 40 in width and height. It is a child of the button, so the scale of 0.5 below shrinks that
    // margin to 10.
    auto margin = platform::Shape::rect(-kTapMargin, -kTapMargin, button->buttonWidth() + 2 * kTapMargin,
                                        button->buttonHeight() + 2 * kTapMargin);
    margin->setFillColor({0, 0, 0, 1});
    margin->setAlpha(0.01);
    button->insert(0, margin);
    button->addTapListener([this, onDone = std::move(onDone)](const platform::TapEvent&) {
        c_.myLink.goStaminaCharge(onDone);
        return true;
    });
    button->setPosition(pos.x + kStaminaOffsetX, pos.y + kStaminaOffsetY);
    button->setScale(kStaminaScale, kStaminaScale);
    // Eight steps of 700 ms blink for 5.6 seconds, then the button rests at full alpha.
    blinkAlpha(controls.loop.transitions(), button, kStaminaBlinks);
    return button;
}

std::shared_ptr<ProclamationButton> UseMagicGem::newProclamationBtn(platform::Point pos, OrderKind type,
                                                                    std::function<void()> onDone) {
    const ControlContext& controls = c_.alert.controls();
    // The kind is captured here and translated by orderKindId at each tap; onDone is passed along
    // as a copy, so the button can be tapped repeatedly.
    auto button = ProclamationButton::create(controls, type, [this, type, onDone = std::move(onDone)] {
        c_.myLink.goProclamationCharge(orderKindId(type), onDone);
    });
    button->setPosition(pos.x, pos.y);
    const double scale = type == OrderKind::Military ? kMilitaryScale : kOrderScale;
    button->setScale(scale, scale);
    // Without a count the blinking goes on until the button is removed or destroyed.
    blinkAlpha(controls.loop.transitions(), button, std::nullopt);
    return button;
}

}  // namespace ui::control
