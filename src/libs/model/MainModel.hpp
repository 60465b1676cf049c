#pragma once

#include <string>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// The account commands (version check, login, server list, character name and creation, user record,
// logout, reset and deletion) and the static reads that go with them.
class MainModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command getUserInfo() { return {"GetUserInfo", {}}; }
    // The development login. Keyed {id, pw}; on the wire in the order id, pw.
    static Command login(const std::string& id, const std::string& pw) { return {"Login", {id, pw}}; }
    static Command loginVX(const std::string& userId, const std::string& password,
                           const std::string& deviceIdDigest, const std::string& osId,
                           const std::string& osVersion, const std::string& appId, int platformCode,
                           const std::string& oauth) {
        return {"LoginVX", {userId, password, deviceIdDigest, osId, osVersion, appId, platformCode, oauth}};
    }
    static Command loginCheckVX(const std::string& guid, const std::string& authToken,
                                const std::string& deviceIdDigest, const std::string& model,
                                const std::string& osId, const std::string& makeCodeNo) {
        return {"LoginCheckVX", {guid, authToken, deviceIdDigest, model, osId, makeCodeNo}};
    }
    static Command logout() { return {"LogoutVX", {}}; }
    static Command createAccount(const std::string& name, int raceId, const std::string& authToken,
                                 int storeType, const std::string& talpoUserId) {
        return {"Register", {name, raceId, authToken, storeType, talpoUserId}};
    }
    static Command getServerList() { return {"GetServerList", {}}; }
    static Command getVer() { return {"GetVerC", {}}; }
    static Command getUserName(const std::string& makeCodeNo, const std::string& guid) {
        return {"GetUserName", {makeCodeNo, guid}};
    }
    static Command getUserId(const std::string& name) { return {"GetUserId", {name}}; }
    static Command getUserNameByTalpo(const std::string& talpoUserId) {
        return {"GetUserNameByTalpo", {talpoUserId}};
    }
    static Command reset() { return {"Reset", {}}; }
    static Command deleteUser() { return {"DeleteUser", {}}; }

    // The t_SDScalar row "TOWN_LV_MAX" {name, val}.
    std::optional<platform::Row> getMaxLevel() const;
    // Every t_SDYog row: words a new character name must not contain.
    platform::Rows getYog() const;
};

}  // namespace libs::model
