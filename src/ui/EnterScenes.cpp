#include "ui/EnterScenes.hpp"

#include <memory>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/ChoiceServer.hpp"
#include "ui/CreateAccount.hpp"

namespace ui {

void registerEnterScenes(Client& client) {
    auto& scenes = client.platform.loop.scenes();
    // The server chosen last, shared by both scenes for as long as they are registered.
    auto chosen = std::make_shared<ChosenServer>();
    scenes.registerScene(ChoiceServer::kSceneName,
                         [&client, chosen] { return std::make_unique<ChoiceServer>(client, *chosen); });
    scenes.registerScene(CreateAccount::kSceneName,
                         [&client, chosen] { return std::make_unique<CreateAccount>(client, *chosen); });
}

}  // namespace ui
