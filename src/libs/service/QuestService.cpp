/*
 * Sends the quest's completion as reply or code, naming just the user field for the delivery.
 */
#include "libs/service/QuestService.hpp"

namespace libs::service {

void QuestService::completeQuest(int questId, ServiceCallback callback) {
    send(model_, libs::model::QuestModel::completeQuest(questId), Delivery::replyOrCode({kUserField}),
         std::move(callback));
}

}  // namespace libs::service
