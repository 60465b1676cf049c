#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/model/WorldModel.hpp"
#include "platform/display/Image.hpp"
#include "platform/log/Logger.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Transitions.hpp"
#include "ui/MapHandOver.hpp"
#include "ui/WorldArea.hpp"
#include "ui/WorldMapShared.hpp"
#include "ui/control/MyButton.hpp"

class Client;

namespace platform {
class EventLoop;
}

namespace ui {

// The world map: one picture with the 17 regions as areas. In the owned-region mode only the player's
// regions answer taps (tinted green) and open the owned-region screen, or the expansion screen for the region
// under expansion; in the region-information mode every region answers and opens the region information. The
// map also offers the regions open to expansion, and blinks the region under expansion red on every entry.
// It lives outside the scene's view, behind everything, until another map is entered.
class World : public platform::Scene, public MapScene {
  public:
    static constexpr const char* kSceneName = "ui.World";
    static constexpr int kMapIndex = 3;  // `currentMap`
    static constexpr double kMapWidth = 1152, kMapHeight = 648;
    static constexpr double kIPadScale = 1.55;
    static constexpr double kModeButtonX = 200, kModeButtonBottom = 20;
    static constexpr int64_t kMapFadeMs = 200, kModeButtonFadeMs = 500, kBlinkStepMs = 500;
    static constexpr int kBlinkSteps = 8;
    static constexpr int kNoExpansion = 255;
    static constexpr const char* kPicture = "res/img/world/wb.jpg";

    enum class Tint { White, Owned, Offered, Red };

    World(Client& client, MapShared& shared);
    ~World() override;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world map while it lives; null otherwise.
    static World* live(platform::SceneManager& scenes);
    // Starts decoding the map's picture and its areas' on workers, so that the map entered later only takes
    // them.
    static void decodeAhead(Client& client);

    void create(platform::Group& view, const platform::SceneParams& params) override;
    void willEnter(platform::Group& view, const platform::SceneParams& params) override;
    void enter(platform::Group& view, const platform::SceneParams& params) override;

    std::shared_ptr<platform::DisplayObject> mapView() const override { return map_; }
    void disableButtons() override { disalbeBtn(); }
    // Removes the mode button, the picture and the areas.
    void removeMap() override;

    // True: offers the regions open to expansion, the first one's dialog at once; false: withdraws the offer.
    void showExpandable(bool flag);
    // Blinks a region for 4 s (eight 500 ms fades), red or green, and lets it answer taps.
    void bling(int regionId, bool red);
    // The owned-region mode, and the region-information mode.
    void fn102();
    void fn103();
    // A tap on the mode button: the other mode.
    void updateView();
    // Hides the mode button.
    void disalbeBtn();
    WorldArea* area(int regionId) const;
    control::MyButton* modeButton() const { return modeButton_.get(); }
    bool regionInfoMode() const { return regionInfoMode_; }
    bool blinking() const { return blinking_; }
    // The regions offered for expansion; none while no offer stands.
    const std::optional<std::vector<int>>& expandableList() const { return expandableList_; }
    // The region of the expansion dialog while it is open.
    std::optional<int> expansionDialogRegion() const { return dialogRegion_; }

  private:
    void switchMode(bool regionInfo);
    void areaTap(WorldArea& area);
    void openExpansionDialog(int regionId);
    static void expand(Client& client, MapShared& shared, int regionId);
    void gotoScene();
    void tint(WorldArea& area, Tint tint) const;
    void blinkStep(int regionId, bool red, int step);
    int userInt(const char* key, int fallback) const;

    Client& client_;
    MapShared& shared_;
    platform::EventLoop& loop_;
    libs::model::WorldModel world_;
    MapHandOver handOver_;
    std::shared_ptr<platform::Group> map_;
    std::shared_ptr<control::MyButton> modeButton_;
    std::vector<std::shared_ptr<WorldArea>> areas_;
    bool regionInfoMode_ = true;  // the first switch turns the owned-region mode on
    bool blinking_ = false;
    std::optional<std::vector<int>> expandableList_;
    std::optional<int> dialogRegion_;
    platform::TransitionHandle blink_;
    // Identifies this map to the fades and replies that outlive it.
    std::shared_ptr<int> token_;
    platform::Logger log_{"World"};
};

}  // namespace ui
