#pragma once

#include <cstdint>
#include <string>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// Friends in the game and through the messenger.
class FriendModel : public GameModel {
  public:
    using GameModel::GameModel;

    // Tabs of "FrGet" and "FrCount".
    static constexpr int kTabRequests = 2;
    static constexpr int kTabFriends = 3;

    // Keyed {friendName}.
    static Command frRequest(const std::string& friendName) { return {"FrRequest", {friendName}}; }
    static Command frRequestTalpo(const std::string& talpoUserId) {
        return {"FrRequestTalpo", {talpoUserId}};
    }
    // Keyed {friendId}.
    static Command frAccept(int64_t friendId) { return {"FrAccept", {friendId}}; }
    static Command frDelete(int64_t friendId) { return {"FrDelete", {friendId}}; }
    static Command frTrade(int64_t friendId) { return {"FrTrade", {friendId}}; }
    // A paged list request. Keyed {tab, id, bf}; on the wire in the order tab, id, bf.
    static Command frGet(int tab, int64_t anchorId, int direction) {
        return {"FrGet", {tab, anchorId, direction}};
    }
    // Keyed {tab}.
    static Command frCount(int tab) { return {"FrCount", {tab}}; }
    static Command tpFriendGet() { return {"TPFriendGet", {}}; }
    static Command getServerTime() { return {"GetServerTime", {}}; }
};

}  // namespace libs::model
