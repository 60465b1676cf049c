/*
 * Builds a fixed friend-list reply as JSON text, with no input and the same result on every call.
 * One helper shapes each friend, and two loops fill separate arrays that the reply carries beside
 * their total.
 */
#include "ui/popup/FriendTalpoSample.hpp"

#include <nlohmann/json.hpp>

namespace ui::popup {

namespace {

constexpr int kPlaying = 16, kOthers = 4;
// Ids run from 88000000001 to 88000000016 and from 88000000101 to 88000000104, so the groups share
// none; they exceed 32 bits, hence int64_t.
constexpr int64_t kFirstPlaying = 88000000001, kFirstOther = 88000000101;

nlohmann::json entry(int64_t id, const std::string& nickname, bool blocked) {
    return {{"user_id", std::to_string(id)}, {"nickname", nickname},       {"friend_nickname", nickname},
            {"profile_image_url", ""},       {"message_blocked", blocked}, {"hashed_talk_user_id", ""}};
}

}  // namespace

std::string simulatorTalpoFriends() {
    nlohmann::json playing = nlohmann::json::array(), others = nlohmann::json::array();
    for (int i = 0; i < kPlaying; ++i)
        playing.push_back(entry(kFirstPlaying + i, "Player " + std::to_string(i + 1), false));
    // The last one, i = 3 or "Friend 4", is the one with messages blocked.
    for (int i = 0; i < kOthers; ++i)
        others.push_back(entry(kFirstOther + i, "Friend " + std::to_string(i + 1), i == kOthers - 1));
    return nlohmann::json{{"status", 0},
                          {"friends_count", kPlaying + kOthers},
                          {"app_friends_info", playing},
                          {"friends_info", others}}
        .dump();
}

}  // namespace ui::popup
