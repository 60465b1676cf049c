/*
 * Registers a factory for each scene on the way into the game, handing it just the parts of the
 * client and of the login road it needs. Scenes are built when a factory runs, not here. The
 * lambdas hold `client` and, where used, `road` by reference, so both must outlive the
 * registrations.
 */
#include "ui/LoginScenes.hpp"

#include "Client.hpp"
#include "libs/utils/LoginRoad.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/Login.hpp"
#include "ui/LoginTalpo.hpp"
#include "ui/Logo.hpp"
#include "ui/popup/CheckOutWebView.hpp"
#include "ui/popup/EventWebView.hpp"
#include "ui/popup/OtherPCList.hpp"

namespace ui {

void registerLoginScenes(Client& client, libs::utils::LoginRoad& road) {
    auto& scenes = client.platform.loop.scenes();
    scenes.registerScene(Logo::kSceneName,
                         [&client, &road] { return std::make_unique<Logo>(client, road.checkOutCheck); });
    scenes.registerScene(Login::kSceneName, [&client, &road] {
        return std::make_unique<Login>(client, road.loginUtil, road.developmentLogin);
    });
    scenes.registerScene(LoginTalpo::kSceneName, [&client, &road] {
        // With no output size function, `LoginTalpo` places its button by the logical content
        // size, without letterbox margins.
        return std::make_unique<LoginTalpo>(client, road.loginUtil, nullptr);
    });
    scenes.registerScene(popup::CheckOutWebView::kSceneName, [&client, &road] {
        auto& p = client.platform;
        return std::make_unique<popup::CheckOutWebView>(
            popup::WebPageContext{p.loop, p.images, p.nativeUi, p.device,
                                  [&client](int effect) { client.effects.play(effect); }},
            client.application, road.authCheck);
    });
    scenes.registerScene(popup::EventWebView::kSceneName, [&client] {
        return std::make_unique<popup::EventWebView>(client.controls, client.platform.nativeUi,
                                                     client.application, client.myLink,
                                                     [&client] { return client.currentMap; });
    });
    scenes.registerScene(popup::OtherPCList::kSceneName, [&client] {
        return std::make_unique<popup::OtherPCList>(client.controls, libs::model::ModelContext::of(client),
                                                    client.masterData, client.myLink);
    });
}

}  // namespace ui
