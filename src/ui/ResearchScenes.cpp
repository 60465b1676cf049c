#include "ui/ResearchScenes.hpp"

#include <memory>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/popup/Research.hpp"
#include "ui/popup/ResearchUpgrade.hpp"
#include "ui/popup/Specialization.hpp"
#include "ui/popup/TrainingList.hpp"
#include "ui/popup/TrainingListUpgrade.hpp"

namespace ui {

namespace {

template <class SceneType>
void add(platform::SceneManager& scenes, Client& client) {
    scenes.registerScene(SceneType::kSceneName, [&client] { return std::make_unique<SceneType>(client); });
}

}  // namespace

ResearchDialogs registerResearchScenes(Client& client) {
    auto& scenes = client.platform.loop.scenes();
    add<popup::Research>(scenes, client);
    add<popup::Specialization>(scenes, client);
    add<popup::TrainingList>(scenes, client);
    using Callback = libs::utils::MyLink::Callback;
    auto research = std::make_shared<popup::ResearchUpgrade>(client);
    client.myLink.goResearchUpgrade.bind([research](Callback onRaised, Callback onClose) {
        research->open(std::move(onRaised), std::move(onClose));
    });
    auto training = std::make_shared<popup::TrainingListUpgrade>(client);
    client.myLink.goTrainingListUpgrade.bind(
        [training](Callback onRaised) { training->open(std::move(onRaised)); });
    return {research, training};
}

}  // namespace ui
