#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/loop/Lifetime.hpp"

namespace platform {
class DisplayObject;
class Group;
}  // namespace platform

// A town site's tap area in the coordinates of the town map group, with the building type it holds (0 for an
// empty site).
struct TownSiteArea {
    int siteId = 0;
    int type = 0;
    double x = 0, y = 0, width = 0, height = 0;
};

// What the screens publish for the tutorial. A screen that a step may leave open stores its close function
// when it opens (the tutorial calls and clears the set ones when a step's action differs from the one before,
// and clears them all when a run is set up); a screen stores the press of the control a step presses each
// time it builds that control (the tutorial presses only a set one). A screen fills its slots through
// `holdTutorialSlot`, so they are emptied when the screen is left: a step never runs a screen that has gone.
struct TutorialHooks {
    std::function<void()> QuestClose, ResearchClose, MilArenaClose, MilRecClose, ExpansionClose, EnemyClose,
        ArenaClose, TrainClose, MilSelClose, StaminaClose;
    std::function<void()> QuestSlot, ResearchSlot, TrainSlot, MilRecSlot, MilSelSlot, EnemySlot,
        ExpansionSlot, GatewaySlot;
    // The part of the tutorial building catalogue to show, 1 to 4.
    std::optional<int> buildingListType;
};

// Calls from the protocol and core layers into screens built on top of them (dialogs, HUD, town, notification
// planner). Each screen fills in its hooks when it is built; an empty hook does nothing, so the lower layers
// run (and are tested) without the screens.
struct ClientHooks {
    // The server-connection dialog: false opens it with a retry action, true closes its waiting notice.
    std::function<void(bool connected, std::function<void()> retry)> serverConnect;
    std::function<void()> hideActivityIndicator;
    // Dialog queue.
    std::function<void(int level)> userLvUp;
    std::function<void(const std::string& heroName, int level)> heroLvUp;
    // HUD and markers.
    std::function<void()> questHelperNew;
    // The quest markers made anew when a map is entered (`new(true)` of QuestHelper).
    std::function<void()> questHelperReset;
    std::function<void()> menuRefresh;
    std::function<void()> checkMapButtons;
    // Town: present only while the town map exists.
    std::function<bool()> townExists;
    std::function<void(const nlohmann::json& buildings, int level)> townUpdateBuilding;
    std::function<void(const nlohmann::json& user)> townUpdateBuildingDeco;
    // The town's sites in order (the training lock reads them); empty while there is no town.
    std::function<nlohmann::json()> townBuildingList;
    // Drops the town's building selection; the building type of the selected site (none without one); the
    // sites in site order; the group that pans and zooms with the town map.
    std::function<void()> townDeselect;
    std::function<std::optional<int>()> townSelectedType;
    std::function<std::vector<TownSiteArea>()> townSites;
    std::function<std::shared_ptr<platform::Group>()> townMapGroup;
    // The region map's reset; the world map's marks of the regions open to expansion.
    std::function<void()> regionMapReset;
    std::function<void(bool show)> worldShowExpandable;
    // Local notifications and the away-notification planner.
    std::function<void()> notificationAllCancel;
    std::function<void()> pushAlertSetting;
    std::function<void()> pushAlertAllCancel;
    // The name of the current scene, for the screens that behave differently on one of them.
    std::function<std::string()> currentSceneName;
    // Start-up: the exit dialog of the back key, the cancel of every local notification after a tapped one,
    // the install-attribution check.
    std::function<void()> doExit;
    std::function<void()> notificationCancel;
    std::function<void()> cpiCheck;
    // The effect player: plays effect sound n (`EffectType`).
    std::function<void(int effect)> playEffect;
    // The error box: a message, and a function run when the player closes it.
    std::function<void(const std::string& message, std::function<void()> onClose)> alert;
    // The HUD context menu: whether it exists now, and its regional-specialty test of a feature id (true when
    // an owned region has that specialty), asked without a button.
    std::function<bool()> menuExists;
    std::function<bool(int featureId)> menuCheckActivitySpecial;
    // The dialog of a closed feature (`accessMenu` of MyAlert): the level it opens at.
    std::function<void(int level)> accessMenu;
    // The HUD as the maps use it: the context menu's button set (MenuSets), the map buttons shown and placed
    // for a map (1 town, 2 region, 3 world), and the map buttons dimmed and inert (false) or live (true)
    // while one map hands over to another.
    std::function<void(int setType)> menuShow;
    std::function<void(int map)> placeMapButtons;
    std::function<void(bool active)> mapButtonsActive;
    // A map scene ("ui.Town", "ui.Region", "ui.World") entered: the maps it offers may get ready.
    std::function<void(const std::string& map)> mapEntered;
    // The gem count shown in the resource bar's gem slot (after a gem price was taken off on the client).
    std::function<void(double coin)> resBarShowGems;
    // Quest markers shown again (true) or hidden while a screen covers the maps; whether an open quest asks
    // for a list row ("build" and a building type); a new sparkle at (x, y) marking such a row.
    std::function<void(bool visible)> questHelperVisible;
    // The HUD hidden while a screen covers everything (the battle) and shown again (`isVisible` of commUI).
    std::function<void(bool visible)> hudVisible;
    // The HUD friend button loses its badge of unseen friend requests, if it shows one.
    std::function<void()> hudFriendBadgeClear;
    std::function<bool(const std::string& kind, int id)> questHelperCheck;
    std::function<std::shared_ptr<platform::DisplayObject>(double x, double y)> questHelperEffect;
    // A control registered as the guidance-marker target of a name in the current scene (with the offset of
    // its owner); no control withdraws the name (`setSpecialBtn` of ObjectPos).
    std::function<void(const std::string& name, const std::shared_ptr<platform::DisplayObject>& target,
                       std::optional<std::pair<double, double>> offset)>
        setSpecialBtn;
    // The dialog queue released by a screen that has settled (`allPop` of MyAlert); the dialog of a one-time
    // reward received before.
    std::function<void()> alertAllPop;
    std::function<void()> alreadyEvent;
    // The gem confirmation of a priced action (a MagicGemType key); `action` runs once the player confirmed
    // and holds the gems.
    std::function<void(int entry, std::function<void()> action)> useMagicGem;
    // The donation's result panel for the `Bless` block of its reply.
    std::function<void(const nlohmann::json& bless)> resultDonate;
    // The tutorial pointer following the town map: after each drag or pinch step, and the point a flick or
    // a pan of the map ends at (x or y, over ms).
    std::function<void()> pointerMove;
    std::function<void(int64_t ms, std::optional<double> x, std::optional<double> y)> pointerFlick;
    // The notice ticker raised above a map that was entered.
    std::function<void()> noticeToFront;
    // The music and effect players switched on or off.
    std::function<void(bool on)> myStreamSwitch;
    std::function<void(bool on)> myEffectSwitch;
    // A modal dialog (`new` of MyAlert): the content, the button captions (none: one confirm button) and the
    // function that gets the 1-based index of the tapped button.
    std::function<void(std::shared_ptr<platform::Group> content, std::vector<std::string> captions,
                       std::function<void(int index)> onButton)>
        dialog;
    // Entering a login scene: the music and effect players made afresh, the map objects removed with their
    // screen-fixed controls, and the HUD (menu, resource bar, HUD group) removed; the next login builds it
    // anew.
    std::function<void()> rebuildSoundPlayers;
    std::function<void()> removeMaps;
    std::function<void()> removeHud;
    // The tutorial's view of the screens; the context menu's last pressed button id (`lastClicked`); the
    // hero screens' origin (`popupList` of selectedMilPopup: 1 town, 2 region enemy card).
    TutorialHooks tutorial;
    std::function<void(int buttonId)> menuSetLastClicked;
    std::function<std::optional<int>()> menuLastClicked;
    // The centre of a shown context-menu button by its pointer name ("patrolBtn"), (0, 0) when not shown.
    std::function<std::pair<double, double>(const std::string& name)> menuButtonCentre;
    std::function<void(int origin)> heroPopupOrigin;
    // The tutorial's other triggers: the level-up and level-cap dialogs (the line of the user's level, with
    // the topic list after it), the account reset (the line of the user's level), a line of the topic list;
    // the removal of its start button (logout, account deletion).
    std::function<void()> tutorialForLevel;
    std::function<void()> tutorialAfterReset;
    std::function<void(int level, int line)> tutorialLine;
    std::function<void()> tutorialRemoveStartBtn;
    // Entering the game: the HUD built (`showFrame` of Main) before the first user record is stored; the
    // tutorial set up for the stored user, its next step started when `next`, and its topic list opened once
    // it is done when `showList`.
    std::function<void()> showFrame;
    std::function<void(bool next, bool showList)> tutorialStart;
};

// Fills a tutorial slot for the screen whose life is current: the slot is emptied when that life ends, unless
// it has been filled again since.
void holdTutorialSlot(platform::LifeScopes& lifetimes, std::function<void()>& slot, std::function<void()> fn);

// Runs a hook when it is set.
template <class Fn, class... Args>
void callHook(const Fn& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}
