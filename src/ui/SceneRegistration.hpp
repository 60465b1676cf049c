#pragma once

#include <memory>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"

namespace ui {

// Registers a scene made from the client alone under its module path.
template <class SceneType>
void registerClientScene(Client& client) {
    client.platform.loop.scenes().registerScene(SceneType::kSceneName,
                                                [&client] { return std::make_unique<SceneType>(client); });
}

}  // namespace ui
