#include "ui/ItemScenes.hpp"

#include <memory>

#include "Client.hpp"
#include "ui/popup/Alchemize.hpp"
#include "ui/popup/Composition.hpp"
#include "ui/popup/Decomposition.hpp"
#include "ui/popup/ElixirMake.hpp"
#include "ui/popup/HeroItem.hpp"
#include "ui/popup/Strengthen.hpp"
#include "ui/popup/UseElixir.hpp"

namespace ui {

namespace {

template <class SceneType>
void add(Client& client) {
    client.platform.loop.scenes().registerScene(SceneType::kSceneName,
                                                [&client] { return std::make_unique<SceneType>(client); });
}

}  // namespace

void registerItemScenes(Client& client) {
    add<popup::HeroItem>(client);
    add<popup::Decomposition>(client);
    add<popup::ElixirMake>(client);
    add<popup::Alchemize>(client);
    auto selectedCompose = std::make_shared<var::SelectedCompose>();
    client.platform.loop.scenes().registerScene(popup::Composition::kSceneName, [&client, selectedCompose] {
        return std::make_unique<popup::Composition>(client, *selectedCompose);
    });
    add<popup::Strengthen>(client);
    add<popup::UseElixir>(client);
}

}  // namespace ui
