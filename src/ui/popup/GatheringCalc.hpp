#pragma once

#include <cstdint>

namespace ui::popup {

// The choice of the gathering screen: how many gather orders to spend at once. The maximum is the whole
// orders held, at most the building's level; each order yields a fixed gain; lumber, stone and iron may not
// fill the storage past its capacity (gold is never capped). The slider and PLUS refuse a count whose
// projection reaches the capacity; at entry, one order landing exactly on it is still allowed.
class GatheringCalc {
  public:
    struct Holding {
        double orders = 0;    // `Gather` of `Res`
        int64_t level = 0;    // the building's `MainLv`
        double stock = 0;     // the resource held
        double capacity = 0;  // `ResCapa`
        double perOrder = 0;  // gain of one order
        bool capped = true;   // false for gold
    };

    // Entry: the maximum, a count of 1 (0 without orders or when one order would overflow the storage).
    void enter(const Holding& holding);
    // Slider moved to `percent`; false when the move was refused.
    bool slide(int percent);
    // One order more or less; false when the count stayed.
    bool plus();
    bool minus();

    int64_t maximum() const { return maximum_; }
    int64_t count() const { return count_; }
    int64_t gain() const { return gainOf(count_); }
    int64_t stock() const;
    // The slider's place for the count, in percent; 0 without a maximum.
    int sliderPercent() const;
    // Whether the count may be sent.
    bool executable() const { return count_ > 0; }

  private:
    int64_t gainOf(int64_t count) const;
    // Whether `count` orders would fill the storage up to its capacity or past it.
    bool reachesCapacity(int64_t count) const;

    Holding holding_;
    int64_t maximum_ = 0;
    int64_t count_ = 0;
};

}  // namespace ui::popup
