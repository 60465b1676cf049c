/*
 * Registers the item screens with the scene system, most of them through the common helper.
 */
#include "ui/ItemScenes.hpp"

#include <memory>

#include "Client.hpp"
#include "ui/SceneRegistration.hpp"
#include "ui/popup/Alchemize.hpp"
#include "ui/popup/Composition.hpp"
#include "ui/popup/Decomposition.hpp"
#include "ui/popup/ElixirMake.hpp"
#include "ui/popup/HeroItem.hpp"
#include "ui/popup/Strengthen.hpp"
#include "ui/popup/UseElixir.hpp"

namespace ui {

void registerItemScenes(Client& client) {
    registerClientScene<popup::HeroItem>(client);
    registerClientScene<popup::Decomposition>(client);
    registerClientScene<popup::ElixirMake>(client);
    registerClientScene<popup::Alchemize>(client);
    // The selection lives outside the scene: the factory lambda owns it and passes it by reference
    // to each composition scene it makes. What one instance leaves there is what the next one
    // finds.
    auto selectedCompose = std::make_shared<var::SelectedCompose>();
    client.platform.loop.scenes().registerScene(popup::Composition::kSceneName, [&client, selectedCompose] {
        return std::make_unique<popup::Composition>(client, *selectedCompose);
    });
    registerClientScene<popup::Strengthen>(client);
    registerClientScene<popup::UseElixir>(client);
}

}  // namespace ui
