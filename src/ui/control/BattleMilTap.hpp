#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/Group.hpp"
#include "ui/control/ControlContext.hpp"

namespace libs::utils {
class MyImage;
}

namespace ui::control {

// The troop bubble of the battle screen: the tapped unit's picture, name, description and men now of the
// men at the start, grown from its bottom centre; one tap anywhere closes it.
class BattleMilTap : public platform::Group {
  public:
    static constexpr double kWidth = 348, kHeight = 268;
    static constexpr int64_t kOpenMs = 200, kCloseMs = 50;
    static constexpr const char* kBackground = "res/image/ui/popup/pop_tooltip.png";

    // Opens the bubble over the whole stage with its bottom centre at (x, y), kept inside the screen.
    static std::shared_ptr<BattleMilTap> create(const ControlContext& context,
                                                const libs::utils::MyImage& images, int unitType,
                                                platform::Point at, int64_t nowTotal, int64_t total,
                                                std::function<void()> onClose);

    platform::Group& bubble() const { return *content_; }
    void close();

  private:
    explicit BattleMilTap(const ControlContext& context) : context_(context) {}

    const ControlContext& context_;
    std::shared_ptr<platform::Group> content_;
    std::function<void()> onClose_;
    bool closing_ = false;
};

}  // namespace ui::control
