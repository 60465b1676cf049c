/*
 * Sends the shared gem-paid actions, with or without a parameter.
 */
#include "libs/service/CommonService.hpp"

namespace libs::service {

using libs::model::CommonModel;

// User is the one field named for a success reply; Heroes depends on the action, so callers must
// check for it before reading it.
void CommonService::coinAction(int actId, ServiceCallback callback) {
    send(model_, CommonModel::coinAction(actId), Delivery::replyOrCode({kUserField}), std::move(callback));
}

void CommonService::coinActionPrm(int actId, int64_t param, ServiceCallback callback) {
    send(model_, CommonModel::coinActionPrm(actId, param), Delivery::replyOrCode({kUserField}),
         std::move(callback));
}

}  // namespace libs::service
