#include "ui/HeroCareerScenes.hpp"

#include <memory>

#include "Client.hpp"
#include "ui/popup/Dispatch.hpp"
#include "ui/popup/DispatchAlert.hpp"
#include "ui/popup/HeroAudience.hpp"
#include "ui/popup/HeroDispatch.hpp"
#include "ui/popup/HeroHireList.hpp"
#include "ui/popup/HeroRebirth.hpp"

namespace ui {
namespace {

template <class SceneType>
void add(platform::SceneManager& scenes, Client& client) {
    scenes.registerScene(SceneType::kSceneName, [&client] { return std::make_unique<SceneType>(client); });
}

}  // namespace

void registerHeroCareerScenes(Client& client) {
    auto& scenes = client.platform.loop.scenes();
    add<popup::HeroHireList>(scenes, client);
    add<popup::HeroAudience>(scenes, client);
    add<popup::HeroRebirth>(scenes, client);
    add<popup::Dispatch>(scenes, client);
    add<popup::HeroDispatch>(scenes, client);
    auto alert = std::make_shared<popup::DispatchAlert>(client);
    client.myLink.goDispatchAlert.bind(
        [alert](const nlohmann::json& dispatch, popup::DispatchAlert::Completion completion) {
            alert->open(dispatch, std::move(completion));
        });
}

}  // namespace ui
