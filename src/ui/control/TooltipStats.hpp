#pragma once

#include <string>
#include <vector>

namespace ui::control {

// One stat of a comparison: the item's sum minus the worn item's.
struct StatDifference {
    std::string stat;
    double difference = 0;
};

// Compares two items by their effect descriptions, each read as a stat name, a "+" and a number (split at
// the last "+"; a description without one, or without a number after it, counts nothing). Stats come in the
// order they first occur, the item's first; equal stats are left out.
std::vector<StatDifference> statDifferences(const std::vector<std::string>& itemEffects,
                                            const std::vector<std::string>& wornEffects);

}  // namespace ui::control
