#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace libs::utils {
class MyOption;
}

namespace ui::popup {

// The messenger-friend days kept on the device (option "FRIENDBONUS" of the character's box): per messenger
// user id text, the day (yyyymmdd) of the last bonus (`tradeTime`) and of the last invitation
// (`inviteTime`). Loaded whole, changed a field at a time and saved whole after every change.
class FriendBonusRecord {
  public:
    static constexpr const char* kTradeTime = "tradeTime";
    static constexpr const char* kInviteTime = "inviteTime";

    explicit FriendBonusRecord(libs::utils::MyOption& option) : option_(option) {}

    void loadFriendInfo();
    std::optional<int64_t> getFriendInfo(const std::string& userId, const char* field) const;
    // Creates the entry when missing; a field given as nothing stays; then saves.
    void setFriendInfo(const std::string& userId, std::optional<int64_t> tradeTime,
                       std::optional<int64_t> inviteTime);

  private:
    void saveFriendInfo();

    libs::utils::MyOption& option_;
    nlohmann::json table_ = nlohmann::json::object();
};

// The day yyyymmdd from the first 8 digits of a 14-digit server time (a number or its text); nothing for
// anything else.
std::optional<int64_t> serverDay(const nlohmann::json& serverTime);
// Whole days from `earlier` to `later`, both yyyymmdd; nothing when either is not a calendar day.
std::optional<int64_t> daysBetween(int64_t earlier, int64_t later);

}  // namespace ui::popup
