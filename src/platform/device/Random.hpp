#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// The client's random numbers: seeded from the clock when made, re-seedable (tests seed it for a fixed
/// sequence).
class Random {
  public:
    Random();
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    void seed(std::uint64_t value) { engine_.seed(value); }
    void seedFromClock();

    /// A whole number from `low` to `high`, both included (in either order).
    std::int64_t between(std::int64_t low, std::int64_t high);
    /// A number from 0 (included) to 1 (excluded).
    double unit();

  private:
    std::mt19937_64 engine_;
};

}  // namespace platform
