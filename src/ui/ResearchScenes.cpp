/*
 * Registers three scenes that the scene manager makes on demand, and binds two link openers to
 * dialogs built here once.
 */
#include "ui/ResearchScenes.hpp"

#include <memory>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/SceneRegistration.hpp"
#include "ui/popup/Research.hpp"
#include "ui/popup/ResearchUpgrade.hpp"
#include "ui/popup/Specialization.hpp"
#include "ui/popup/TrainingList.hpp"
#include "ui/popup/TrainingListUpgrade.hpp"

namespace ui {

ResearchDialogs registerResearchScenes(Client& client) {
    registerClientScene<popup::Research>(client);
    registerClientScene<popup::Specialization>(client);
    registerClientScene<popup::TrainingList>(client);
    using Callback = libs::utils::MyLink::Callback;
    // The bound lambda shares ownership of the dialog, so it stays alive as long as the binding
    // even if the caller drops the returned struct. The same dialog object serves each opening.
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
