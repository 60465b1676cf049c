#pragma once

#include <memory>

class Client;

namespace ui {

namespace popup {
class ResearchUpgrade;
class TrainingListUpgrade;
}  // namespace popup

// The level-up dialogs the openers are bound to.
struct ResearchDialogs {
    std::shared_ptr<popup::ResearchUpgrade> research;
    std::shared_ptr<popup::TrainingListUpgrade> training;
};

// The Academy's and the Training Ground's screens: the research list, the specialization tree and the
// training list, and the two level-up dialogs they open (`goResearchUpgrade`, `goTrainingListUpgrade`).
ResearchDialogs registerResearchScenes(Client& client);

}  // namespace ui
