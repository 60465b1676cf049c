#pragma once

#include <memory>
#include <string>

#include "libs/model/BattleRecord.hpp"
#include "platform/display/Group.hpp"
#include "ui/control/ControlContext.hpp"

namespace ui::popup {

// The hero skill banner: a black band opens across the screen, the skill's name slides in from the actor's
// edge to the middle and on, then the band fades; 3225 ms in all, after which it removes itself.
class BattleBanner {
  public:
    static constexpr int64_t D = 1500;
    static constexpr double kBandTop = 280;
    static constexpr double kNameWidth = 300, kNameSize = 40;

    static std::shared_ptr<platform::Group> show(const control::ControlContext& context,
                                                 platform::Group& parent, libs::model::BattleSide side,
                                                 const std::string& name);
};

}  // namespace ui::popup
