#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace ui::popup {

// The arithmetic of the market exchange. Resources are numbered 1 lumber, 2 stone, 3 iron, 4 gold; the
// source is any of them, the target lumber, stone or iron. The amount given is a multiple of 100, bounded by
// the source's whole hundreds and by what the target's free room can take at the market's rate.
class ExchangeCalc {
  public:
    enum Resource { Lumber = 1, Stone = 2, Iron = 3, Gold = 4 };
    enum class Column { Source, Target };
    static constexpr int64_t kStep = 100;
    static constexpr int kSliderMax = 100;

    // What the screen shows after a change: the slider's place when it must move, and the amount.
    struct Outcome {
        std::optional<double> slider;
        bool changed = false;  // the amount or the choice changed
    };

    // Holdings H[1..4] and the capacity C, rounded down; the rate ρ.
    void setHoldings(const std::array<int64_t, 5>& holdings, int64_t capacity);
    void setRate(double rate) { rate_ = rate; }
    // Back to an amount of 0, with the mode computed again.
    void resetAmount();

    // A choice of a column's resource; refused (false) for the other column's resource or gold as target.
    bool choose(Column column, Resource resource);
    Outcome slide(int value);
    Outcome plus();
    Outcome minus();

    Resource source() const { return source_; }
    Resource target() const { return target_; }
    int64_t amount() const { return amount_; }
    // 0: all of the source fits into the target's free room; 1: the free room is the limit.
    int mode() const { return mode_; }
    double rate() const { return rate_; }
    int64_t holding(Resource r) const { return holdings_[r]; }
    int64_t capacity() const { return capacity_; }
    // The source's holding that stays and the target's holding after the exchange.
    int64_t sourceLeft() const { return holdings_[source_] - amount_; }
    int64_t targetAfter() const { return holdings_[target_] + proceeds(amount_); }
    bool confirmable() const { return amount_ > 0; }

    // The codes sent with "Exchange": source 0 gold, 1 lumber, 2 stone, 3 iron; target 1 to 3.
    static int sourceCode(Resource r) { return r == Gold ? 0 : r; }
    static int targetCode(Resource r) { return r; }

  private:
    int64_t proceeds(int64_t amount) const;
    int64_t freeRoom() const { return capacity_ - holdings_[target_]; }
    // Whether the target can take one more step of 100 with `room` left.
    bool takesAStep(int64_t room) const { return rate_ > 0 && static_cast<double>(room) >= rate_ * kStep; }
    void computeMode();
    // Where the slider stands for the amount after a plus or minus step.
    Outcome placeSlider() const;

    std::array<int64_t, 5> holdings_{};
    int64_t capacity_ = 0;
    double rate_ = 0;
    Resource source_ = Gold, target_ = Lumber;
    int64_t amount_ = 0;
    int mode_ = 0;
};

}  // namespace ui::popup
