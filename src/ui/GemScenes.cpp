/*
 * Sets up the ways to spend and buy gems. Each overlay is built once, and the lambda bound to its
 * opener on `client.myLink` holds it by shared pointer, so repeated openings reuse one object and
 * its state. The shop and the VIP screen are registered as scenes instead.
 */
#include "ui/GemScenes.hpp"

#include <memory>

#include "Client.hpp"
#include "ui/SceneRegistration.hpp"
#include "ui/popup/Charge.hpp"
#include "ui/popup/ChargeGift.hpp"
#include "ui/popup/RefillCharge.hpp"
#include "ui/popup/Shop.hpp"
#include "ui/popup/Vip.hpp"

namespace ui {

void registerGemScreens(Client& client) {
    auto charge = std::make_shared<popup::Charge>(client);
    client.myLink.goCharge.bind([charge](std::function<void()> onDone) { charge->open(std::move(onDone)); });
    auto gift = std::make_shared<popup::ChargeGift>(client);
    client.myLink.goChargeGift.bind([gift](std::function<void()> onDone) { gift->open(std::move(onDone)); });
    auto orders = std::make_shared<popup::ProclamationCharge>(client);
    // Unlike its neighbours, this opener also takes an action id, which is handed on to the
    // overlay unchanged.
    client.myLink.goProclamationCharge.bind([orders](int firstActionId, std::function<void()> onDone) {
        orders->open(firstActionId, std::move(onDone));
    });
    auto stamina = std::make_shared<popup::StaminaCharge>(client);
    client.myLink.goStaminaCharge.bind(
        [stamina](std::function<void()> onDone) { stamina->open(std::move(onDone)); });
    registerClientScene<popup::Shop>(client);
    registerClientScene<popup::Vip>(client);
}

void chargeKeptPayments(Client& client) {
    popup::ChargeStore::enterGame(client);
}

}  // namespace ui
