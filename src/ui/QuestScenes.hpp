#pragma once

#include <memory>

class Client;

namespace ui {

namespace popup {
class QuestInfo;
}

// The quest list and the quest detail it opens (`goQuestInfo`); gives the detail.
std::shared_ptr<popup::QuestInfo> registerQuestScenes(Client& client);

}  // namespace ui
