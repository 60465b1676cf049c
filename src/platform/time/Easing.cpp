/*
 * Easing curves as plain functions that run from 0 at p = 0 to 1 at p = 1.
 */
#include "platform/time/Easing.hpp"

#include <cmath>

namespace platform::easing {

double linear(double p) {
    return p;
}

double inQuad(double p) {
    return p * p;
}

double outQuad(double p) {
    return p * (2 - p);
}

double inOutQuad(double p) {
    return p < 0.5 ? 2 * p * p : -1 + (4 - 2 * p) * p;
}

double inExpo(double p) {
    // The power alone gives 2^-10 at p = 0, so the start is set to 0 directly.
    return p <= 0 ? 0 : std::pow(2, 10 * (p - 1));
}

double outExpo(double p) {
    return p >= 1 ? 1 : 1 - std::pow(2, -10 * p);
}

double inOutExpo(double p) {
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    return p < 0.5 ? std::pow(2, 20 * p - 10) / 2 : (2 - std::pow(2, -20 * p + 10)) / 2;
}

}  // namespace platform::easing
