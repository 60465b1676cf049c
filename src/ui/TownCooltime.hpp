#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/Image.hpp"
#include "platform/log/Logger.hpp"
#include "ui/control/ResultCollected.hpp"

class Client;

namespace libs::service {
class ArrangeService;
class DonateService;
class ProduceService;
}  // namespace libs::service

namespace ui {

class TownMap;

// The building action a cool-time icon starts.
enum class CooltimeAction { Arrange, Donate, Produce };

// Where a drawn site's tap area is: its position and height on the map.
struct SiteSpot {
    int siteId = 0;
    platform::Point pos;
    double height = 0;
};

struct CooltimeIcon {
    int siteId = 0;
    platform::Point point;  // the icon's top-left corner on the map
    CooltimeAction action = CooltimeAction::Arrange;
};

// What one pass over the cool-times asks for: icons to show where none stands yet, icons to take away.
struct CooltimePass {
    std::vector<CooltimeIcon> show;
    std::vector<int> remove;
};

// One pass over the user record's cool-times `elapsed` seconds after it was stored: the warehouse's
// arrangement (from the user level `arrangeLevel`), the race's donation and each specialty production whose
// building stands on a site (`siteOf` a building type) get an icon once ready and lose it while cooling.
CooltimePass planCooltimePass(const nlohmann::json& user, int64_t elapsed, int arrangeLevel,
                              const std::function<std::optional<SiteSpot>(int buildingType)>& siteOf);

// The cool-time icons over the town map, one at most per site. A tap takes the icon away, sends the action's
// command and shows what it brought; a later pass shows the icon again while the action stays ready.
class TownCooltime {
  public:
    static constexpr const char* kIconImage = "res/image/ui/common/cooltime.png";
    static constexpr platform::Size kIconSize{110, 100};

    using Gain = std::function<void(const ui::control::GainRequest& request)>;

    TownCooltime(Client& client, TownMap& map, Gain gain);
    ~TownCooltime();
    TownCooltime(const TownCooltime&) = delete;
    TownCooltime& operator=(const TownCooltime&) = delete;

    // The pass on the stored user record and the current drawing.
    void cooltimeCallback();
    // Adds the icon for its site unless one stands there already (which keeps its handler).
    void showCooltimeIcon(const CooltimeIcon& icon, std::function<void(const CooltimeIcon&)> handler);
    void removeIcon(int siteId);
    // Above everything else on the map (after a redraw).
    void raiseIcons();

    const std::map<int, platform::Ref<platform::Image>>& cooltimeIcones() const { return icons_; }

  private:
    void run(const CooltimeIcon& icon);
    void arrange(const CooltimeIcon& icon);
    void donate();
    void produce(const CooltimeIcon& icon);

    Client& client_;
    TownMap& map_;
    Gain gain_;
    std::map<int, platform::Ref<platform::Image>> icons_;
    // The services outlive the town while a reply is on its way; the token tells the reply whether the town
    // still stands to show the gain.
    std::shared_ptr<libs::service::ArrangeService> arrange_;
    std::shared_ptr<libs::service::DonateService> donate_;
    std::shared_ptr<libs::service::ProduceService> produce_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::Logger log_{"Town"};
};

// The sound of the religious building of race 0, 1 or 2 (church, mosque, temple); none for another race.
std::optional<int> raceSound(int raceId);
// The sound of a produced specialty (items 100 to 111); none for any other item.
std::optional<int> specialtySound(int itemId);

}  // namespace ui
