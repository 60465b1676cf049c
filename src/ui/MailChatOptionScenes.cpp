/*
 * Hands the scene manager of the client's loop a factory for each mail tab and registers the chat
 * and settings screens beside them. The mail factories share ownership of one service object,
 * which therefore lives as long as any of them is kept, while the client is captured by reference
 * and has to outlive them all.
 */
#include "ui/MailChatOptionScenes.hpp"

#include <memory>

#include "Client.hpp"
#include "ui/SceneRegistration.hpp"
#include "ui/popup/Chat.hpp"
#include "ui/popup/NewsItem.hpp"
#include "ui/popup/NewsLetters.hpp"
#include "ui/popup/NewsSystem.hpp"
#include "ui/popup/NewsWrite.hpp"
#include "ui/popup/Option.hpp"

namespace ui {

void registerMailChatOptionScenes(Client& client) {
    using libs::service::NewsService;
    auto& scenes = client.platform.loop.scenes();
    auto news = std::make_shared<NewsService>(libs::model::ModelContext::of(client));
    scenes.registerScene(popup::NewsSystem::kSceneName,
                         [&client, news] { return std::make_unique<popup::NewsSystem>(client, news); });
    scenes.registerScene(popup::NewsItem::kSceneName,
                         [&client, news] { return std::make_unique<popup::NewsItem>(client, news); });
    scenes.registerScene(popup::NewsLetters::kReceiveSceneName, [&client, news] {
        return std::make_unique<popup::NewsLetters>(client, news, NewsService::kReceived);
    });
    // Same class as the received box: only the scene name and the third argument, kSent instead of
    // kReceived, tell the two apart.
    scenes.registerScene(popup::NewsLetters::kSendSceneName, [&client, news] {
        return std::make_unique<popup::NewsLetters>(client, news, NewsService::kSent);
    });
    scenes.registerScene(popup::NewsWrite::kSceneName,
                         [&client, news] { return std::make_unique<popup::NewsWrite>(client, news); });
    registerClientScene<popup::Chat>(client);
    registerClientScene<popup::Option>(client);
}

}  // namespace ui
