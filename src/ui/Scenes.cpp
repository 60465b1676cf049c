/*
 * Wires the client's screens into the scene manager at one place and can list what was wired.
 * registerScenes stores factories that build a scene when it is asked for, and hands whole
 * families of screens to their own register functions. screenList reads the result back from the
 * same scene manager and from the client's link openers, so it is useful after registration has
 * run.
 */
#include "ui/Scenes.hpp"

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/BattleScenes.hpp"
#include "ui/BuildingActionScenes.hpp"
#include "ui/EnterScenes.hpp"
#include "ui/FriendScenes.hpp"
#include "ui/GatewayScenes.hpp"
#include "ui/GemScenes.hpp"
#include "ui/HeroCareerScenes.hpp"
#include "ui/HeroScenes.hpp"
#include "ui/ItemScenes.hpp"
#include "ui/LoginScenes.hpp"
#include "ui/MailChatOptionScenes.hpp"
#include "ui/QuestScenes.hpp"
#include "ui/ResearchScenes.hpp"
#include "ui/SceneRegistration.hpp"
#include "ui/Town.hpp"
#include "ui/TradeScenes.hpp"
#include "ui/WorldScenes.hpp"
#include "ui/popup/Arrange.hpp"
#include "ui/popup/BuildingList.hpp"
#include "ui/popup/Donate.hpp"
#include "ui/popup/Exchange.hpp"
#include "ui/popup/Information.hpp"
#include "ui/popup/Soldier.hpp"
#include "ui/popup/TolvarWebView.hpp"
#include "ui/popup/tutoBuildingList.hpp"

namespace ui {
void registerScenes(Client& client) {
    auto& scenes = client.platform.loop.scenes();
    // This scene needs more than the client, so it has its own factory in place of
    // registerClientScene. The factories capture the client by reference, so it must outlive them.
    // The sound hook is looked up when an effect is played, so a hook set after registration is
    // still used.
    scenes.registerScene(popup::TolvarWebView::kSceneName, [&client] {
        auto& p = client.platform;
        return std::make_unique<popup::TolvarWebView>(
            popup::WebPageContext{p.loop, p.images, p.nativeUi, p.device,
                                  [&client](int effect) { callHook(client.hooks.playEffect, effect); }},
            client.platformInfo);
    });
    registerClientScene<Town>(client);
    registerClientScene<popup::BuildingList>(client);
    registerClientScene<popup::Arrange>(client);
    registerClientScene<popup::Donate>(client);
    registerClientScene<popup::Exchange>(client);
    registerClientScene<popup::Soldier>(client);
    registerClientScene<popup::tutoBuildingList>(client);
    // The model context is made anew for each scene built, and goTownFade is called through the
    // link at the time the scene asks for it.
    scenes.registerScene(popup::Information::kSceneName, [&client] {
        return std::make_unique<popup::Information>(client.controls, client.masterData,
                                                    libs::model::ModelContext::of(client),
                                                    [&client] { client.myLink.goTownFade(); });
    });
    registerBuildingActionScenes(client);
    registerLoginScenes(client, client.login);
    registerEnterScenes(client);
    // The map scenes come before the battle and gateway scenes because those two take the shared
    // map state returned here.
    const auto mapShared = registerMapScenes(client);
    registerBattleScenes(client, mapShared);
    registerGatewayScenes(client, mapShared);
    registerHeroOverlays(client);
    registerItemScenes(client);
    registerHeroCareerScenes(client);
    // The returned dialogs are not kept; the openers bound inside hold them.
    registerResearchScenes(client);
    registerMailChatOptionScenes(client);
    registerGemScreens(client);
    registerTradeScenes(client);
    registerQuestScenes(client);
    registerFriendScenes(client);
}

std::string screenList(const Client& client) {
    std::string list;
    // Scene names stand alone on their lines, while openers carry their state: one named X gives
    // "X bound" or "X unbound". An opener that nothing was bound to thus shows up in the list
    // instead of being left out.
    for (const std::string& name : client.platform.loop.scenes().registeredNames()) list += name + "\n";
    for (const libs::utils::OverlayOpenerInfo* opener : client.myLink.overlayOpeners())
        list += std::string(opener->name()) + (opener->isBound() ? " bound\n" : " unbound\n");
    return list;
}

}  // namespace ui
