#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "cls/utils/ImageEx.hpp"
#include "cls/utils/MyLabel.hpp"
#include "libs/enum/CollectedType.hpp"
#include "platform/display/Group.hpp"
#include "platform/loop/EventLoop.hpp"

namespace libs::utils {
class MyImage;
}

namespace ui::control {

// The icon of a gain: an image by its path, or an item's picture on the slot frame.
struct GainIcon {
    std::string path;
    std::optional<int> itemId;

    static GainIcon of(libs::enum_::CollectedIcon icon) { return {std::string(icon.id), std::nullopt}; }
    static GainIcon item(int id) { return {"", id}; }
};

struct GainRequest {
    // In the coordinates of the group the gain goes into; none: over the town's selected site.
    std::optional<platform::Point> pos;
    GainIcon imgType;
    // A number or a text beside the icon; null shows the icon alone.
    nlohmann::json amount;
    std::optional<cls::utils::Rgb> color;
    std::optional<double> size;
};

// A gain just earned, as an icon with its amount that rises 80 units and fades out over 3000 ms, then goes.
class ResultCollected {
  public:
    static constexpr int64_t kRiseMs = 3000;
    static constexpr double kRise = 80;
    static constexpr double kAboveSite = 40;
    static constexpr double kIconSize = 45;
    static constexpr double kSlotSize = 48;
    static constexpr double kSlotOffset = -2;
    static constexpr double kAmountX = 50;
    static constexpr double kAmountSize = 40;
    static constexpr const char* kSlotFrame = "res/image/ui/common/skill_bg.png";

    // `selectedSite`: the town's selected site on screen (its x, y and width), none without one.
    ResultCollected(platform::EventLoop& loop, const cls::utils::ImageEx& images,
                    const cls::utils::MyLabel& labels, const libs::utils::MyImage& gameImages,
                    std::function<std::optional<platform::Rect>()> selectedSite);

    // Builds the gain on top of the stage and starts it; the caller may move it into a map group.
    std::shared_ptr<platform::Group> create(const GainRequest& request);
    // The same rise and fade for any object, which goes at the end.
    void object(const std::shared_ptr<platform::DisplayObject>& displayObject);

  private:
    platform::EventLoop& loop_;
    const cls::utils::ImageEx& images_;
    const cls::utils::MyLabel& labels_;
    const libs::utils::MyImage& gameImages_;
    std::function<std::optional<platform::Rect>()> selectedSite_;
};

}  // namespace ui::control
