/*
 * Hosts a BattleScreen for the time the scene is entered and picks the next scene when the battle
 * closes. willEnter() creates the screen, enter() starts its update, and exit() and destroy() both
 * drop it. fnClose() works out the route from the battle type, the result and the current map,
 * then defers the removal and the jump made by go().
 */
#include "ui/popup/Battle.hpp"

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/control/PopupScene.hpp"

namespace ui::popup {

// Null when the current scene is of another type or there is none.
Battle* Battle::live(platform::SceneManager& scenes) {
    return dynamic_cast<Battle*>(scenes.currentScene());
}

void Battle::willEnter(platform::Group& view, const platform::SceneParams&) {
    control::liftView(this->view());
    // Dropped first, because the assignment alone would construct the new screen while the old one
    // still existed.
    screen_.reset();
    screen_ = std::make_unique<BattleScreen>(client_, shared_, view, [this] { fnClose(); });
}

void Battle::enter(platform::Group&, const platform::SceneParams&) {
    if (screen_) screen_->fnUpdate();
}

// The scene left any other way (a purge, a test) lets go of the battle and its sheets as well.
void Battle::exit(platform::Group&) {
    screen_.reset();
}

void Battle::destroy(platform::Group&) {
    screen_.reset();
}

void Battle::fnClose() {
    const BattleAni* ani = screen_ ? screen_->myAni() : nullptr;
    // Read now, since the deferred step destroys the screen that owns the record; -1 stands for no
    // animation.
    const int result = ani ? ani->record().result() : -1;
    const BattleLeave next = battleLeaveRoute(shared_.battleType, result, client_.currentMap);
    // The content goes once the confirm's tap has been handled.
    client_.platform.loop.defer([this, next] {
        screen_.reset();
        go(next);
    });
}

void Battle::go(BattleLeave next) {
    auto& link = client_.myLink;
    switch (next) {
        case BattleLeave::Expansion:
            link.goExpansion();
            break;
        case BattleLeave::GatewayList:
            link.goGatewayList();
            break;
        case BattleLeave::HardcoreGatewayList:
            link.goHardcoreGatewayList();
            break;
        case BattleLeave::Town:
            link.goTownFade();
            break;
        case BattleLeave::Arena:
            link.goArena();
            break;
        case BattleLeave::BWar:
            link.goBWar();
            break;
        case BattleLeave::Region:
            // Set before the jump, so the region scene finds the request on entry.
            client_.var.selectedRegion().bRefreshMap = true;
            link.goRegionFade();
            break;
        case BattleLeave::World:
            link.goWorld();
            break;
    }
}

}  // namespace ui::popup
