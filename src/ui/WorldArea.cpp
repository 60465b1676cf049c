/*
 * Builds one region of the world map as a group of three parts: the picture, a set of circles that
 * catch taps and an optional feature icon. The parts are controlled separately, so a region can be
 * recoloured, closed to taps or shown with its icon without affecting the others. A tap on a
 * circle ends in tap(), which passes the area to the owner's callback.
 */
#include "ui/WorldArea.hpp"

#include "cls/utils/JsonRead.hpp"
#include "libs/utils/BaseFunction.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/loop/EventLoop.hpp"

namespace ui {

namespace {

constexpr const char* kFeatureIconPrefix = "res/img/icon/rf/rf";

}  // namespace

std::string WorldArea::picturePath(const libs::enum_::WorldRegion& region) {
    return libs::enum_::WorldTapArea::picturePath({region.id, region.x, region.y});
}

std::shared_ptr<WorldArea> WorldArea::create(const control::ControlContext& context,
                                             const libs::enum_::WorldRegion& region, int regionId,
                                             const std::optional<platform::Row>& worldRow,
                                             std::function<void(WorldArea& area)> onTap) {
    auto area = std::shared_ptr<WorldArea>(new WorldArea(context));
    area->id_ = regionId;
    area->onTap_ = std::move(onTap);
    // The region's x and y are its centre, while the image is placed by its top left corner: x 300
    // with width 100 gives 250.
    area->mapImg_ = context.images.newImage(picturePath(region), region.x - region.w / 2.0,
                                            region.y - region.h / 2.0, region.w, region.h);
    area->insert(area->mapImg_);

    area->areaGroup_ = platform::Group::create();
    for (const auto& circle : libs::enum_::WorldTapArea::getTapArea(regionId)) {
        auto hit = platform::Shape::circle(circle.x, circle.y, circle.r);
        hit->setFillColor(platform::Color::rgb255(kHitGrey, kHitGrey, kHitGrey));
        hit->setAlpha(kHitAlpha);
        area->areaGroup_->insert(hit);
    }
    // The group belongs to the area, so a strong pointer in its listener would form a cycle and
    // keep the area alive for good.
    std::weak_ptr<WorldArea> weak = area;
    area->areaGroup_->addTapListener([weak](const platform::TapEvent&) {
        if (auto self = weak.lock()) self->tap();
        return true;
    });
    area->insert(area->areaGroup_);

    // Without a row there is no icon, and setRFDisable then does nothing.
    if (worldRow) {
        const auto features = libs::utils::split(cls::utils::jsonText(*worldRow, "feature"), ",");
        // Only the first feature gets an icon: "3,7" leads to rf3.png.
        const std::string first = features.empty() ? "" : features.front();
        area->rfImg_ = context.images.newImage(
            kFeatureIconPrefix + first + ".png", cls::utils::jsonNumber(*worldRow, "featurex"),
            cls::utils::jsonNumber(*worldRow, "featurey"), kFeatureIconSize, kFeatureIconSize);
        area->rfImg_->setAlpha(0);
        area->insert(area->rfImg_);
    }
    // Starts closed to taps; the map opens the areas its mode allows.
    area->setTapDisable(true);
    area->setHitTestable(true);  // a blinking area answers at every point of its fades
    return area;
}

void WorldArea::setFillColor(int r, int g, int b) {
    mapImg_->setTint(platform::Color::rgb255(r, g, b));
}

void WorldArea::setRFDisable(bool flag) {
    if (!rfImg_) return;
    context_.loop.transitions().to(rfImg_, {.timeMs = kFeatureFadeMs, .alpha = flag ? 1.0 : 0.0});
}

void WorldArea::setTapDisable(bool flag) {
    // Hides just the circles, so the picture stays visible while the region ignores taps.
    areaGroup_->setVisible(!flag);
}

// Also called directly by the map to open the first offered region, and doesn't check whether the
// circles are hidden.
void WorldArea::tap() {
    if (onTap_) onTap_(*this);
}

}  // namespace ui
