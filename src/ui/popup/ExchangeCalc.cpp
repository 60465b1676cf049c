/*
 * Holds the amount of the exchange in whole hundreds and translates between it and the slider.
 * Choosing a resource puts the amount back to 0 and picks the mode, which says whether the source
 * or the target's free room is the limit. The slider is then read, and after plus or minus placed,
 * on the scale of that mode.
 */
#include "ui/popup/ExchangeCalc.hpp"

#include <algorithm>
#include <cmath>

namespace ui::popup {

namespace {

int64_t downToStep(double value) {
    return static_cast<int64_t>(std::floor(value / ExchangeCalc::kStep)) * ExchangeCalc::kStep;
}

}  // namespace

// Amount and mode stay as they were, so resetAmount has to follow, as it must after setRate.
void ExchangeCalc::setHoldings(const std::array<int64_t, 5>& holdings, int64_t capacity) {
    holdings_ = holdings;
    capacity_ = capacity;
}

int64_t ExchangeCalc::proceeds(int64_t amount) const {
    return static_cast<int64_t>(std::floor(static_cast<double>(amount) * rate_));
}

void ExchangeCalc::computeMode() {
    mode_ = static_cast<double>(holdings_[source_]) * rate_ < static_cast<double>(freeRoom()) ? 0 : 1;
}

void ExchangeCalc::resetAmount() {
    amount_ = 0;
    computeMode();
}

bool ExchangeCalc::choose(Column column, Resource resource) {
    if (resource < Lumber || resource > Gold) return false;
    if (column == Column::Source) {
        if (resource == target_) return false;
        source_ = resource;
    } else {
        if (resource == source_ || resource == Gold) return false;
        target_ = resource;
    }
    resetAmount();
    return true;
}

ExchangeCalc::Outcome ExchangeCalc::slide(int value) {
    const int64_t room = freeRoom();
    if (!takesAStep(room)) return {0.0, false};
    const int v = std::clamp(value, 0, kSliderMax);
    // With 1250 held, a value of 50 gives 50 * 12 = 600, and 33 gives 396, cut to 300.
    if (mode_ == 0)
        amount_ = downToStep(static_cast<double>(v * (holdings_[source_] / kStep)));
    else
        amount_ = downToStep(std::floor(static_cast<double>(room) * v / kSliderMax / rate_));
    return {std::nullopt, true};
}

ExchangeCalc::Outcome ExchangeCalc::plus() {
    const int64_t roomLeft = capacity_ - targetAfter();
    // When no further step fits, the amount stays and the slider goes to its end.
    if (!takesAStep(roomLeft) || holdings_[source_] - amount_ < kStep) return {double(kSliderMax), false};
    amount_ += kStep;
    return placeSlider();
}

ExchangeCalc::Outcome ExchangeCalc::placeSlider() const {
    double at = 0;
    if (mode_ == 0) {
        if (holdings_[source_] > 0) at = kSliderMax * static_cast<double>(amount_) / holdings_[source_];
    } else if (const int64_t room = freeRoom(); room > 0) {
        // The share of the free room already used: a room of 1000 with 250 left gives 75.
        at = kSliderMax - kSliderMax * static_cast<double>(capacity_ - targetAfter()) / room;
    }
    return {std::clamp(at, 0.0, double(kSliderMax)), true};
}

ExchangeCalc::Outcome ExchangeCalc::minus() {
    amount_ = std::max<int64_t>(0, amount_ - kStep);
    return placeSlider();
}

}  // namespace ui::popup
