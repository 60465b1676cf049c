/*
 * Turns raw JSON fields of a friend record into what the rows show. Dates pass through one strict
 * digit check before being cut into parts, so a malformed one ends as empty text.
 */
#include "ui/popup/FriendRecord.hpp"

#include <algorithm>

#include "cls/utils/JsonRead.hpp"

namespace ui::popup {

namespace {

constexpr std::size_t kDateDigits = 14;

}  // namespace

std::string wireDateDigits(const nlohmann::json& value) {
    std::string digits;
    // `is_number_integer` is also true for unsigned values, so the unsigned case is tested first.
    // The bound on floats keeps the cast in range.
    if (value.is_number_unsigned())
        digits = std::to_string(value.get<uint64_t>());
    else if (value.is_number_integer())
        digits = std::to_string(value.get<int64_t>());
    else if (value.is_number_float() && value.get<double>() >= 0 && value.get<double>() < 1e15)
        digits = std::to_string(static_cast<uint64_t>(value.get<double>()));
    else if (value.is_string())
        digits = value.get<std::string>();
    // Length alone isn't enough: a minus sign and 13 digits also make 14 characters.
    const bool valid = digits.size() == kDateDigits &&
                       std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    return valid ? digits : std::string();
}

FriendDate FriendDate::decodeDate(const nlohmann::json& value) {
    const std::string digits = wireDateDigits(value);
    if (digits.empty()) return {};
    // 20130507090500 gives "2013", "05", "07", "09", "05" and "00".
    return {digits.substr(0, 4), digits.substr(4, 2),  digits.substr(6, 2),
            digits.substr(8, 2), digits.substr(10, 2), digits.substr(12, 2)};
}

std::string FriendDate::dayText() const {
    if (year.empty()) return "";
    return year + "/" + month + "/" + day;
}

std::string FriendDate::timeText() const {
    if (hour.empty()) return "";
    return hour + ":" + minute;
}

namespace FriendRecord {

int64_t friendId(const nlohmann::json& record) {
    return cls::utils::jsonInt(record, "FriendId");
}

int regionCount(const nlohmann::json& record) {
    // A negative value counts as no regions; cast directly, it would set the high bits.
    auto regions = static_cast<uint64_t>(std::max<int64_t>(0, cls::utils::jsonInt(record, "Regions")));
    int count = 0;
    while (regions != 0) {
        // Each pass clears the lowest set bit: 13 (1101) becomes 12, 8, then 0, giving 3.
        regions &= regions - 1;
        ++count;
    }
    return count;
}

std::string raceKey(const nlohmann::json& record) {
    // The fallback is -1 because 0 is a real race.
    switch (cls::utils::jsonInt(record, "RaceId", -1)) {
        case 0:
            return "TEXT_RACE_EUROPE";
        case 1:
            return "TEXT_RACE_ARAB";
        case 2:
            return "TEXT_RACE_CHINA";
        default:
            return "";
    }
}

std::string levelText(const nlohmann::json& record) {
    return "Lv." + std::to_string(cls::utils::jsonInt(record, "Lv"));
}

}  // namespace FriendRecord

}  // namespace ui::popup
