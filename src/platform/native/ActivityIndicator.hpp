#pragma once

#include <memory>

#include "platform/display/Group.hpp"

namespace platform {

// The busy overlay: a small dark box in the middle of the screen; while it shows, no touch gets through.
class ActivityIndicator : public Group {
  public:
    static constexpr double kBoxSize = 72;
    static std::shared_ptr<ActivityIndicator> create(Size content);

  private:
    ActivityIndicator() = default;
};

}  // namespace platform
