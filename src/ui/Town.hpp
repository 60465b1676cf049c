#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log/Logger.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/scene/Scene.hpp"
#include "ui/MapHandOver.hpp"
#include "ui/TownCooltime.hpp"
#include "ui/TownMap.hpp"
#include "ui/TownSprites.hpp"
#include "ui/control/ResultCollected.hpp"

class Client;

namespace ui {

// The animation sheets the town and its HUD show as the town opens, to be decoded ahead of it.
const std::vector<std::string>& townOpeningSheets();
// Starts decoding, off the loop and side by side, the pictures the town map shows for a user record, for a
// town about to open.
void prefetchTownPictures(Client& client, const nlohmann::json& user);

// The town scene, the game's main screen: the player's town as one pannable, zoomable map of 23 sites.
// A tap on a built site selects it and shows its buttons in the context menu; a tap on an empty site opens
// the building list. Other screens redraw it after a construction, an upgrade or a level rise, play its
// sparkles and float gains over it. Its map lives behind everything from the scene's creation until the
// region or world map (or a login) removes it; the town exists exactly as long as that map. It sends no
// command of its own but those of its cool-time icons and the plus-friend button.
class Town : public platform::Scene, public MapScene {
  public:
    static constexpr const char* kSceneName = "ui.Town";
    static constexpr const char* kCooltimeSchedule = "cooltime";
    static constexpr int kMainMenu = -1;
    static constexpr platform::Point kSparkleOffset{-100, -130};

    explicit Town(Client& client);
    ~Town() override;

    // The town while its map exists; null otherwise.
    static Town* find(platform::SceneManager& scenes);

    void create(platform::Group& view, const platform::SceneParams& params) override;
    void enter(platform::Group& view, const platform::SceneParams& params) override;
    void exit(platform::Group& view) override;
    void destroy(platform::Group& view) override;

    // MapScene
    std::shared_ptr<platform::DisplayObject> mapView() const override;
    void removeMap() override;

    void select(int siteId);
    void deselect();
    void refresh();
    // Redraws every site from a building list (entry i is site i) for a user level (the stored one when
    // none), then the art of that level.
    void updateBuilding(const nlohmann::json& buildings, std::optional<int> level = std::nullopt);
    // Background and palace art for the level of a user record (the stored one when none).
    void updateBuildingDeco(const nlohmann::json* user = nullptr);
    // The sparkles over a point of the map, or over the selected building's point.
    void showEffectLvUp(std::optional<platform::Point> at = std::nullopt);
    void showEffectDone(std::optional<platform::Point> at = std::nullopt);
    // A floating gain on the map; without `pos` over the selected site.
    void resultCollected(const ui::control::GainRequest& request);
    // The gain placed over the first site of that building type while no site is selected (a screen opened
    // from the resource bar or the tutorial); otherwise, or without such a site, as it was.
    ui::control::GainRequest placeGain(int type, ui::control::GainRequest gain) const;
    // 50 left of and one hit-area height above the hit area of the selected site, or, with none selected, of
    // the site of that building type; none without either.
    std::optional<platform::Point> besideSite(int type) const;
    // Pans to a site without selecting it; pans to it and selects it as a tap does.
    void focusAtBuilding(int siteId);
    void dispatchTapEventAtBuilding(int siteId);
    // The tap on the first site holding that building type, with the site's map position as the tap point.
    void tapBuilding(int type);
    std::optional<int> getSiteId(int type) const;
    const TownMap::Sites& getBuildingList() const;
    std::optional<int> lastSelectedBuildingId() const;
    // The cool-time pass of the schedule "cooltime" and of every entry.
    void cooltimeCallback();

    TownMap* map() const { return map_.get(); }
    TownCooltime* cooltime() const { return cooltime_.get(); }
    const TownSprite* levelSprite() const { return level_.get(); }
    const TownSprite* doneSprite() const { return done_.get(); }

  private:
    enum class TapKind { Tap, Focus };
    void buildMap();
    void installHooks();
    // The site tap: the pan, then (unless only focusing) the click and the selection.
    void tapSite(const TownSite& site, platform::Point tap, TapKind kind);
    // The map's click: a site's record, or none for the ground.
    void click(const TownSite* site);
    void gotoScene();
    int userLevel() const;
    int raceId() const;
    platform::Point sparklePoint(std::optional<platform::Point> at) const;

    Client& client_;
    platform::EventLoop& loop_;
    std::unique_ptr<TownMap> map_;
    std::unique_ptr<TownCooltime> cooltime_;
    std::unique_ptr<TownSprite> level_, done_;
    std::unique_ptr<ui::control::ResultCollected> gains_;
    MapHandOver handOver_;
    int frameListener_ = 0;
    platform::Logger log_{"Town"};
};

}  // namespace ui
