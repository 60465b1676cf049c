#include "ui/control/CommUIDispatch.hpp"

#include <map>
#include <string>

#include "cls/utils/JsonRead.hpp"
#include "libs/enum/ButtonData.hpp"
#include "libs/utils/myLink.hpp"
#include "ui/MasterData.hpp"

namespace ui::control {

namespace {

using libs::enum_::ButtonData;
using libs::utils::MyLink;

constexpr int kTown = 1, kRegion = 2, kWorld = 3;
constexpr int kFirstSpecialty = 100, kLastSpecialty = 116;

int id(ButtonData::Key key) {
    return ButtonData::idOf(key);
}

// The buttons whose action is one scene change of the navigation table.
const std::map<int, void (MyLink::*)()>& sceneChanges() {
    static const std::map<int, void (MyLink::*)()> table{
        {id(ButtonData::SOLDIER), &MyLink::goSoldier},
        {id(ButtonData::QUEST), &MyLink::goQuestList},
        {id(ButtonData::HERO_ITEM), &MyLink::goHeroItem},
        {id(ButtonData::TRAIN), &MyLink::goTrainingList},
        {id(ButtonData::RESEARCH), &MyLink::goResearch},
        {id(ButtonData::RESEARCH_TOWN), &MyLink::goSpecialization},
        {id(ButtonData::INFORMATION), &MyLink::goInformation},
        {id(ButtonData::APPOINT), &MyLink::goHeroHireList},
        {id(ButtonData::TOWN_INFO), &MyLink::goTownInfoFade},
        {id(ButtonData::ALCHEMY_EXPERIMENT), &MyLink::goAlchemize},
        {id(ButtonData::ALCHEMY_ENCHANT), &MyLink::goUseElixir},
        {id(ButtonData::ALCHEMY_ELIXIR), &MyLink::goStrengthen},
        {id(ButtonData::QUARRY), &MyLink::goGathering},
        {id(ButtonData::LOG), &MyLink::goGathering},
        {id(ButtonData::MINE), &MyLink::goGathering},
        {id(ButtonData::TAX), &MyLink::goGathering},
        {id(ButtonData::PATROL), &MyLink::goPatrol},
        {id(ButtonData::ARRANGE), &MyLink::goArrange},
        {id(ButtonData::DONATE), &MyLink::goDonate},
        {id(ButtonData::RELIGION_0), &MyLink::goReligion},
        {id(ButtonData::RELIGION_1), &MyLink::goReligion},
        {id(ButtonData::RELIGION_2), &MyLink::goReligion},
        {id(ButtonData::EXCHANGE), &MyLink::goExchange},  // 0 is also BWAR_BATTLE, which no set shows
        {id(ButtonData::WAR_NPC), &MyLink::goRegionHostileForcesFade},
        {id(ButtonData::COMPOSE), &MyLink::goComposition},
        {id(ButtonData::DECOMPOSE), &MyLink::goDecomposition},
        {id(ButtonData::NEWS), &MyLink::goNewsSystemTown},
        {id(ButtonData::SHOP), &MyLink::goShop},
        {id(ButtonData::TRADE), &MyLink::goTradePurchase},
        {id(ButtonData::OPTION), &MyLink::goOption},
        {id(ButtonData::ARENA), &MyLink::goArenaList},
        {id(ButtonData::BWAR_REGIST), &MyLink::goBWarList},
        {id(ButtonData::CHAT), &MyLink::goChat},
        {id(ButtonData::GATEWAY), &MyLink::goGateway},
        {id(ButtonData::HEROAUDIENCE), &MyLink::goHeroAudience},
        {id(ButtonData::HEROBIRTH), &MyLink::goHeroRebirth},
    };
    return table;
}

}  // namespace

void MenuDispatch::dispatch(int buttonId) const {
    if (mapAction(buttonId) || plainSceneChange(buttonId)) return;
    const std::string notice = "준비중입니다[" + std::to_string(buttonId) + "]";
    if (c_.hooks.alert)
        c_.hooks.alert(notice, {});
    else
        log_.warn("no error box for the notice", notice);
}

bool MenuDispatch::mapAction(int buttonId) const {
    MyLink& link = c_.myLink;
    const auto play = [](const std::function<void()>& cue) {
        if (cue) cue();
    };
    if (buttonId == id(ButtonData::WORLD) || buttonId == id(ButtonData::REGION)) {
        const bool world = buttonId == id(ButtonData::WORLD);
        if (c_.currentMap == kTown) play(c_.music.init);
        play(c_.music.playField);
        c_.currentMap = world ? kWorld : kRegion;
        world ? link.goWorldFade() : link.goRegionFade();
    } else if (buttonId == id(ButtonData::TOWN)) {
        play(c_.music.init);
        play(c_.music.playTown);
        link.goTownFade();
        c_.currentMap = kTown;
        if (c_.showMainMenu) c_.showMainMenu();
    } else if (buttonId == id(ButtonData::HERO)) {
        if (c_.currentMap == kTown) c_.selections.heroPopupOrigin = CommUISelections::kOriginTown;
        if (c_.currentMap == kRegion) c_.selections.heroPopupOrigin = CommUISelections::kOriginRegion;
        link.goHerosListFade();
    } else if (buttonId == id(ButtonData::ASSIGN)) {
        c_.selections.heroPopupOrigin = CommUISelections::kOriginAssign;
        link.goHerosListFade();
    } else if (buttonId == id(ButtonData::EXPANSION)) {
        if (cls::utils::jsonInt(c_.masterData.User, "ExpRegionId", kNoExpansion) == kNoExpansion)
            callHook(c_.hooks.worldShowExpandable, true);
        else
            link.goExpansion();
    } else if (buttonId == id(ButtonData::HARDCOREGATEWAY)) {
        c_.selections.gatewayGoRank = true;
        link.goHardcoreGatewayIntro();
    } else if (buttonId == id(ButtonData::MAP_RESET)) {
        callHook(c_.hooks.regionMapReset);
    } else if (buttonId == id(ButtonData::UPGRADE)) {
        link.goUpgrade({}, {});
    } else if (buttonId == id(ButtonData::MOVE_REGION)) {
        link.goRegionNavigation();
    } else if (buttonId >= kFirstSpecialty && buttonId <= kLastSpecialty) {
        link.goProduce();
    } else {
        return buttonId == id(ButtonData::WAR_PC);  // nothing to do
    }
    return true;
}

bool MenuDispatch::plainSceneChange(int buttonId) const {
    const auto& table = sceneChanges();
    const auto it = table.find(buttonId);
    if (it == table.end()) return false;
    (c_.myLink.*(it->second))();
    return true;
}

}  // namespace ui::control
