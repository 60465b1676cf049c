#pragma once

#include <cstdint>
#include <string>

#include "libs/model/FriendModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// Friends in the game and through the messenger. A reply that did not decode calls nothing.
class FriendService : public GameService {
  public:
    explicit FriendService(const libs::model::ModelContext& context) : model_(context) {}

    // Reply or code.
    void frRequest(const std::string& friendName, ServiceCallback callback);
    void frRequestTalpo(const std::string& talpoUserId, ServiceCallback callback);
    void frAccept(int64_t friendId, ServiceCallback callback);
    void frDelete(int64_t friendId, ServiceCallback callback);
    void frTrade(int64_t friendId, ServiceCallback callback);
    // A page of friends (tab 3) or received requests (tab 2) as it came: a bare list of friend rows.
    void frGet(int tab, int64_t anchorId, int direction, ServiceCallback callback);
    void frCount(int tab, ServiceCallback callback);
    // The messenger-friends bonus: reply or code; a success reply carries `User` and `ServerTime`.
    void tpFriendGet(ServiceCallback callback);
    // The server's date and time as a 14-digit number, as it came.
    void getServerTime(ServiceCallback callback);

  private:
    libs::model::FriendModel model_;
};

}  // namespace libs::service
