#pragma once

#include <string>

#include "libs/model/MainModel.hpp"
#include "libs/service/GameService.hpp"

namespace ui {
class MasterData;
}

namespace libs::service {

// The account and login commands. Every callback gets the reply as it came, except where noted.
class MainService : public GameService {
  public:
    MainService(const libs::model::ModelContext& context, ui::MasterData& masterData)
        : model_(context), masterData_(masterData) {}

    void loadUserInfo(ServiceCallback callback);
    void login(const std::string& id, const std::string& pw, ServiceCallback callback);
    // `deviceIdDigest` is the SHA-1 of the device id; `oauth` the Base64 authorisation text, or "" from the
    // login scene.
    void loginVX(const std::string& userId, const std::string& password, const std::string& deviceIdDigest,
                 const std::string& osId, const std::string& osVersion, const std::string& appId,
                 int platformCode, const std::string& oauth, ServiceCallback callback);
    void loginCheckVX(const std::string& guid, const std::string& authToken,
                      const std::string& deviceIdDigest, const std::string& model, const std::string& osId,
                      const std::string& makeCodeNo, ServiceCallback callback);
    // The callback is called without a value. The login id and cookie are cleared once the request is sent
    // (the request itself still carries the cookie).
    void logout(ServiceCallback callback);
    // "Register"; on success the reply's cookie is stored and "GetUserInfo" is sent with it, whose reply the
    // callback gets as it came. Otherwise the callback gets the bare code (kNoReplyCode for a reply without a
    // cookie). `authToken` and `talpoUserId` are "0" when there is none.
    void createAccount(const std::string& name, int raceId, const std::string& authToken, int storeType,
                       const std::string& talpoUserId, ServiceCallback callback);
    void getServerList(ServiceCallback callback);
    void getVer(ServiceCallback callback);
    void getUserName(const std::string& makeCodeNo, const std::string& guid, ServiceCallback callback);
    void getUserId(const std::string& name, ServiceCallback callback);
    void getUserNameByTalpo(const std::string& talpoUserId, ServiceCallback callback);
    void reset(ServiceCallback callback);
    void deleteUser(ServiceCallback callback);

    std::optional<platform::Row> getMaxLevel() const { return model_.getMaxLevel(); }
    platform::Rows getYog() const { return model_.getYog(); }

  private:
    libs::model::MainModel model_;
    ui::MasterData& masterData_;
};

}  // namespace libs::service
