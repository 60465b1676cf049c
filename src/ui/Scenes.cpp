#include "ui/Scenes.hpp"

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/popup/TolvarWebView.hpp"

namespace ui {

void registerScenes(Client& client) {
    auto& scenes = client.platform.loop.scenes();
    scenes.registerScene(popup::TolvarWebView::kSceneName, [&client] {
        auto& p = client.platform;
        return std::make_unique<popup::TolvarWebView>(
            popup::WebPageContext{p.loop, p.images, p.nativeUi, p.device,
                                  [&client](int effect) { callHook(client.hooks.playEffect, effect); }},
            client.platformInfo);
    });
}

}  // namespace ui
