#include "ui/popup/HeroOrigin.hpp"

#include "Client.hpp"
#include "ui/var/SelectedHero.hpp"

namespace ui::popup {

void goHeroOrigin(Client& client) {
    auto& link = client.myLink;
    switch (client.var.selectedMilPopup.popupList.value_or(0)) {
        case var::ORIGIN_TOWN:
            link.goTownFade();
            return;
        case var::ORIGIN_REGION_ENEMY:
            link.goRegionFade();
            link.goEnemyAlert();
            return;
        case var::ORIGIN_REGION:
            link.goRegionFade();
            return;
        case var::ORIGIN_EXPANSION:
            link.goExpansion();
            return;
        case var::ORIGIN_ARENA_JOIN:
        case var::ORIGIN_ARENA_CHALLENGE:
            link.goArena();
            return;
        case var::ORIGIN_BWAR_JOIN:
        case var::ORIGIN_BWAR_CHALLENGE:
            link.goBWar();
            return;
        case var::ORIGIN_GATEWAY:
            link.goGatewayInfo();
            return;
        case var::ORIGIN_HARDCORE_CORPS:
            link.goHardcoreGatewayForm();
            return;
        default: {
            auto& scenes = client.platform.loop.scenes();
            scenes.gotoScene(scenes.previousSceneName(), platform::SceneEffect::Fade,
                             libs::utils::MyTime::fade);
        }
    }
}

void goTroopTab(Client& client) {
    if (client.var.selectedMilPopup.popupList == var::ORIGIN_HARDCORE_CORPS)
        client.myLink.goHardcoreGatewayHero();
    else
        client.myLink.goHerosList();
}

}  // namespace ui::popup
