/*
 * Turns a button id into its action in two stages. mapAction handles the ids that need more than a
 * plain scene change, such as music, the current map or a choice stored for the next screen; an id
 * it declines goes to a fixed table of go-function names. When both stages return false, dispatch
 * shows the notice with the id in it. The current map and the selections are held by reference, so
 * what one tap writes there can decide what a later tap does.
 */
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
// Both ends belong to the range: 100 and 116 lead to "goProduce", 117 is left to the table.
constexpr int kFirstSpecialty = 100, kLastSpecialty = 116;

int id(ButtonData::Key key) {
    return ButtonData::idOf(key);
}

// The buttons whose action is one scene change of the navigation table, by go-function name.
const std::map<int, const char*>& sceneChanges() {
    // Built on the first call and kept. Were two keys to share an id, std::map would keep the
    // first entry and silently drop the second.
    static const std::map<int, const char*> table{
        {id(ButtonData::SOLDIER), "goSoldier"},
        {id(ButtonData::QUEST), "goQuestList"},
        {id(ButtonData::HERO_ITEM), "goHeroItem"},
        {id(ButtonData::TRAIN), "goTrainingList"},
        {id(ButtonData::RESEARCH), "goResearch"},
        {id(ButtonData::RESEARCH_TOWN), "goSpecialization"},
        {id(ButtonData::INFORMATION), "goInformation"},
        {id(ButtonData::APPOINT), "goHeroHireList"},
        {id(ButtonData::TOWN_INFO), "goTownInfoFade"},
        {id(ButtonData::ALCHEMY_EXPERIMENT), "goAlchemize"},
        {id(ButtonData::ALCHEMY_ENCHANT), "goUseElixir"},
        {id(ButtonData::ALCHEMY_ELIXIR), "goStrengthen"},
        {id(ButtonData::QUARRY), "goGathering"},
        {id(ButtonData::LOG), "goGathering"},
        {id(ButtonData::MINE), "goGathering"},
        {id(ButtonData::TAX), "goGathering"},
        {id(ButtonData::PATROL), "goPatrol"},
        {id(ButtonData::ARRANGE), "goArrange"},
        {id(ButtonData::DONATE), "goDonate"},
        {id(ButtonData::RELIGION_0), "goReligion"},
        {id(ButtonData::RELIGION_1), "goReligion"},
        {id(ButtonData::RELIGION_2), "goReligion"},
        {id(ButtonData::EXCHANGE), "goExchange"},  // 0 is also BWAR_BATTLE, which no set shows
        {id(ButtonData::WAR_NPC), "goRegionHostileForcesFade"},
        {id(ButtonData::COMPOSE), "goComposition"},
        {id(ButtonData::DECOMPOSE), "goDecomposition"},
        {id(ButtonData::NEWS), "goNewsSystemTown"},
        {id(ButtonData::SHOP), "goShop"},
        {id(ButtonData::TRADE), "goTradePurchase"},
        {id(ButtonData::OPTION), "goOption"},
        {id(ButtonData::ARENA), "goArenaList"},
        {id(ButtonData::BWAR_REGIST), "goBWarList"},
        {id(ButtonData::CHAT), "goChat"},
        {id(ButtonData::GATEWAY), "goGateway"},
        {id(ButtonData::HEROAUDIENCE), "goHeroAudience"},
        {id(ButtonData::HEROBIRTH), "goHeroRebirth"},
    };
    return table;
}

}  // namespace

void MenuDispatch::dispatch(int buttonId) const {
    if (mapAction(buttonId) || plainSceneChange(buttonId)) return;
    const std::string notice = "준비중입니다[" + std::to_string(buttonId) + "]";
    // The hook may be empty; the notice then goes to the log alone.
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
        // Has to read the current map before it is overwritten below: town (1) to world plays init
        // and then playField, region (2) to world only playField.
        if (c_.currentMap == kTown) play(c_.music.init);
        play(c_.music.playField);
        c_.currentMap = world ? kWorld : kRegion;
        return link.go(world ? "goWorldFade" : "goRegionFade");
    } else if (buttonId == id(ButtonData::TOWN)) {
        play(c_.music.init);
        play(c_.music.playTown);
        const bool opened = link.go("goTownFade");
        c_.currentMap = kTown;
        if (c_.showMainMenu) c_.showMainMenu();
        return opened;
    } else if (buttonId == id(ButtonData::HERO)) {
        // Only town and region set the origin; on the world map it keeps its last value. An 11
        // left from earlier therefore leads to the hardcore screen on map 3, while on map 1 it is
        // first replaced by 1 and the list opens.
        if (c_.currentMap == kTown) c_.selections.heroPopupOrigin = CommUISelections::kOriginTown;
        if (c_.currentMap == kRegion) c_.selections.heroPopupOrigin = CommUISelections::kOriginRegion;
        // The hardcore corps' troop screen is its own hero screen, never the roster.
        if (c_.selections.heroPopupOrigin == CommUISelections::kOriginHardcoreCorps)
            return link.go("goHardcoreGatewayHero");
        return link.go("goHerosListFade");
    } else if (buttonId == id(ButtonData::ASSIGN)) {
        // Same scene as the hero button from town or region; the stored origin is what tells them
        // apart.
        c_.selections.heroPopupOrigin = CommUISelections::kOriginAssign;
        return link.go("goHerosListFade");
    } else if (buttonId == id(ButtonData::EXPANSION)) {
        // 255 means no expansion and is also passed as the fallback of the read. In that case the
        // world's offer hook is called and the method ends in true, so no notice follows.
        if (cls::utils::jsonInt(c_.masterData.User, "ExpRegionId", kNoExpansion) == kNoExpansion)
            callHook(c_.hooks.worldShowExpandable, true);
        else
            return link.go("goExpansion");
    } else if (buttonId == id(ButtonData::HARDCOREGATEWAY)) {
        c_.selections.gatewayGoRank = true;
        return link.go("goHardcoreGatewayIntro");
    } else if (buttonId == id(ButtonData::MAP_RESET)) {
        callHook(c_.hooks.regionMapReset);
    } else if (buttonId == id(ButtonData::UPGRADE)) {
        // Called directly instead of by name, so the binding is tested here; unbound gives false
        // and thereby the notice.
        if (!link.goUpgrade.isBound()) return false;
        link.goUpgrade({}, {});
    } else if (buttonId == id(ButtonData::MOVE_REGION)) {
        if (!link.goRegionNavigation.isBound()) return false;
        link.goRegionNavigation();
    } else if (buttonId >= kFirstSpecialty && buttonId <= kLastSpecialty) {
        return link.go("goProduce");
    } else {
        // Claims WAR_PC so that it ends without a notice; an id that matched no branch gets false
        // and is looked up in the table.
        return buttonId == id(ButtonData::WAR_PC);  // nothing to do
    }
    return true;
}

bool MenuDispatch::plainSceneChange(int buttonId) const {
    const auto& table = sceneChanges();
    const auto it = table.find(buttonId);
    if (it == table.end()) return false;
    return c_.myLink.go(it->second);
}

}  // namespace ui::control
