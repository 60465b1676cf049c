/*
 * Sends the arena commands and hands each outcome to the caller's callback. arenaInfo alone takes
 * the reply as it came and shapes it itself, because it must also update the stored arena
 * information.
 */
#include "libs/service/ArenaService.hpp"

#include "libs/service/ReplyForms.hpp"

namespace libs::service {

using libs::model::ArenaModel;

void ArenaService::arenaList(ServiceCallback callback) {
    send(model_, ArenaModel::arenaList(), Delivery::replyOrCode({replyField::kList}), std::move(callback));
}

void ArenaService::arenaInfo(int arenaType, ServiceCallback callback) {
    // The handler captures this and writes through arenaInfo_, so the service and the json it
    // refers to must still exist when the reply arrives.
    send(model_, ArenaModel::arenaInfo(arenaType), Delivery::asItCame(),
         [this, callback = std::move(callback)](const ServiceValue& reply) {
             // Null is handled before shaping because it clears the status; an absent reply goes
             // on to shapeReply as nullopt.
             if (!reply.isAbsent() && reply.value().is_null()) {
                 arenaInfo_ = nullptr;
                 if (callback) callback(ServiceValue());
                 return;
             }
             const std::optional<nlohmann::json> decoded =
                 reply.isAbsent() ? std::nullopt : std::optional<nlohmann::json>(reply.value());
             const ServiceValue value = shapeReply(ValueKind::ReplyOrCode, decoded);
             // Storing comes before the callback, so a callback that reads the arena information
             // finds the new status.
             if (!value.isCode()) arenaInfo_ = value.value();
             if (callback) callback(value);
         });
}

void ArenaService::arenaRegister(int arenaType, int heroId, ServiceCallback callback) {
    send(model_, ArenaModel::arenaRegister(arenaType, heroId), Delivery::replyOrCode(), std::move(callback));
}

void ArenaService::arenaUnregister(ServiceCallback callback) {
    send(model_, ArenaModel::arenaUnregister(), Delivery::replyOrCode(), std::move(callback));
}

void ArenaService::getRanking(ServiceCallback callback) {
    send(model_, ArenaModel::getRanking(), Delivery::replyOrCode(), std::move(callback));
}

}  // namespace libs::service
