/*
 * Draws whole numbers and fractions from one 64-bit Mersenne Twister, so both kinds of draw
 * advance the same sequence.
 */
#include "platform/device/Random.hpp"

#include <chrono>
#include <utility>

namespace platform {

namespace {

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

Random::Random() : engine_(clockSeed()) {}

void Random::seedFromClock() {
    engine_.seed(clockSeed());
}

std::int64_t Random::between(std::int64_t low, std::int64_t high) {
    // The distribution requires low <= high; between(5, 1) draws from 1 to 5.
    if (high < low) std::swap(low, high);
    return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
}

// Dropping 11 of the 64 bits leaves 53, so the largest result is 1 - 2^-53.
double Random::unit() {
    // The top 53 bits as a fraction: exactly representable, never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace platform
