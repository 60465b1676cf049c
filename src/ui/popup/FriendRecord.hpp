#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace ui::popup {

// The 14 digits of a wire date given as a number or a text; empty for anything else.
std::string wireDateDigits(const nlohmann::json& value);

// The parts of a 14-digit date (yyyymmddhhmmss) as the friend screens show them: each part the digits as
// sent, leading zeros kept. A number is first written as its decimal digits; a date that is not 14 digits
// gives empty parts.
struct FriendDate {
    std::string year, month, day, hour, minute, second;

    static FriendDate decodeDate(const nlohmann::json& value);
    // "2013/05/07".
    std::string dayText() const;
    // "09:05".
    std::string timeText() const;
};

// Reading one `FriendRecord` of "FrGet": the friend's id, texts and the count of owned regions.
namespace FriendRecord {

int64_t friendId(const nlohmann::json& record);
// The number of set bits of `Regions` (one per owned region).
int regionCount(const nlohmann::json& record);
// The "UI" text key of the race; empty for an unknown race.
std::string raceKey(const nlohmann::json& record);
// "Lv." and the level.
std::string levelText(const nlohmann::json& record);

}  // namespace FriendRecord

}  // namespace ui::popup
