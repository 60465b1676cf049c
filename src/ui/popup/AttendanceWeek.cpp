/*
 * Turns calendar date texts into comparable numbers and finds the seven-row week that covers a
 * time; the place found there doubles as the bit index into the attendance mask.
 */
#include "ui/popup/AttendanceWeek.hpp"

#include "cls/utils/JsonRead.hpp"

namespace ui::popup {
namespace {
constexpr std::size_t kDaysPerWeek = 7;
constexpr std::size_t kMaxDigits = 14;
}  // namespace

std::optional<int64_t> dateTimeDigits(const std::string& text) {
    int64_t number = 0;
    std::size_t digits = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') continue;
        if (++digits > kMaxDigits) return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (digits == 0) return std::nullopt;
    return number;
}

AttendanceWeek AttendanceWeek::find(const platform::Rows& calendar, int64_t time) {
    for (std::size_t row = 0; row < calendar.size(); ++row) {
        const auto start = dateTimeDigits(cls::utils::jsonText(calendar[row], "startdt"));
        const auto end = dateTimeDigits(cls::utils::jsonText(calendar[row], "enddt"));
        // The start is inclusive and the end exclusive, so a time shared by two adjoining rows
        // belongs to the later one.
        if (!start || !end || *start > time || *end <= time) continue;
        // Weeks begin at multiples of seven: row 9 gives first 7 and position 2.
        const std::size_t first = row - row % kDaysPerWeek;
        return {first, row - first};
    }
    return {};
}

bool attendedOn(int64_t mask, std::size_t position) {
    // The bound is tested before the shift; mask 5 has positions 0 and 2.
    return position < kDaysPerWeek && ((mask >> position) & 1) != 0;
}

}  // namespace ui::popup
