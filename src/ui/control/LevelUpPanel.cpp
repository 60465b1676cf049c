/*
 * Fills a popup frame with the texts, cost lines and buttons of a level-up dialog, all in the
 * constructor and all placed relative to the frame's position. Parts the dialog may need later are
 * kept as members; the stamina button and the requirements caption are only inserted into the
 * frame. Taps leave through the two callbacks, and the panel itself decides nothing about the
 * level-up.
 */
#include "ui/control/LevelUpPanel.hpp"

#include "Client.hpp"
#include "libs/enum/MyColorCode.hpp"

namespace ui::control {

namespace {

using libs::enum_::MyColorCode::get;

// The costs in the order the dialogs list them; the quote's iron stands on the ingot line.
const std::vector<CostKey> kCostKeys{
    {"Stamina", "stamina"}, {"Lumber", "lumber"}, {"Iron", "ingot"}, {"Stone", "stone"}, {"Gold", "gold"}};

}  // namespace

LevelUpPanel::LevelUpPanel(Client& client, BasePopup& frame, const Texts& texts,
                           std::function<void()> onStamina, std::function<void()> onAction) {
    const auto& controls = client.controls;
    const auto& p = frame.getPos();
    title = frame.add(controls.labels.create({.text = texts.title,
                                              .x = p.x + p.w / 2.0,
                                              .y = p.y + kTitleTop,
                                              .size = cls::utils::H2,
                                              .align = cls::utils::Align::Center}));
    // The height is 190 - 64 - 24 = 102, which ends the text one inset above the cost lines.
    effect = frame.add(controls.labels.create({.text = texts.effect,
                                               .x = p.x + kInset,
                                               .y = p.y + kEffectTop,
                                               .size = cls::utils::H3,
                                               .color = get("Desc"),
                                               .width = p.w - 2 * kInset,
                                               .height = kCostTop - kEffectTop - kInset}));
    // The costs start at 190 and the caption below at 340, which leaves 150 units for the five
    // lines.
    costs = std::make_unique<CostLines>(controls, client.images, frame,
                                        platform::Point{p.x + kInset, p.y + kCostTop}, kCostKeys);
    frame.insert(client.magicGem.newStaminaBtn({p.x, p.y}, std::move(onStamina)));
    frame.insert(controls.labels.create({.text = client.text.getName("UI", "TEXT_NECESSARY_CONDITION"),
                                         .x = p.x + kInset,
                                         .y = p.y + kConditionTop,
                                         .size = cls::utils::H3}));
    condition = frame.add(controls.labels.create({.text = texts.condition,
                                                  .x = p.x + kInset,
                                                  .y = p.y + kConditionTop + CostLines::kLineHeight / 1.5,
                                                  .size = cls::utils::H3,
                                                  .color = get("default"),
                                                  .width = p.w - 2 * kInset,
                                                  .height = 0}));
    // The button is created before it is placed because its own size centres it. In a frame 400
    // wide and 500 high, a button of 100 by 50 lands 150 from the left and 430 from the top.
    auto button = MyButton::create(controls, MyButtonType::GREEN_NORMAL, texts.action);
    button->setPosition(p.x + (p.w - button->buttonWidth()) / 2,
                        p.y + p.h - kButtonBottom - button->buttonHeight());
    // `onAction` is called without a check, so it must be set: an empty function throws on the
    // tap.
    button->addTapListener([onAction = std::move(onAction)](const platform::TapEvent&) {
        onAction();
        return true;
    });
    action = frame.add(button);
}

}  // namespace ui::control
