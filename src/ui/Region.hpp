#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/Scale.hpp"
#include "libs/service/QuestService.hpp"
#include "platform/display/Image.hpp"
#include "platform/log/Logger.hpp"
#include "platform/scene/Scene.hpp"
#include "ui/MapHandOver.hpp"
#include "ui/RegionControls.hpp"
#include "ui/RegionPoints.hpp"
#include "ui/WorldMapShared.hpp"

class Client;

namespace platform {
class EventLoop;
}

namespace ui {

// The region map: the picture of the region `selMapId` of `selectedRegion` with the points the server
// reports for it, panned and zoomed by the player, and the controls that stay on the screen over it. The map
// lives outside the scene's view, behind everything, so that popup scenes open over it; it lives from the
// scene's creation until another map is entered (or a login removes every map).
class Region : public platform::Scene, public MapScene {
  public:
    static constexpr const char* kSceneName = "ui.Region";
    static constexpr int kMapIndex = 2;  // `currentMap`
    static constexpr double kMapWidth = 1504, kMapHeight = 1296;
    static constexpr double kPhoneScale = 0.638;
    static constexpr int64_t kMapFadeMs = 200;
    static constexpr const char* kBackgroundPrefix = "res/img/map/region/rg";

    Region(Client& client, MapShared& shared);
    ~Region() override;
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;

    // The region map while it lives; null otherwise.
    static Region* live(platform::SceneManager& scenes);
    // The region shown: `selMapId` of selectedRegion, else the start region.
    int regionId() const { return regionIdOf(client_); }
    static int regionIdOf(Client& client);
    static std::string picturePath(int regionId);
    // Starts decoding the picture of the region the map would show on a worker, so that the map entered
    // later only takes it; a picture decoded ahead for another region is let go.
    static void decodeAhead(Client& client, MapShared& shared);

    void create(platform::Group& view, const platform::SceneParams& params) override;
    void willEnter(platform::Group& view, const platform::SceneParams& params) override;
    void enter(platform::Group& view, const platform::SceneParams& params) override;
    void exit(platform::Group& view) override;

    std::shared_ptr<platform::DisplayObject> mapView() const override { return warpGroup_; }
    void disableButtons() override { disalbeBtn(); }
    // Removes the map, its points and its controls, and stops the per-frame check and multi-touch.
    void removeMap() override;

    // Refreshes the war-order gauge; with `bRefreshMap` set, shows the region `selMapId` afresh (picture,
    // name, points) and clears the flag.
    void updateRegion();
    // Resets the region's points ("RefreshRegionMap"): the reply's gems and quest progress are stored even
    // when the map is gone by then; its points are drawn while the map is shown.
    void mapReset();
    // Hides the reset and region buttons.
    void disalbeBtn();
    // The level and name labels shown or hidden.
    void showLabels(bool flag);
    // Shows the labels while the map is zoomed in beyond 1.
    void enterFrame();

    RegionControls* controls() const { return controls_.get(); }
    platform::Group* map() const { return map_.get(); }
    platform::Image* background() const { return background_.get(); }
    const RegionPoints::Layer& points() const { return points_; }
    // The point of the tutorial's enemy (`_EnemySlot`).
    MapPoint* enemySlot() const { return points_.enemySlot.get(); }
    cls::utils::Scale* scale() const { return scale_.get(); }

  private:
    std::string regionName() const;
    // The picture decoded ahead is taken by the map now, or let go when it is another region's.
    static void takePictureAhead(Client& client, MapShared& shared, const std::string& path);
    void placeBackground();
    // Sends "GetRegionMap" unless `keep` is set and points are drawn.
    void requestPoints(bool keep);
    void drawPoints(const nlohmann::json& mapPoints);
    // The map that sent points request `request` while that request is still its latest: an earlier
    // request's reply that arrives late is not drawn over a later one's.
    static Region* latest(Client& client, const std::weak_ptr<int>& token, int request);
    // The entry presentation: the HUD for this map, the fade-ins, and the other map handed over.
    void gotoScene(const std::string& cameFrom);
    // A tap on a point: it becomes the target of the enemy card, which opens.
    static void tapPoint(Client& client, MapShared& shared, const MapPoint& point);

    Client& client_;
    MapShared& shared_;
    platform::EventLoop& loop_;
    libs::service::QuestService quests_;
    MapHandOver handOver_;
    std::shared_ptr<platform::Group> warpGroup_, map_;
    std::shared_ptr<platform::Image> background_;
    std::shared_ptr<cls::utils::Scale> scale_;
    std::unique_ptr<RegionControls> controls_;
    RegionPoints::Layer points_;
    // Identifies this map to the replies of its requests.
    std::shared_ptr<int> token_;
    int pointsRequest_ = 0;
    int frameListener_ = 0;
    platform::Logger log_{"Region"};
};

}  // namespace ui
