#pragma once

#include <array>

#include "platform/display/Shapes.hpp"
#include "platform/input/Stage.hpp"

namespace libs::utils {

// Four black bars, 200 deep, just outside the content area, hiding what the letterbox margins would show.
class EmptyViewRectUtil {
  public:
    static constexpr double kDepth = 200;

    explicit EmptyViewRectUtil(platform::Stage& stage) : stage_(stage) {}

    // Draws the bars (replacing any shown before).
    void setting();
    void removeSelf();
    bool isShown() const;

  private:
    platform::Stage& stage_;
    std::array<platform::Ref<platform::Shape>, 4> bars_;
};

}  // namespace libs::utils
