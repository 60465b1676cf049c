/*
 * Shows what an alchemy experiment costs, disables it while a resource falls short and runs it on
 * a tap. refresh() asks for a quote; showQuote() compares the reply with the player's stock in
 * masterData and leaves the outcome in shortage_. experiment() raises running_, stores the new
 * player data and then quotes again, so the next cost is judged against the reduced stock. The
 * button is enabled only while both flags are down, which updateButton() works out after either
 * one changes.
 */
#include "ui/popup/Alchemize.hpp"

#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/popup/ActionScreenLayout.hpp"

namespace ui::popup {

namespace {

namespace MyColorCode = libs::enum_::MyColorCode;
using nlohmann::json;

// Paired by index with kKeys, so both lists must keep one order: the "ingot" picture stands beside
// the "Iron" amount.
constexpr std::array<const char*, Alchemize::kCosts> kIcons{"stamina", "lumber", "ingot", "stone", "gold"};
// The rows start at 196, 238, 280, 322 and 364 below the frame's top, so the last step ends at
// 406, just above the lower box at 410.
constexpr double kDescTop = 64, kDescHeight = 120, kCostsTop = 196, kCostStep = 42, kCostLeft = 40;
// The stamina plus button stands right of the stamina amount; the lower box sits between the last cost row
// and the execution button.
constexpr double kStaminaLeft = 240, kStaminaTop = kCostsTop + 2;
constexpr double kLowerTop = 410, kButtonBottom = 20;

}  // namespace

Alchemize::Alchemize(Client& client)
    : PopupScene(client.controls, "ALCHEMIZE", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client)) {}

void Alchemize::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& p = frame.getPos();
    action_layout::addTitle(client_, frame, client_.text.getName("BUTTON", "ALCHEMY_EXPERIMENT"));
    description_ = action_layout::addDescription(client_, frame, kDescTop, kDescHeight);
    for (std::size_t i = 0; i < kCosts; ++i) {
        const double y = p.y + kCostsTop + kCostStep * static_cast<double>(i);
        auto icon = frame.add(client_.images.getResIcon(kIcons[i]));
        icon->setPosition(p.x + kCostLeft, y);
        amounts_[i] = frame.add(client_.controls.labels.create({.text = "0",
                                                                .x = p.x + kCostLeft + 60,
                                                                .y = y + 6,
                                                                .size = 24,
                                                                .color = MyColorCode::get("default")}));
    }
    // The offsets are taken off first so that the button itself, not the origin of its group,
    // lands at the stamina position. A refill changes the stock, so its callback asks for a new
    // quote.
    frame.add(client_.magicGem.newStaminaBtn({p.x + kStaminaLeft - control::UseMagicGem::kStaminaOffsetX,
                                              p.y + kStaminaTop - control::UseMagicGem::kStaminaOffsetY},
                                             [this] { quote(); }));
    auto lower = action_layout::addDescription(client_, frame, kLowerTop, 0);
    lower->update(client_.text.getName("UI", "ALCHEMIZE_DESC"));
    execute_ = action_layout::addActionButton(client_, frame, client_.text.getName("UI", "BUTTON_EXECUTION"),
                                              kButtonBottom, [this] {
                                                  if (!execute_->getDisabled()) experiment();
                                              });
}

void Alchemize::refresh(control::BasePopup&, const platform::SceneParams&) {
    description_->update(client_.text.getDesc("BUTTON", "ALCHEMY_EXPERIMENT"));
    quote();
}

void Alchemize::goBack() {
    client_.myLink.goTownFade();
}

void Alchemize::quote() {
    service_.getResourceAlchemy([this](const libs::service::ServiceValue& value) {
        // A refused quote shows its error; the button follows the last quote that came.
        if (client_.baseFunction.alertFailure(value)) return;
        showQuote(cls::utils::jsonObject(value.value(), "Res"));
    });
}

void Alchemize::showQuote(const json& res) {
    const json& stock = cls::utils::jsonObject(client_.masterData.User, "Res");
    shortage_ = false;
    for (std::size_t i = 0; i < kCosts; ++i) {
        // The sign is dropped, so a cost quoted as -300 is shown and compared as 300. Against a
        // stock of 250 it is short; a stock of exactly 300 is enough.
        const double cost = std::abs(cls::utils::jsonNumber(res, kKeys[i]));
        const bool short_ = cost > cls::utils::jsonNumber(stock, kKeys[i]);
        shortage_ = shortage_ || short_;
        amounts_[i]->update(cls::utils::numberText(cost),
                            short_ ? MyColorCode::get("error") : MyColorCode::get("default"));
    }
    updateButton();
}

void Alchemize::updateButton() {
    execute_->setDisable(running_ || shortage_);
}

void Alchemize::experiment() {
    // The method is public and can be called without the button, so it checks the flags itself.
    // This keeps a second request from starting while one is under way.
    if (running_ || shortage_) return;
    running_ = true;
    updateButton();
    service_.alchemize([this](const libs::service::ServiceValue& value) {
        if (client_.baseFunction.alertFailure(value)) {
            running_ = false;
            updateButton();
            return;
        }
        const json& reply = value.value();
        client_.masterData.update(cls::utils::jsonObject(reply, "User"));
        quote();
        // running_ stays up until the result's callback runs, so the quote that arrives meanwhile
        // cannot enable the button behind the result.
        client_.results.ALCHEMIZE(
            {{"ItemId", reply.value("ItemId", json(0))}, {"Amount", reply.value("Amount", json(0))}}, [this] {
                running_ = false;
                updateButton();
            });
    });
}

}  // namespace ui::popup
