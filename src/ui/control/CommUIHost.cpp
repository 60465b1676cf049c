/*
 * Answers the client's hooks for the HUD, the quest markers and the tutorial pointer. The helpers
 * live as long as the host, while the HUD in commUI_ comes with showFrame and goes with removeHud.
 * Without a HUD the pointer is null, so the hooks that reach into it test it first and otherwise
 * do nothing or return false or an empty value. The lambdas capture this, which ties the hooks to
 * the host's lifetime.
 */
#include "ui/control/CommUIHost.hpp"

#include "Client.hpp"

namespace ui::control {

// Members are initialised in the order the class declares them, and later ones are given earlier
// ones: buildings_ and arrow_ go into objectPos_, quests_ and objectPos_ into questHelper_.
// Reordering the declarations would hand over objects that are not built yet. The hero origin in
// selections_ is a reference to the client's own popupList, so a write to one is a write to the
// other.
CommUIHost::CommUIHost(Client& client)
    : client_(client),
      buildings_(libs::model::ModelContext::of(client)),
      quests_(libs::model::ModelContext::of(client)),
      arrow_({client.platform.loop, client.imageEx, client.sheetCache}),
      objectPos_({.hooks = client.hooks,
                  .masterData = client.masterData,
                  .buildings = buildings_,
                  .arrow = arrow_,
                  .screenWidth = client.platform.loop.stage().contentWidth()}),
      questHelper_({.hooks = client.hooks,
                    .masterData = client.masterData,
                    .quests = quests_,
                    .validator = client.validator,
                    .objectPos = objectPos_,
                    .sheets = client.sheetCache,
                    .stage = client.platform.loop.stage(),
                    .random = client.random}),
      selections_{.heroPopupOrigin = client.var.selectedMilPopup.popupList} {
    installHooks();
}

CommUIHost::~CommUIHost() {
    // Each hook set in installHooks is emptied here, since its lambda would otherwise keep a
    // dangling this. A hook added there needs its line here too.
    ClientHooks& hooks = client_.hooks;
    hooks.questHelperNew = {};
    hooks.questHelperReset = {};
    hooks.questHelperVisible = {};
    hooks.hudVisible = {};
    hooks.hudFriendBadgeClear = {};
    hooks.questHelperCheck = {};
    hooks.questHelperEffect = {};
    hooks.pointerMove = {};
    hooks.pointerFlick = {};
    hooks.menuShow = {};
    hooks.placeMapButtons = {};
    hooks.mapButtonsActive = {};
    hooks.menuRefresh = {};
    hooks.checkMapButtons = {};
    hooks.menuExists = {};
    hooks.menuCheckActivitySpecial = {};
    hooks.removeHud = {};
    hooks.showFrame = {};
    hooks.menuSetLastClicked = {};
    hooks.menuLastClicked = {};
    hooks.menuButtonCentre = {};
    hooks.heroPopupOrigin = {};
    hooks.setSpecialBtn = {};
    hooks.resBarShowGems = {};
    // The HUD goes while the quest helper, the target positions and the selections it was given
    // still exist.
    commUI_.reset();
}

void CommUIHost::installHooks() {
    ClientHooks& hooks = client_.hooks;
    hooks.questHelperNew = [this] { questHelper_.rebuild(); };
    hooks.questHelperReset = [this] { questHelper_.rebuild(true); };
    hooks.questHelperVisible = [this](bool visible) { questHelper_.isVisible(visible); };
    hooks.hudVisible = [this](bool visible) {
        if (commUI_) commUI_->group().setVisible(visible);
    };
    hooks.hudFriendBadgeClear = [this] {
        if (commUI_ && commUI_->btnFriend().getHaveNotice()) commUI_->btnFriend().removeNotice();
    };
    hooks.questHelperCheck = [this](const std::string& kind, int id) {
        return questHelper_.checkQuest(kind, id);
    };
    hooks.questHelperEffect = [this](double x, double y) -> std::shared_ptr<platform::DisplayObject> {
        return questHelper_.getEffect(x, y);
    };
    hooks.setSpecialBtn = [this](const std::string& name,
                                 const std::shared_ptr<platform::DisplayObject>& target,
                                 std::optional<std::pair<double, double>> offset) {
        // A missing offset is passed on as missing and does not turn into (0, 0).
        std::optional<platform::Point> at;
        if (offset) at = platform::Point{offset->first, offset->second};
        objectPos_.setSpecialBtn(name, target, at);
    };
    hooks.pointerMove = [this] { arrow_.moveCallback(); };
    hooks.pointerFlick = [this](int64_t ms, std::optional<double> x, std::optional<double> y) {
        arrow_.flickCallback({.timeMs = ms, .x = x, .y = y});
    };
    hooks.menuShow = [this](int setType) {
        if (commUI_) commUI_->menu().show(setType);
    };
    hooks.placeMapButtons = [this](int map) {
        if (commUI_) commUI_->placeMapButtons(map);
    };
    hooks.mapButtonsActive = [this](bool active) {
        if (commUI_) commUI_->setMapButtonsActive(active);
    };
    hooks.menuRefresh = [this] {
        if (commUI_) commUI_->menu().refresh();
    };
    hooks.checkMapButtons = [this] {
        if (commUI_) commUI_->checkMapButtons();
    };
    hooks.menuExists = [this] { return commUI_ != nullptr; };
    hooks.menuCheckActivitySpecial = [this](int featureId) {
        return commUI_ && commUI_->menu().checkActivitySpecial(nullptr, featureId);
    };
    hooks.removeHud = [this] { removeHud(); };
    hooks.showFrame = [this] { showFrame(); };
    hooks.menuSetLastClicked = [this](int buttonId) {
        if (commUI_) commUI_->menu().lastClicked = buttonId;
    };
    hooks.menuLastClicked = [this]() -> std::optional<int> {
        return commUI_ ? commUI_->menu().lastClicked : std::nullopt;
    };
    hooks.menuButtonCentre = [this](const std::string& name) {
        const platform::Point centre = objectPos_.getMenu(name);
        return std::pair<double, double>{centre.x, centre.y};
    };
    // Written in the host and not in the HUD, so it works without a HUD and outlasts a rebuild.
    hooks.heroPopupOrigin = [this](int origin) { selections_.heroPopupOrigin = origin; };
    hooks.resBarShowGems = [this](double coin) {
        if (!commUI_) return;
        ResBar::Pairs pairs;
        pairs[ResBar::kCoin] = ResBar::Pair{coin, 0};
        commUI_->resBar().update(pairs);
    };
}

void CommUIHost::showFrame() {
    // The old HUD must be gone first. With the assignment alone, the new one would be built on the
    // stage and tied to the user store while the old one still was, and the old destructor would
    // run last. During the build commUI_ is null, so a hook called meanwhile finds no HUD.
    commUI_.reset();
    commUI_ = std::make_unique<CommUI>(CommUI::Context{
        .client = client_, .questHelper = questHelper_, .objectPos = objectPos_, .selections = selections_});
}

void CommUIHost::removeHud() {
    // Does nothing when there is no HUD.
    commUI_.reset();
}

}  // namespace ui::control
