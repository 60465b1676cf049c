/*
 * Maps reward and resource numbers to icons through two small tables that share one range-checked
 * lookup.
 */
#include "libs/enum/CollectedType.hpp"

#include <span>

namespace libs::enum_::CollectedType {

namespace {

// The tables differ in order and start: reward 1 is Farmhouse, but resource 0 is Sawmill and
// Farmhouse is resource 3.
constexpr std::array kArrangeRewards{Farmhouse, Sawmill, Quarry, Furnace};
constexpr int kFirstArrangeReward = 1;
constexpr std::array kGatherResources{Sawmill, Quarry, Furnace, Farmhouse};

// Negative positions are rejected before the cast, so reward type 0, position -1, gives nullopt.
std::optional<CollectedIcon> at(std::span<const CollectedIcon> icons, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= icons.size()) return std::nullopt;
    return icons[static_cast<std::size_t>(position)];
}

}  // namespace

std::optional<CollectedIcon> arrangeReward(int rewardType) {
    return at(kArrangeRewards, rewardType - kFirstArrangeReward);
}

std::optional<CollectedIcon> gatherResource(int resource) {
    return at(kGatherResources, resource);
}

}  // namespace libs::enum_::CollectedType
