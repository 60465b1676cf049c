/*
 * Shows the patrol popup and sends patrols out. update() recomputes the order count and the button
 * state from masterData; entry, a refill and a successful reply pass through it. send() blocks the
 * button, waits for the reply, stores the new user data and then has update() draw it.
 */
#include "ui/popup/Patrol.hpp"

#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "cls/utils/StringEx.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/popup/ActionScreenLayout.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonNumber;

using action_layout::kInset;
constexpr double kTextTop = 64, kOrdersTop = 250, kButtonBottom = 24;
constexpr platform::Point kRefillAt{300, 244};
// Handed to the validator as the price: a patrol costs none of these four resources.
const nlohmann::json kNoCost = {{"Gold", 0}, {"Lumber", 0}, {"Stone", 0}, {"Iron", 0}};

}  // namespace

Patrol::Patrol(Client& client)
    : PopupScene(client.controls, "PATROL", {.shrinkOnClose = true}),
      client_(client),
      service_(libs::model::ModelContext::of(client)) {}

void Patrol::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto centre =
        client_.hooks.menuButtonCentre ? client_.hooks.menuButtonCentre("patrolBtn") : std::pair{0.0, 0.0};
    // The shrink target lies 30 up and to the left of the button's centre: a centre of (400, 900)
    // gives (370, 870). Without the hook the centre counts as (0, 0).
    frame.popupType().shrinkTo = libs::enum_::PopupPoint{static_cast<int>(centre.first - kShrinkOffset),
                                                         static_cast<int>(centre.second - kShrinkOffset)};
    const auto& p = frame.getPos();
    const auto& labels = client_.labels;
    action_layout::addTitle(client_, frame, client_.text.getName("TITLE", "PATROL"));
    text_ = action_layout::addDescription(client_, frame, kTextTop, kOrdersTop - kTextTop - kInset);
    orders_ = frame.add(labels.create({.text = client_.text.getName("UI", "TEXT_PATROL_COMMON") + " 00/00",
                                       .x = p.x + kInset,
                                       .y = p.y + kOrdersTop,
                                       .size = cls::utils::H3}));
    refill_ = client_.magicGem.newProclamationBtn({p.x + kRefillAt.x, p.y + kRefillAt.y},
                                                  control::OrderKind::Patrol, [this] {
                                                      if (control::BasePopup* shown = content())
                                                          update(*shown);
                                                  });
    frame.insert(refill_);
    patrol_ = action_layout::addActionButton(client_, frame, client_.text.getName("UI", "TEXT_PATROL"),
                                             kButtonBottom, [this] {
                                                 if (!patrol_->getDisabled()) send();
                                             });
}

// A new entry lifts the block that a failed request left behind.
void Patrol::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    blocked_ = false;
    update(frame);
}

void Patrol::update(control::BasePopup& frame) {
    frame.refreshBuilding();
    const nlohmann::json& res = cls::utils::jsonObject(client_.masterData.User, "Res");
    const double orders = jsonNumber(res, "Patrol");
    orders_->update(client_.text.getName("UI", "TEXT_PATROL_COMMON") + " " +
                    cls::utils::StringEx::fillZero(static_cast<int64_t>(std::floor(orders)), 2) + "/" +
                    cls::utils::numberText(jsonNumber(res, "PatrolMax")));
    text_->update(client_.text.getDesc("DESC", "PATROL"));
    const bool allowed = client_.validator.checkPatrol(frame.cooltimeActType(), kNoCost).allowed;
    // Orders can be fractional but count as whole ones: 1.9 shows as 01 and is enough for a
    // patrol, 0.9 shows as 00 and is not.
    patrol_->setDisable(blocked_ || !allowed || std::floor(orders) < 1);
    if (refill_) refill_->update();
}

void Patrol::send() {
    patrol_->setDisable(true);
    // Disabling the button is not enough by itself: a refill during the wait calls update(), which
    // could enable it again if blocked_ were not set.
    blocked_ = true;  // until the reply
    service_.Patrol([this](const libs::service::ServiceValue& value) {
        if (client_.baseFunction.alertFailure(value)) {
            return;  // disabled until the screen is entered again
        }
        const nlohmann::json& reply = value.value();
        client_.effects.play(libs::enum_::EffectType::PATROL);
        // The user data has to be stored before update() runs, since that reads the orders from
        // masterData.
        client_.masterData.update(cls::utils::jsonObject(reply, "User"));
        auto panel = client_.results.PATROL(cls::utils::jsonObject(reply, "PatRet"));
        blocked_ = false;
        if (control::BasePopup* frame = content()) update(*frame);
        if (panel) panel->toFront();
    });
}

void Patrol::goBack() {
    client_.myLink.goTownFade();
}

}  // namespace ui::popup
