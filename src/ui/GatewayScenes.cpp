/*
 * Registers the gateway popups as scenes in two ways: plain ones need the client alone, while the
 * ladder info, hardcore info and hardcore hero scenes are also built with the caller's MapShared.
 * The cost popup is no scene here and opens through a myLink binding.
 */
#include "ui/GatewayScenes.hpp"

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/SceneRegistration.hpp"
#include "ui/popup/GatewayEntry.hpp"
#include "ui/popup/GatewayInfo.hpp"
#include "ui/popup/GatewayList.hpp"
#include "ui/popup/GatewayRank.hpp"
#include "ui/popup/HardcoreGatewayCost.hpp"
#include "ui/popup/HardcoreGatewayForm.hpp"
#include "ui/popup/HerosList.hpp"

namespace ui {

namespace {

// The factory captures the shared_ptr itself, so the MapShared passed by reference to each new
// scene lives as long as the registration.
template <class SceneType>
void registerWithShared(Client& client, const std::shared_ptr<MapShared>& shared) {
    client.platform.loop.scenes().registerScene(
        SceneType::kSceneName, [&client, shared] { return std::make_unique<SceneType>(client, *shared); });
}

}  // namespace

void registerGatewayScenes(Client& client, const std::shared_ptr<MapShared>& shared) {
    registerClientScene<popup::Gateway>(client);
    registerClientScene<popup::GatewayLadderList>(client);
    registerWithShared<popup::GatewayLadderInfo>(client, shared);
    registerClientScene<popup::GatewayLadderRank>(client);
    registerClientScene<popup::HardcoreGatewayIntro>(client);
    registerClientScene<popup::HardcoreGatewayList>(client);
    registerWithShared<popup::HardcoreGatewayInfo>(client, shared);
    registerClientScene<popup::HardcoreGatewayRank>(client);
    registerClientScene<popup::HardcoreGatewayForm>(client);
    registerWithShared<popup::HardcoreGatewayHero>(client, shared);
    // One popup serves every quote, kept alive by the pointer the bound function captures.
    auto cost = std::make_shared<popup::HardcoreGatewayCost>(client, *shared);
    client.myLink.goHardcoreGatewayCost.bind([cost](const nlohmann::json& quote) { cost->open(quote); });
}

}  // namespace ui
