/*
 * Keeps the number of gather orders to spend within the orders held, the building's level and the
 * storage. enter sets holding_, maximum_ and the starting count; slide, plus and minus then change
 * the count, or return false and leave it alone.
 */
#include "ui/popup/GatheringCalc.hpp"

#include <algorithm>
#include <cmath>

namespace ui::popup {

// Orders 7.8 at level 5 allow 5. With stock 990, capacity 1000 and 20 per order, even one order
// overflows, so the count starts at 0.
void GatheringCalc::enter(const Holding& holding) {
    holding_ = holding;
    maximum_ =
        std::min(static_cast<int64_t>(std::floor(holding.orders)), std::max<int64_t>(0, holding.level));
    maximum_ = std::max<int64_t>(0, maximum_);
    count_ = maximum_ > 0 ? 1 : 0;
    if (holding_.capped && stock() + gainOf(count_) > static_cast<int64_t>(std::floor(holding_.capacity)))
        count_ = 0;
}

int64_t GatheringCalc::stock() const {
    return static_cast<int64_t>(std::floor(holding_.stock));
}

// Rounds the total, not each order: 2.5 times 3 gives 7.
int64_t GatheringCalc::gainOf(int64_t count) const {
    return static_cast<int64_t>(std::floor(holding_.perOrder * static_cast<double>(count)));
}

bool GatheringCalc::reachesCapacity(int64_t count) const {
    return holding_.capped && stock() + gainOf(count) >= static_cast<int64_t>(std::floor(holding_.capacity));
}

bool GatheringCalc::slide(int percent) {
    // With maximum 8, 10 percent is 0.8, floored to 0 and refused.
    const auto n = static_cast<int64_t>(std::floor(static_cast<double>(maximum_) * percent / 100.0));
    if (n < 1 || reachesCapacity(n)) return false;
    count_ = n;
    return true;
}

bool GatheringCalc::plus() {
    if (count_ < 1 || count_ >= maximum_ || reachesCapacity(count_ + 1)) return false;
    ++count_;
    return true;
}

bool GatheringCalc::minus() {
    if (count_ <= 1) return false;
    --count_;
    return true;
}

int GatheringCalc::sliderPercent() const {
    // Avoids dividing by zero.
    if (maximum_ <= 0) return 0;
    return static_cast<int>(
        std::lround(static_cast<double>(count_) * (100.0 / static_cast<double>(maximum_))));
}

}  // namespace ui::popup
