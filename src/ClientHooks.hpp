#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {
class Group;
}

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
    std::function<void()> menuRefresh;
    std::function<void()> checkMapButtons;
    // Town: present only while the town map exists.
    std::function<bool()> townExists;
    std::function<void(const nlohmann::json& buildings, int level)> townUpdateBuilding;
    std::function<void(const nlohmann::json& user)> townUpdateBuildingDeco;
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
};

// Runs a hook when it is set.
template <class Fn, class... Args>
void callHook(const Fn& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}
