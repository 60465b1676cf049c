#pragma once

#include <memory>
#include <vector>

#include "platform/display/Group.hpp"

namespace ui::control {

// A column: each object added starts where the column ends, followed by a transparent spacer of the gap.
class VGroup : public platform::Group {
  public:
    static constexpr double kDefaultGap = 5;
    static constexpr double kSpacerAlpha = 0.01;

    static std::shared_ptr<VGroup> create(double gap = kDefaultGap);

    void add(const std::shared_ptr<platform::DisplayObject>& object);
    const std::vector<std::shared_ptr<platform::DisplayObject>>& list() const { return list_; }

  private:
    explicit VGroup(double gap) : gap_(gap) {}

    double gap_;
    std::vector<std::shared_ptr<platform::DisplayObject>> list_;
};

}  // namespace ui::control
