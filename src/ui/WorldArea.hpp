#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/enum/WorldTapArea.hpp"
#include "platform/db/SqlTypes.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "ui/control/ControlContext.hpp"

namespace ui {

// One region of the world map: its picture centred on the area point, the invisible circles that take its
// taps, and the icon of its first regional feature (only for a region with a world row). A new area does not
// answer taps.
class WorldArea : public platform::Group {
  public:
    static constexpr double kFeatureIconSize = 58;
    static constexpr double kHitAlpha = 0.01;
    static constexpr int kHitGrey = 200;
    static constexpr int64_t kFeatureFadeMs = 200;

    // `worldRow`: the region's t_SDWorld row (`feature`, `featurex`, `featurey`), if any.
    static std::shared_ptr<WorldArea> create(const control::ControlContext& context,
                                             const libs::enum_::WorldRegion& region, int regionId,
                                             const std::optional<platform::Row>& worldRow,
                                             std::function<void(WorldArea& area)> onTap);

    // The picture of the region's area.
    static std::string picturePath(const libs::enum_::WorldRegion& region);

    int id() const { return id_; }
    // Tints the picture.
    void setFillColor(int r, int g, int b);
    // True fades the feature icon in, false out.
    void setRFDisable(bool flag);
    // True hides the hit circles, which then take no taps; false shows them and they do.
    void setTapDisable(bool flag);
    bool answersTaps() const { return areaGroup_->isVisible(); }
    // A tap on the area as the player makes it (the expansion offer and the tutorial tap areas so).
    void tap();

    const platform::Image& mapImg() const { return *mapImg_; }
    platform::Group& areaGroup() const { return *areaGroup_; }
    const platform::Image* rfImg() const { return rfImg_.get(); }

  private:
    explicit WorldArea(const control::ControlContext& context) : context_(context) {}

    const control::ControlContext& context_;
    int id_ = 0;
    std::shared_ptr<platform::Image> mapImg_, rfImg_;
    std::shared_ptr<platform::Group> areaGroup_;
    std::function<void(WorldArea& area)> onTap_;
};

}  // namespace ui
