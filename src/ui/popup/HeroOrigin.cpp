/*
 * Leads from the hero screens to their close target or troop tab, both chosen by the `popupList`
 * value found at the moment of the call.
 */
#include "ui/popup/HeroOrigin.hpp"

#include "Client.hpp"
#include "ui/popup/RosterOrigins.hpp"
#include "ui/var/SelectedHero.hpp"

namespace ui::popup {

void goHeroOrigin(Client& client) {
    roster::goCloseTarget(client.myLink, roster::closeTargetFor(client.var.selectedMilPopup.popupList),
                          [&client] {
                              // This fallback runs for origins without a target of their own and
                              // asks the scene manager for the previous scene's name.
                              auto& scenes = client.platform.loop.scenes();
                              scenes.gotoScene(scenes.previousSceneName(), platform::SceneEffect::Fade,
                                               libs::utils::MyTime::fade);
                          });
}

void goTroopTab(Client& client) {
    if (client.var.selectedMilPopup.popupList == var::ORIGIN_HARDCORE_CORPS)
        client.myLink.goHardcoreGatewayHero();
    else
        client.myLink.goHerosList();
}

}  // namespace ui::popup
