/*
 * Sends the steps of a gem purchase. Five of the six requests go through charge, which gives them
 * one shared Delivery, and coinCharge alone reduces its reply to a code. Nothing here links the
 * steps, so the caller keeps their order: coinChargeTry before the store purchase, then the
 * request that carries the proof or receipt.
 */
#include "libs/service/ChargeService.hpp"

namespace libs::service {

using libs::model::ChargeModel;

// codeWhenAbsent gives the callback a code when no reply decoded, so a purchase screen that waits
// for an answer still gets one.
void ChargeService::charge(const libs::model::Command& command, ServiceCallback callback) {
    send(model_, command, Delivery::asItCame().codeWhenAbsent(), std::move(callback));
}

void ChargeService::coinChargeTry(int storeType, const std::string& productId, const std::string& account,
                                  ServiceCallback callback) {
    charge(ChargeModel::coinChargeTry(storeType, productId, account), std::move(callback));
}

void ChargeService::getTId(ServiceCallback callback) {
    charge(ChargeModel::getTId(), std::move(callback));
}

void ChargeService::coinCharge2(int storeType, const std::string& account, const std::string& proof,
                                ServiceCallback callback) {
    charge(ChargeModel::coinCharge2(storeType, account, proof), std::move(callback));
}

void ChargeService::coinChargeFriend(int storeType, const std::string& account, int64_t friendId,
                                     const std::string& proof, ServiceCallback callback) {
    charge(ChargeModel::coinChargeFriend(storeType, account, friendId, proof), std::move(callback));
}

void ChargeService::coinChargeName(int storeType, const std::string& account, const std::string& name,
                                   const std::string& proof, ServiceCallback callback) {
    charge(ChargeModel::coinChargeName(storeType, account, name, proof), std::move(callback));
}

// This bypasses charge because its callback expects a bare code, not the reply.
void ChargeService::coinCharge(int storeType, const std::string& receipt, const std::string& account,
                               ServiceCallback callback) {
    send(model_, ChargeModel::coinCharge(storeType, receipt, account), Delivery::codeOnly(),
         std::move(callback));
}

}  // namespace libs::service
