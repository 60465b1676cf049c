/*
 * Sends the friend requests, using two shared reply forms. Commands that change something use
 * action, which separates a success reply from a code, and reads use query, which hands the reply
 * on as it came. tpFriendGet has a form of its own because it names the fields it needs. Each form
 * is marked skipWhenAbsent, so a caller should not depend on its callback to end a waiting state.
 */
#include "libs/service/FriendService.hpp"

namespace libs::service {

using libs::model::FriendModel;

namespace {

// No fields are named, so a success reply is not tied to a User record or any other content.
Delivery action() {
    return Delivery::replyOrCode().skipWhenAbsent();
}

Delivery query() {
    return Delivery::asItCame().skipWhenAbsent();
}

}  // namespace

void FriendService::frRequest(const std::string& friendName, ServiceCallback callback) {
    send(model_, FriendModel::frRequest(friendName), action(), std::move(callback));
}

void FriendService::frRequestTalpo(const std::string& talpoUserId, ServiceCallback callback) {
    send(model_, FriendModel::frRequestTalpo(talpoUserId), action(), std::move(callback));
}

void FriendService::frAccept(int64_t friendId, ServiceCallback callback) {
    send(model_, FriendModel::frAccept(friendId), action(), std::move(callback));
}

void FriendService::frDelete(int64_t friendId, ServiceCallback callback) {
    send(model_, FriendModel::frDelete(friendId), action(), std::move(callback));
}

void FriendService::frTrade(int64_t friendId, ServiceCallback callback) {
    send(model_, FriendModel::frTrade(friendId), action(), std::move(callback));
}

void FriendService::frGet(int tab, int64_t anchorId, int direction, ServiceCallback callback) {
    send(model_, FriendModel::frGet(tab, anchorId, direction), query(), std::move(callback));
}

void FriendService::frCount(int tab, ServiceCallback callback) {
    send(model_, FriendModel::frCount(tab), query(), std::move(callback));
}

// ServerTime must be a number here, next to User, so the callback can calculate with it without
// testing its type.
void FriendService::tpFriendGet(ServiceCallback callback) {
    send(model_, FriendModel::tpFriendGet(),
         Delivery::replyOrCode({kUserField, {"ServerTime", ReplyField::Type::Number}}).skipWhenAbsent(),
         std::move(callback));
}

void FriendService::getServerTime(ServiceCallback callback) {
    send(model_, FriendModel::getServerTime(), query(), std::move(callback));
}

}  // namespace libs::service
