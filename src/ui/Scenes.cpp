#include "ui/Scenes.hpp"

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/BuildingActionScenes.hpp"
#include "ui/EnterScenes.hpp"
#include "ui/LoginScenes.hpp"
#include "ui/Town.hpp"
#include "ui/WorldScenes.hpp"
#include "ui/popup/Arrange.hpp"
#include "ui/popup/BuildingList.hpp"
#include "ui/popup/Donate.hpp"
#include "ui/popup/Exchange.hpp"
#include "ui/popup/Information.hpp"
#include "ui/popup/TolvarWebView.hpp"

namespace ui {

void registerScenes(Client& client) {
    auto& scenes = client.platform.loop.scenes();
    scenes.registerScene(popup::TolvarWebView::kSceneName, [&client] {
        auto& p = client.platform;
        return std::make_unique<popup::TolvarWebView>(
            popup::WebPageContext{p.loop, p.images, p.nativeUi, p.device,
                                  [&client](int effect) { callHook(client.hooks.playEffect, effect); }},
            client.platformInfo);
    });
    scenes.registerScene(Town::kSceneName, [&client] { return std::make_unique<Town>(client); });
    scenes.registerScene(popup::BuildingList::kSceneName,
                         [&client] { return std::make_unique<popup::BuildingList>(client); });
    scenes.registerScene(popup::Arrange::kSceneName,
                         [&client] { return std::make_unique<popup::Arrange>(client); });
    scenes.registerScene(popup::Donate::kSceneName,
                         [&client] { return std::make_unique<popup::Donate>(client); });
    scenes.registerScene(popup::Exchange::kSceneName,
                         [&client] { return std::make_unique<popup::Exchange>(client); });
    scenes.registerScene(popup::Information::kSceneName, [&client] {
        return std::make_unique<popup::Information>(client.controls, client.masterData,
                                                    libs::model::ModelContext::of(client),
                                                    [&client] { client.myLink.goTownFade(); });
    });
    registerBuildingActionScenes(client);
    registerLoginScenes(client, client.login);
    registerEnterScenes(client);
    registerMapScenes(client);
}

}  // namespace ui
