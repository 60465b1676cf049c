/*
 * Registers the quest list as a scene, but keeps the quest detail as a single object that the
 * goQuestInfo link opens and that the link's function and the caller own together.
 */
#include "ui/QuestScenes.hpp"

#include "Client.hpp"
#include "ui/SceneRegistration.hpp"
#include "ui/popup/QuestInfo.hpp"
#include "ui/popup/QuestList.hpp"

namespace ui {

std::shared_ptr<popup::QuestInfo> registerQuestScenes(Client& client) {
    registerClientScene<popup::QuestList>(client);
    auto detail = std::make_shared<popup::QuestInfo>(client);
    client.myLink.goQuestInfo.bind(
        [detail](popup::QuestInfo::ShowList showList, int tab, libs::utils::MyLink::Callback closeList) {
            detail->open(std::move(showList), tab, std::move(closeList));
        });
    return detail;
}

}  // namespace ui
