#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/enum/ButtonData.hpp"
#include "libs/service/BuffService.hpp"
#include "platform/display/Group.hpp"
#include "platform/log/Logger.hpp"
#include "ui/control/CommUIButton.hpp"
#include "ui/control/CommUIDispatch.hpp"
#include "ui/control/Menu.hpp"
#include "ui/control/MenuButton.hpp"
#include "ui/control/ObjectPos.hpp"
#include "ui/control/ResBar.hpp"

class Client;

namespace ui::control {

class QuestHelper;

// The in-game HUD (`commUI`): the resource bar, the map buttons, the platform, event, friends and quest
// buttons and the context menu, above the map scenes. It feeds the bar from every user record and, every
// 10 s, from resources extrapolated by their hourly rates; it dispatches every menu button's id.
class CommUI {
  public:
    static constexpr const char* kResourceCallback = "resBar.updatedMasterData";
    static constexpr const char* kFriendCallback = "commUI.btnFriend.updateMasterData";
    static constexpr const char* kQuestCallback = "commUI.btnQuest.updatedMasterData";
    static constexpr const char* kResourceSchedule = "updateResource";
    static constexpr int64_t kFirstMenuMs = 500;
    static constexpr double kMapButtonY = 70, kWorldButtonY = 185;
    static constexpr double kQuestButtonTop = 160;
    static constexpr double kMenuGap = 10;
    static constexpr double kDimmedAlpha = 0.5;

    struct Context {
        Client& client;
        QuestHelper& questHelper;
        ObjectPos& objectPos;
        CommUISelections& selections;
    };

    // The images the HUD is built with, those of the menu's first row among them. The notice badges are not:
    // whether they show comes with the user record.
    static std::vector<std::string> pictures(const libs::enum_::ButtonData& buttons);
    // Builds the HUD on the stage and ties it to the user store; the destructor removes both.
    explicit CommUI(Context context);
    ~CommUI();
    CommUI(const CommUI&) = delete;
    CommUI& operator=(const CommUI&) = delete;

    // `menu.onClick`: stores the id as the menu's last click, then acts on it.
    void onClick(int buttonId);
    // The feature gates of the region and world buttons, on every user record.
    void checkMapButtons();
    // The map buttons of a map (1 town, 2 region, 3 world) shown and placed, the map's own button hidden.
    void placeMapButtons(int map);
    // While one map hands over to another the map buttons are dimmed and ignore taps.
    void setMapButtonsActive(bool active);
    // The schedule "updateResource": the resources extrapolated since the last record.
    void updateResource();

    platform::Group& group() const { return *group_; }
    ResBar& resBar() const { return *resBar_; }
    Menu& menu() const { return *menu_; }
    MenuButton& btnQuest() const { return *btnQuest_; }
    MenuButton& btnTown() const { return *btnTown_; }
    MenuButton& btnRegion() const { return *btnRegion_; }
    MenuButton& btnWorld() const { return *btnWorld_; }
    CommUIButton& btnZEB() const { return *btnZEB_; }
    CommUIButton& btnEvent() const { return *btnEvent_; }
    CommUIButton& btnFriend() const { return *btnFriend_; }

  private:
    // The last record's resources, rounded down, and the per-second rates, in the order stamina, lumber,
    // stone, iron, gold.
    struct Extrapolation {
        std::array<double, 5> bases{};
        std::array<double, 5> rates{};
    };

    void buildMapButtons();
    void buildPlatformButtons();
    void buildQuestButton();
    void buildMenu();
    std::shared_ptr<MenuButton> mapButton(libs::enum_::ButtonData::Key key, double y,
                                          std::function<void(CommUI&)> afterClick);
    void showMainMenu();
    void onUserRecord(const nlohmann::json& user);
    void onFriendRecord(const nlohmann::json& user);
    void onQuestRecord(const nlohmann::json& user);
    void openPlatformPage();
    void openEventPage();

    Context c_;
    MenuKit kit_;
    libs::service::BuffService buff_;
    MenuDispatch dispatch_;
    std::shared_ptr<platform::Group> group_;
    std::shared_ptr<ResBar> resBar_;
    std::shared_ptr<MenuButton> btnQuest_, btnTown_, btnRegion_, btnWorld_;
    std::shared_ptr<CommUIButton> btnZEB_, btnEvent_, btnFriend_;
    std::shared_ptr<Menu> menu_;
    std::optional<Extrapolation> extrapolation_;
    platform::TimerHandle firstMenu_;
    platform::Logger log_{"Main"};
};

}  // namespace ui::control
