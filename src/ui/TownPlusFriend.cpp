/*
 * Keeps no handle to the button but finds it by name among the stage root's children, so repeated
 * calls add no second one. A tap removes the button, asks the server for the reward and opens the
 * messenger page without waiting for the reply. The callbacks hold the client by reference, so it
 * must outlive them.
 */
#include "ui/TownPlusFriend.hpp"

#include <memory>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EventType.hpp"
#include "libs/factory/StoreTypeFactory.hpp"
#include "libs/service/VipService.hpp"

namespace ui {

namespace {

using namespace TownPlusFriend;

// The bit of `OneTime` set once the plus-friend reward was received.
constexpr int64_t kReceivedBit = int64_t{1} << libs::enum_::EventType::PlusFriend;

std::shared_ptr<platform::DisplayObject> findButton(platform::Stage& stage) {
    for (const auto& child : stage.root().children())
        if (child->name() == kName && !child->isRemoved()) return child;
    return nullptr;
}

// Alpha down to 0.5 and back up to 1, over and over while the button lives.
void blink(platform::Transitions& transitions, const std::weak_ptr<platform::DisplayObject>& weak,
           bool down) {
    // The weak reference lets the chain of transitions end once the button is gone. Each direction
    // takes 1000 ms, so a full blink lasts two seconds.
    auto button = weak.lock();
    if (!button || button->isRemoved()) return;
    transitions.to(button, {.timeMs = kBlinkMs,
                            .alpha = down ? kBlinkAlpha : 1.0,
                            .onComplete = [&transitions, weak, down] { blink(transitions, weak, !down); }});
}

void claim(Client& client) {
    // The reply handler captures the service, which keeps it alive after claim() returns.
    auto vip = std::make_shared<libs::service::VipService>(libs::model::ModelContext::of(client));
    vip->getReward(libs::enum_::EventType::PlusFriend,
                   [&client, vip](const libs::service::ServiceValue& value) {
                       // A reply with a code or without a value leaves the user record unchanged
                       // and runs the hook instead.
                       if (value.isCode() || value.isAbsent()) {
                           callHook(client.hooks.alreadyEvent);
                           return;
                       }
                       client.masterData.update(cls::utils::jsonObject(value.value(), "User"));
                   });
    client.talpo.talpoPlusFriend();
}

}  // namespace

void setTalpoPlus(Client& client, bool remove) {
    const auto& constants = client.application.constant;
    if (constants.IS_VELMOR || !libs::factory::StoreTypeFactory::isGoogleMarket(constants.STORE_TYPE)) return;
    platform::Stage& stage = client.platform.loop.stage();
    auto shown = findButton(stage);
    // Handled before the received bit is read, so removal does not depend on the user record.
    if (remove) {
        if (shown) shown->removeSelf();
        return;
    }
    if (shown || (cls::utils::jsonInt(client.masterData.User, "OneTime") & kReceivedBit)) return;
    auto button = client.imageEx.newImage(kImage, kX, kY, kWidth, kHeight);
    button->setName(kName);
    std::weak_ptr<platform::DisplayObject> weak = button;
    button->addTapListener([&client, weak](const platform::TapEvent&) {
        if (auto self = weak.lock()) self->removeSelf();
        claim(client);
        return true;
    });
    stage.root().insert(button);
    blink(client.platform.loop.transitions(), weak, true);
}

}  // namespace ui
