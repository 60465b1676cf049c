/*
 * Sends the battle commands and the two expansion orders, and settles in what form a reply reaches
 * the caller. A static BattleModel function builds the command, and send takes it with the model,
 * a Delivery and the callback. The six battle commands share the Delivery from battleReply, while
 * expand and expCancel hand the reply on unshaped.
 */
#include "libs/service/BattleService.hpp"

#include "libs/service/ReplyForms.hpp"

namespace libs::service {

using libs::model::BattleModel;

namespace {

// A `BattleReply` {Data, User, Heroes}.
Delivery battleReply() {
    return Delivery::shapedOrCode(pickFields({replyField::kData, kUserField, replyField::kHeroes}));
}

}  // namespace

void BattleService::war(int heroId, int regionId, int mapPointId, ServiceCallback callback) {
    send(model_, BattleModel::war(heroId, regionId, mapPointId), battleReply(), std::move(callback));
}

void BattleService::warExp(int heroId, ServiceCallback callback) {
    send(model_, BattleModel::warExp(heroId), battleReply(), std::move(callback));
}

void BattleService::warChallenge(int heroId, ServiceCallback callback) {
    send(model_, BattleModel::warChallenge(heroId), battleReply(), std::move(callback));
}

// The ids are passed on in the order given, so heroIds must already hold commander, aide and
// advisor in that order.
void BattleService::warBigWar(const std::vector<int>& heroIds, ServiceCallback callback) {
    send(model_, BattleModel::warBigWar(heroIds), battleReply(), std::move(callback));
}

void BattleService::arenaBattle(ServiceCallback callback) {
    send(model_, BattleModel::arenaBattle(), battleReply(), std::move(callback));
}

void BattleService::baseWarBattle(ServiceCallback callback) {
    send(model_, BattleModel::baseWarBattle(), battleReply(), std::move(callback));
}

// With asItCame an error code arrives the same way as a good reply, so the callback has to tell
// them apart itself.
void BattleService::expand(int regionId, ServiceCallback callback) {
    send(model_, BattleModel::expand(regionId), Delivery::asItCame(), nullAsNothing(std::move(callback)));
}

void BattleService::expCancel(ServiceCallback callback) {
    send(model_, BattleModel::expandCancel(), Delivery::asItCame(), nullAsNothing(std::move(callback)));
}

}  // namespace libs::service
