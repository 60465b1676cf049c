#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace libs::enum_ {

struct PopupPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const PopupPoint&, const PopupPoint&) = default;
};

// The geometry of a framed popup. The popup frame writes the panel's top-left corner into x and y, and may
// set count; every record handed out is a fresh copy.
struct PopupRecord {
    int id = 0;
    int w = 0;
    int h = 0;
    std::optional<int> count;            // panels side by side; the frame takes 1 when absent
    std::optional<PopupPoint> shrinkTo;  // (cx, cy): where the popup shrinks to when it closes that way
    double x = 0;
    double y = 0;
    friend bool operator==(const PopupRecord&, const PopupRecord&) = default;
};

namespace PopupType {

// The row of that key, or nothing for a key outside the table.
std::optional<PopupRecord> make(std::string_view name);
// Every row, by key.
std::map<std::string, PopupRecord, std::less<>> makeAll();

}  // namespace PopupType

}  // namespace libs::enum_
