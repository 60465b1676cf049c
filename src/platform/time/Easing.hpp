#pragma once

#include <functional>

namespace platform {

// Maps the elapsed fraction of a transition (0..1) to the fraction of the change applied.
using Easing = std::function<double(double)>;

namespace easing {
double linear(double p);
double inQuad(double p);
double outQuad(double p);
double inOutQuad(double p);
double inExpo(double p);
double outExpo(double p);
double inOutExpo(double p);
}  // namespace easing

}  // namespace platform
