/*
 * Sends the account and login commands and keeps the stored session in the shared MasterData in
 * step with two of them. Most methods pass the reply straight to the callback. logout clears the
 * stored login id and cookie, and createAccount stores a new cookie and then chains a second
 * request through loadUserInfo.
 */
#include "libs/service/MainService.hpp"

#include "ui/MasterData.hpp"

namespace libs::service {

using libs::model::MainModel;

void MainService::loadUserInfo(ServiceCallback callback) {
    send(model_, MainModel::getUserInfo(), Delivery::asItCame(), std::move(callback));
}

// The reply goes to the callback unread and masterData_ stays as it is, so storing what a login
// returns is up to the caller. The same holds for loginVX and loginCheckVX.
void MainService::login(const std::string& id, const std::string& pw, ServiceCallback callback) {
    send(model_, MainModel::login(id, pw), Delivery::asItCame(), std::move(callback));
}

void MainService::loginVX(const std::string& userId, const std::string& password,
                          const std::string& deviceIdDigest, const std::string& osId,
                          const std::string& osVersion, const std::string& appId, int platformCode,
                          const std::string& oauth, ServiceCallback callback) {
    send(model_,
         MainModel::loginVX(userId, password, deviceIdDigest, osId, osVersion, appId, platformCode, oauth),
         Delivery::asItCame(), std::move(callback));
}

void MainService::loginCheckVX(const std::string& guid, const std::string& authToken,
                               const std::string& deviceIdDigest, const std::string& model,
                               const std::string& osId, const std::string& makeCodeNo,
                               ServiceCallback callback) {
    send(model_, MainModel::loginCheckVX(guid, authToken, deviceIdDigest, model, osId, makeCodeNo),
         Delivery::asItCame(), std::move(callback));
}

void MainService::logout(ServiceCallback callback) {
    send(model_, MainModel::logout(), Delivery::nothing(), std::move(callback));
    // This does not wait for the reply, so the local session ends even when the logout request
    // fails.
    masterData_.LoginId.clear();
    masterData_.Cookie.clear();
}

void MainService::createAccount(const std::string& name, int raceId, const std::string& authToken,
                                int storeType, const std::string& talpoUserId, ServiceCallback callback) {
    // Reduces a success reply to its cookie text. A missing cookie, or one that is not text,
    // becomes a number, which the callback below tells apart as a code.
    const auto cookieOf = [](const nlohmann::json& reply) {
        return hasFields(reply, {{"Cookie", ReplyField::Type::Text}}) ? reply["Cookie"]
                                                                      : nlohmann::json(kNoReplyCode);
    };
    // The callback captures this and uses masterData_, so the service and the master data must
    // both outlive the pending request.
    send(model_, MainModel::createAccount(name, raceId, authToken, storeType, talpoUserId),
         Delivery::shapedOrCode(cookieOf),
         [this, callback = std::move(callback)](const ServiceValue& cookie) {
             // Covers a server error, a reply that did not decode and a reply without a cookie. In
             // each case the stored cookie stays unchanged and no second request is sent.
             if (cookie.isCode()) {
                 if (callback) callback(cookie);
                 return;
             }
             // The conversion would throw on anything but text, and cookieOf has let only text
             // through. The cookie must be stored before the next call, since the user request is
             // sent with it.
             masterData_.Cookie = cookie.value().get<std::string>();
             // The captured callback is const inside this lambda, so it is copied here. It may be
             // empty, which is why the branch above tests it before calling.
             loadUserInfo(callback);
         });
}

void MainService::getServerList(ServiceCallback callback) {
    send(model_, MainModel::getServerList(), Delivery::asItCame(), std::move(callback));
}

void MainService::getVer(ServiceCallback callback) {
    send(model_, MainModel::getVer(), Delivery::asItCame(), std::move(callback));
}

void MainService::getUserName(const std::string& makeCodeNo, const std::string& guid,
                              ServiceCallback callback) {
    send(model_, MainModel::getUserName(makeCodeNo, guid), Delivery::asItCame(), std::move(callback));
}

void MainService::getUserId(const std::string& name, ServiceCallback callback) {
    send(model_, MainModel::getUserId(name), Delivery::asItCame(), std::move(callback));
}

void MainService::getUserNameByTalpo(const std::string& talpoUserId, ServiceCallback callback) {
    send(model_, MainModel::getUserNameByTalpo(talpoUserId), Delivery::asItCame(), std::move(callback));
}

void MainService::reset(ServiceCallback callback) {
    send(model_, MainModel::reset(), Delivery::asItCame(), std::move(callback));
}

// Unlike logout, this leaves the stored login id and cookie untouched.
void MainService::deleteUser(ServiceCallback callback) {
    send(model_, MainModel::deleteUser(), Delivery::asItCame(), std::move(callback));
}

}  // namespace libs::service
