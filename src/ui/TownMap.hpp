#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "cls/utils/ImageEx.hpp"
#include "cls/utils/MyLabel.hpp"
#include "cls/utils/Scale.hpp"
#include "libs/enum/BuildingCoordinate.hpp"
#include "libs/utils/MyText.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/TownSites.hpp"

namespace ui {

// One drawn site: its tap area (whose position is the point a tap on the site records), its picture, its
// name plate, and the record it stands for ({Type, MainLv, Img, siteId}; Type 0 for an empty site).
struct TownSite {
    int siteId = 0;
    nlohmann::json record;
    TownSites::TapArea area;
    std::shared_ptr<platform::Shape> hitArea;
    std::shared_ptr<platform::Image> img;
    std::shared_ptr<platform::Group> label;  // none for the palace and empty sites

    int type() const;
    platform::Point pos() const { return {hitArea->x(), hitArea->y()}; }
    bool built() const { return type() != 0; }
};

struct TownMapContext {
    platform::EventLoop& loop;
    const cls::utils::ImageEx& images;
    const cls::utils::MyLabel& labels;
    const libs::utils::MyText& text;
    std::string deviceModel;
    bool isIPad = false;
};

// The town map: a background and 23 building sites on one pannable, zoomable group held by a wrapper that
// carries the zoom, behind everything else on the stage. It draws the sites, keeps the selection and its
// tint, shows the name plates by the zoom, and pans to a tapped site. What a tap means is its owner's
// business (`onSiteTap`, `onGroundTap`).
class TownMap {
  public:
    static constexpr double kScale = 0.76;
    static constexpr double kScaleIPad = 1.3;
    static constexpr double kPlateThreshold = 1.15;
    static constexpr double kPlateThresholdIPad = 1.55;
    static constexpr double kStartAlpha = 0.1;
    static constexpr double kHitAlpha = 0.01;
    static constexpr int64_t kPanMs = 300;
    static constexpr double kPlateSize = 30;
    static constexpr platform::Size kPlate{228, 45};
    static constexpr const char* kPlateImage = "res/image/ui/ingame/ingame_building_bg.png";
    static constexpr int kSiteCount = libs::enum_::BuildingCoordinate::kSiteCount;

    using Sites = std::array<std::optional<TownSite>, kSiteCount>;

    // Builds the map at alpha 0.1 in its wrapper (screen centre, the phone or tablet zoom) at the back of the
    // stage, with the pan and zoom controller.
    explicit TownMap(TownMapContext context);
    ~TownMap();
    TownMap(const TownMap&) = delete;
    TownMap& operator=(const TownMap&) = delete;

    // A tap on a site's tap area, with the tap's point on the screen.
    std::function<void(const TownSite& site, platform::Point tap)> onSiteTap;
    // A tap on the map outside every site.
    std::function<void()> onGroundTap;
    // The tutorial pointer's view of the map: drag and pinch steps, and where a flick or pan ends.
    std::function<void()> onMove;
    std::function<void(const cls::utils::Scale::FlickParams& params)> onFlick;

    // Removes every site and draws the list again (entry i describes site i) for a town level, its inner
    // limit and race; site 0 is the palace of that level whatever the list holds. Built pictures stack by
    // class (type above 100, the wall, the rest), each class by its site's y; the palace art goes on top.
    void drawSites(const nlohmann::json& buildings, int level, int innerLimit, int raceId);
    // Background and palace art of an art level.
    void setArt(int raceId, int artLevel);

    void select(int siteId);
    void deselect();
    // Selects again the remembered site's new tap area after a redraw.
    void refresh();
    // The plate rule of each frame: above the threshold every plate shows at its on-screen size.
    void onFrame();
    void showLabels(bool show, double zoom = 1);
    // Every pinch step: a site deselected while zoomed in loses its plate when the player zooms out.
    void onPinch();
    // Pans so that the tap point (screen units, not divided by the zoom) comes to the screen centre, within
    // the map's bounds at the wrapper's zoom; `arrived` runs with the target when the pan is over.
    void pan(platform::Point tap, std::function<void(platform::Point target)> arrived = {});
    // Fades the map in over `ms` (it is made at 0.1).
    void fadeIn(int64_t ms);

    const Sites& sites() const { return sites_; }
    const TownSite* site(int siteId) const;
    // The first drawn site, in site order, holding that building type.
    std::optional<int> getSiteId(int type) const;
    // The selected site while its tap area is the one drawn now.
    const TownSite* selected() const;
    std::optional<int> lastSelectedBuildingId() const { return lastSelected_; }

    const std::shared_ptr<platform::Group>& group() const { return map_; }
    const std::shared_ptr<platform::Group>& warpGroup() const { return wrapper_; }
    platform::Image* palace() const { return palace_.get(); }
    double zoom() const { return wrapper_->xScale(); }
    double plateThreshold() const { return context_.isIPad ? kPlateThresholdIPad : kPlateThreshold; }

  private:
    void buildSite(int siteId, const nlohmann::json& entry, int level, int raceId);
    std::shared_ptr<platform::Group> makePlate(int siteId, int type, const nlohmann::json& mainLv,
                                               const platform::Rect& picture);
    std::shared_ptr<platform::Shape> makeHitArea(const TownSites::TapArea& area, int siteId);
    void stack();
    bool tapSite(int siteId, const platform::TapEvent& event);
    void holdSelection(const TownSite& site);
    void clearSelection();

    TownMapContext context_;
    std::shared_ptr<platform::Group> wrapper_, map_, background_, sitesGroup_;
    std::shared_ptr<cls::utils::Scale> scale_;
    std::shared_ptr<platform::Image> palace_;
    Sites sites_;
    // The selection is held by its drawn objects: a redraw leaves it pointing at the removed ones.
    std::optional<int> selected_;
    platform::Ref<platform::Shape> selectedHit_;
    platform::Ref<platform::Image> selectedImg_;
    platform::Ref<platform::Group> selectedLabel_;
    std::optional<int> lastSelected_, reserveDeselect_;
    std::optional<double> lastScale_;
    platform::TransitionHandle pan_;
};

}  // namespace ui
