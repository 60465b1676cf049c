/*
 * Turns two lists of effect descriptions into the stat changes between two items. Each text is
 * parsed into a stat and a number, the numbers are summed per stat for either side, and a shared
 * order list fixes the sequence of the result.
 */
#include "ui/control/TooltipStats.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace ui::control {

namespace {

struct StatEntry {
    std::string stat;
    double value = 0;
};

std::optional<StatEntry> readEffect(const std::string& description) {
    // The name keeps its spaces: "ATK + 12" gives "ATK " and 12, a different stat from the "ATK"
    // of "ATK+12".
    const auto plus = description.rfind('+');
    if (plus == std::string::npos) return std::nullopt;
    std::string number = description.substr(plus + 1);
    // from_chars does not skip leading blanks, and the end check below rejects trailing ones, so
    // both are trimmed.
    number.erase(0, number.find_first_not_of(' '));
    number.erase(number.find_last_not_of(' ') + 1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return StatEntry{description.substr(0, plus), value};
}

}  // namespace

std::vector<StatDifference> statDifferences(const std::vector<std::string>& itemEffects,
                                            const std::vector<std::string>& wornEffects) {
    std::vector<std::string> order;
    std::map<std::string, double> item, worn;
    const auto sum = [&order](const std::vector<std::string>& effects, std::map<std::string, double>& into) {
        for (const std::string& description : effects) {
            const auto entry = readEffect(description);
            if (!entry) continue;
            if (std::find(order.begin(), order.end(), entry->stat) == order.end())
                order.push_back(entry->stat);
            into[entry->stat] += entry->value;
        }
    };
    sum(itemEffects, item);
    sum(wornEffects, worn);
    std::vector<StatDifference> differences;
    for (const std::string& stat : order) {
        // A stat missing on one side reads as 0: worn "DEF+3" alone gives -3.
        const double difference = item[stat] - worn[stat];
        if (difference != 0) differences.push_back({stat, difference});
    }
    return differences;
}

}  // namespace ui::control
