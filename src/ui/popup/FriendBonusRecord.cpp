/*
 * Keeps a per-user table of bonus and invitation days in an option, and does the calendar
 * arithmetic on such days. The table in memory is the working copy: reads use it, and each change
 * writes it back whole. Loading therefore has to come before the first change, or saving would
 * replace the stored entries with the new one alone.
 */
#include "ui/popup/FriendBonusRecord.hpp"

#include <chrono>

#include "libs/utils/MyOption.hpp"
#include "ui/popup/FriendRecord.hpp"

namespace ui::popup {

namespace {

constexpr std::size_t kDayDigits = 8;

// Splits 20240105 into 2024, 1 and 5. Impossible dates such as 20230229 give nothing.
std::optional<std::chrono::sys_days> calendarDay(int64_t yyyymmdd) {
    using namespace std::chrono;
    const year_month_day day{year{static_cast<int>(yyyymmdd / 10000)},
                             month{static_cast<unsigned>(yyyymmdd / 100 % 100)},
                             std::chrono::day{static_cast<unsigned>(yyyymmdd % 100)}};
    if (yyyymmdd <= 0 || !day.ok()) return std::nullopt;
    return sys_days{day};
}

}  // namespace

void FriendBonusRecord::loadFriendInfo() {
    const nlohmann::json stored = option_.getFRIENDBONUS();
    // Anything stored that is not an object becomes an empty table, so the lookups by user id can
    // rely on an object.
    table_ = stored.is_object() ? stored : nlohmann::json::object();
}

std::optional<int64_t> FriendBonusRecord::getFriendInfo(const std::string& userId, const char* field) const {
    const auto entry = table_.find(userId);
    if (entry == table_.end() || !entry->is_object()) return std::nullopt;
    const auto value = entry->find(field);
    if (value == entry->end() || !value->is_number_integer()) return std::nullopt;
    return value->get<int64_t>();
}

void FriendBonusRecord::setFriendInfo(const std::string& userId, std::optional<int64_t> tradeTime,
                                      std::optional<int64_t> inviteTime) {
    nlohmann::json& entry = table_[userId];
    // A malformed entry is replaced by an empty object, since assigning a named field to another
    // JSON type would throw.
    if (!entry.is_object()) entry = nlohmann::json::object();
    if (tradeTime) entry[kTradeTime] = *tradeTime;
    if (inviteTime) entry[kInviteTime] = *inviteTime;
    saveFriendInfo();
}

void FriendBonusRecord::saveFriendInfo() {
    option_.setFRIENDBONUS(table_);
}

std::optional<int64_t> serverDay(const nlohmann::json& serverTime) {
    const std::string digits = wireDateDigits(serverTime);
    if (digits.empty()) return std::nullopt;
    const int64_t day = std::stoll(digits.substr(0, kDayDigits));
    if (!calendarDay(day)) return std::nullopt;
    return day;
}

std::optional<int64_t> daysBetween(int64_t earlier, int64_t later) {
    const auto from = calendarDay(earlier), to = calendarDay(later);
    if (!from || !to) return std::nullopt;
    // Goes through real dates because the numbers cannot be subtracted: 20240228 to 20240301 is 2
    // days, not 73. The result is negative when `later` comes first.
    return (*to - *from).count();
}

}  // namespace ui::popup
