#pragma once

#include <memory>

class Client;

namespace ui {

namespace popup {
class Upgrade;
}

// The screens of the town's building actions: construction and upgrade, gathering and tax, specialty
// production, patrol, the religious rite and the town information sheet. Gives the upgrade overlay that
// `goUpgrade` opens.
std::shared_ptr<popup::Upgrade> registerBuildingActionScenes(Client& client);

}  // namespace ui
