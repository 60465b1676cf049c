#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/device/Random.hpp"

namespace libs::utils {

// Install ids: 36 characters in groups of 8, 4, 4, 4 and 12 joined by "-", drawn from "A" to "F" and "1" to
// "9"; never one issued before in this run.
class Guid {
  public:
    static constexpr int kMaxAttempts = 20;

    explicit Guid(platform::Random& random) : random_(random) {}

    // Nothing after more than 20 draws in all since the last success.
    std::optional<std::string> generate();

  private:
    platform::Random& random_;
    std::set<std::string> issued_;
    int attempts_ = 0;
};

}  // namespace libs::utils
