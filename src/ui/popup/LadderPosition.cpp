/*
 * Converts a run counter into laps and stages, and parses the compact formation and date texts.
 * The two lap conversions differ at a full lap: one moves on to the next lap's first stage, the
 * other stays on the last stage reached.
 */
#include "ui/popup/LadderPosition.hpp"

#include <charconv>
#include <cmath>

namespace ui::popup::ladder {

namespace {

// Rounds towards minus infinity where C++ division cuts towards zero: -1 over 5 gives -1, not 0,
// which puts a counter of -1 on lap 0.
int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The whole text must be consumed, so "12x" is refused, as is a number too large for 64 bits.
bool readNumber(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

Position position(int64_t counter, int64_t stages) {
    if (stages < 1) return {};
    const int64_t lap = floorDiv(counter, stages) + 1;
    // With 5 stages, counter 12 is lap 3 with 2 cleared, so stage 3 is current; counter 10 is lap
    // 3, stage 1.
    const int64_t cleared = counter <= 0 ? 0 : counter - (lap - 1) * stages;
    return {lap, cleared + 1};
}

LapStage lapStage(int64_t counter, int64_t stages) {
    if (counter <= 0) return {1, 0};
    if (stages < 1) return {1, counter};
    // A full lap must not roll over here: 10 of 5 gives 2-5, while 12 gives 3-2.
    if (counter % stages == 0) return {counter / stages, stages};
    return {counter / stages + 1, counter % stages};
}

std::string attainment(int64_t counter, int64_t stages) {
    const LapStage at = lapStage(counter, stages);
    return std::to_string(at.lap) + "-" + std::to_string(at.stage);
}

int64_t tenStageLap(int64_t counter) {
    return floorDiv(counter, 10) + 1;
}

int64_t scaled(int64_t count, double multiplier) {
    // The small addition absorbs binary rounding: 100 * 1.15 comes out just under 115 and would
    // otherwise be floored to 114.
    return static_cast<int64_t>(std::floor(static_cast<double>(count) * multiplier + 1e-9));
}

std::vector<FormationTroop> formation(const std::string& milformed) {
    std::vector<FormationTroop> troops;
    int entry = 0;
    for (std::size_t start = 0; start <= milformed.size() && entry < 9;) {
        const std::size_t end = std::min(milformed.find(',', start), milformed.size());
        const std::string cell = milformed.substr(start, end - start);
        start = end + 1;
        // Counted before the cell is checked, so a skipped cell still uses up its grid place:
        // ",,3/20" yields entry 3, left column, top row.
        ++entry;
        const std::size_t slash = cell.find('/');
        int64_t type = 0, count = 0;
        if (slash == std::string::npos || !readNumber(cell.substr(0, slash), type) ||
            !readNumber(cell.substr(slash + 1), count) || count <= 0)
            continue;
        const int index = entry - 1;
        static constexpr int kRowOf[3] = {1, 2, 0};  // middle, bottom, top
        troops.push_back({entry, index / 3, kRowOf[index % 3], static_cast<int>(type), count});
    }
    return troops;
}

std::string shortDate(const std::string& wireDate) {
    if (wireDate.size() < 8) return "";
    return wireDate.substr(2, 2) + "/" + wireDate.substr(4, 2) + "/" + wireDate.substr(6, 2);
}

}  // namespace ui::popup::ladder
