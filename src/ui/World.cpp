/*
 * Runs the world map: builds the picture and its tappable regions, switches between the two modes
 * and carries an expansion from offer to server reply. A tap on a region goes through areaTap,
 * where `shared_.btnFocus` decides what opens, so code that changes the mode or the offer must
 * keep that focus in step. The map and mode button sit on the stage root, not in the scene's view,
 * and so need removeMap to go away. Callbacks that may fire late look the world up again and
 * compare `token_` before touching it.
 */
#include "ui/World.hpp"

#include <algorithm>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/native/NativeUi.hpp"
#include "ui/TownPlusFriend.hpp"
#include "ui/WorldDialog.hpp"

namespace ui {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using libs::service::kNoReplyCode;

namespace {

constexpr double kDialogWrap = 340;

struct Rgb {
    int r, g, b;
};

// White leaves the switch and shares the final return, which also covers a value outside the enum.
Rgb rgbOf(World::Tint tint) {
    switch (tint) {
        case World::Tint::Owned:
            return {200, 255, 200};
        case World::Tint::Offered:  // the regions of an offer that the player may still tap
            return {255, 235, 150};
        case World::Tint::Red:
            return {255, 150, 150};
        case World::Tint::White:
            break;
    }
    return {255, 255, 255};
}

}  // namespace

World::World(Client& client, MapShared& shared)
    : client_(client),
      shared_(shared),
      loop_(client.platform.loop),
      world_(libs::model::ModelContext::of(client)),
      handOver_(client.platform.loop.scenes(), client.platform.loop.transitions(), client.hooks) {}

// Touches only the loop and its own objects: the scenes of the loop may outlive the client.
World::~World() {
    removeMap();
}

// The cast gives null when no map lives under this name, so callers need just one check.
World* World::live(platform::SceneManager& scenes) {
    return dynamic_cast<World*>(MapHandOver::liveMap(scenes, kSceneName));
}

void World::decodeAhead(Client& client) {
    client.platform.images.prefetch(kPicture, kSceneName);
    // Paths come from the same function WorldArea::create uses, so the pictures fetched ahead are
    // the ones asked for later.
    for (const auto& region : libs::enum_::WorldTapArea::regions())
        client.platform.images.prefetch(WorldArea::picturePath(region), kSceneName);
}

int World::userInt(const char* key, int fallback) const {
    return jsonInt32(client_.masterData.User, key, fallback);
}

// Region ids double as indexes into `areas_`. A negative id is refused before the cast, which
// would turn it into a huge index, and after removeMap every id gives null because the list is
// empty.
WorldArea* World::area(int regionId) const {
    if (regionId < 0 || static_cast<std::size_t>(regionId) >= areas_.size()) return nullptr;
    return areas_[static_cast<std::size_t>(regionId)].get();
}

void World::create(platform::Group&, const platform::SceneParams&) {
    client_.platform.nativeUi.setActivityIndicator(true);
    // A second create drops the earlier map first; otherwise its button and picture would stay on
    // the stage root with nothing left to remove them.
    if (map_) removeMap();
    // A fresh token for each map makes callbacks started under an earlier one fail their
    // comparison.
    token_ = std::make_shared<int>(0);
    if (!shared_.btnFocus) shared_.btnFocus = WorldFocus::FeudatoryInfo;
    const auto& controls = client_.controls;
    map_ = platform::Group::create();
    map_->setName("World.map");
    map_->insert(client_.imageEx.newImage(kPicture, 0, 0, kMapWidth, kMapHeight));

    modeButton_ = control::MyButton::create(controls, control::MyButtonType::AREASEARCH,
                                            client_.text.getName("UI", "BUTTONDATA_REGIONINFO"));
    modeButton_->setPosition(kModeButtonX,
                             controls.contentHeight() - kModeButtonBottom - modeButton_->buttonHeight());
    // Starts transparent; gotoScene fades it in once the scene is about to enter.
    modeButton_->setAlpha(0);
    modeButton_->addTapListener([this](const platform::TapEvent&) {
        updateView();
        return true;
    });
    loop_.stage().root().insert(modeButton_);

    const auto regions = libs::enum_::WorldTapArea::regions();
    areas_.clear();
    // Areas are appended in id order, which is what lets area() find them by index.
    for (int id = 0; id < static_cast<int>(regions.size()); ++id) {
        auto area = WorldArea::create(controls, regions[static_cast<std::size_t>(id)], id,
                                      world_.getWorld(id), [this](WorldArea& tapped) { areaTap(tapped); });
        map_->insert(area);
        areas_.push_back(area);
    }
    updateView();

    expandableList_.reset();
    if (controls.isIPad) {
        map_->setScale(kIPadScale, kIPadScale);
        // The enlarged map overhangs the screen, and a quarter of the excess goes to the left: at
        // a content width of 1000 it is 1550 wide and x is -550 * 0.25 = -137.5.
        map_->setX((controls.contentWidth() - controls.contentWidth() * kIPadScale) * 0.25);
    } else {
        // Centres the map: at a content width of 960, x is -(1152 - 960) / 2 = -96, which cuts 96
        // units from either side.
        map_->setX(-(kMapWidth - controls.contentWidth()) / 2);
    }
    // Index 0 puts the map beneath what the root already holds, including the mode button inserted
    // above.
    loop_.stage().root().insert(0, map_);
}

void World::updateView() {
    switchMode(!regionInfoMode_);
}

void World::fn102() {
    switchMode(false);
}

void World::fn103() {
    switchMode(true);
}

// Puts every region into the base state of the mode, then opens the owned ones on top of it. The
// order matters: the first loop closes and whitens all areas in the owned-region mode, so the
// second must follow it.
void World::switchMode(bool regionInfo) {
    if (!map_) return;
    // A switch ends a standing offer, so no later tap in either mode opens the expansion dialog of a stale
    // one.
    if (expandableList_) showExpandable(false);
    regionInfoMode_ = regionInfo;
    modeButton_->setActivity(true);
    // Set after the offer is withdrawn, so this also replaces a leftover Expansion focus, which
    // showExpandable(false) doesn't touch.
    shared_.btnFocus = regionInfo ? WorldFocus::RegionInfo : WorldFocus::FeudatoryInfo;
    // The label names the mode the next tap leads to, not the current one.
    modeButton_->update(
        client_.text.getName("UI", regionInfo ? "BUTTONDATA_TERRINFO" : "BUTTONDATA_REGIONINFO"));
    for (const auto& area : areas_) {
        area->setTapDisable(!regionInfo);
        // Despite its name, passing true here shows the feature icon and false hides it.
        area->setRFDisable(regionInfo);
        tint(*area, Tint::White);
    }
    if (regionInfo) return;
    for (const int id : client_.masterData.getMyRegions()) {
        // Ids without an area are skipped.
        if (WorldArea* owned = area(id)) {
            owned->setVisible(true);
            owned->setTapDisable(false);
            tint(*owned, Tint::Owned);
        }
    }
}

void World::tint(WorldArea& area, Tint tint) const {
    const Rgb rgb = rgbOf(tint);
    area.setFillColor(rgb.r, rgb.g, rgb.b);
}

void World::areaTap(WorldArea& area) {
    // The selection is stored before the switch so that it is set by the time a link opens a
    // screen.
    client_.var.selectedWorld().selMapId = area.id();
    switch (shared_.btnFocus.value_or(WorldFocus::FeudatoryInfo)) {
        case WorldFocus::RegionInfo:
            client_.myLink.goRegionInfo();
            break;
        case WorldFocus::FeudatoryInfo:
            // The fallback 255 lies above the 17 region ids, so without an expansion no region
            // matches.
            if (area.id() == userInt("ExpRegionId", kNoExpansion))
                client_.myLink.goExpansion();
            else
                client_.myLink.goFeudatoryInfo();
            break;
        case WorldFocus::Expansion:
            // The focus leaves Expansion while the dialog is up; cancelling restores it if other
            // regions remain on offer.
            shared_.btnFocus = WorldFocus::FeudatoryInfo;
            openExpansionDialog(area.id());
            break;
    }
}

void World::showExpandable(bool flag) {
    if (!map_) return;
    if (!flag) {
        // Only the offered areas are whitened and closed; the rest keep their state. With no offer
        // standing, this branch changes nothing.
        if (expandableList_)
            for (const int id : *expandableList_)
                if (WorldArea* offered = area(id)) {
                    tint(*offered, Tint::White);
                    offered->setTapDisable(true);
                }
        expandableList_.reset();
        return;
    }
    // Must precede the tap at the end of this method, since areaTap opens the dialog only under
    // this focus.
    shared_.btnFocus = WorldFocus::Expansion;
    std::vector<int> offer;
    // Drops ids without an area and repeats, keeping the model's order: 4, 4, 7 becomes 4, 7. The
    // list's size later decides whether a cancel keeps the offer, so a repeat would make one
    // region look like two.
    for (const int id : world_.getExpandable(userInt("RaceId", 0), client_.masterData.getMyRegions()))
        if (area(id) && std::find(offer.begin(), offer.end(), id) == offer.end()) offer.push_back(id);
    for (const auto& each : areas_) each->setTapDisable(true);
    for (const int id : offer) {
        area(id)->setTapDisable(false);
        tint(*area(id), Tint::Offered);
    }
    // Stored before the first region is tapped, because the dialog's callback and switchMode both
    // read it to learn whether an offer stands.
    expandableList_ = offer;
    // The first region's dialog opens at once (the tutorial presses its confirm in the same step); the other
    // offered regions answer taps while the offer stands.
    if (!offer.empty()) area(offer.front())->tap();
}

void World::openExpansionDialog(int regionId) {
    // The cap shown is the one after this expansion, hence the + 1: with an initial 10, a step of
    // 5 and two expansions so far, it is 10 + 5 * 3 = 25. The cast drops any fraction.
    const int cap =
        static_cast<int>(client_.text.getScalarNumber("TOWN_LV_MAX_INIT") +
                         client_.text.getScalarNumber("TOWN_LV_MAX_EXP") * (userInt("ExpCnt", 0) + 1));
    const std::string text = client_.text.getName("BASEWAR", regionId) + " " +
                             client_.text.getName("UI", "WORLD_ALERT_EXPANSION", {std::to_string(cap)});
    dialogRegion_ = regionId;
    // The callback takes the client, the shared state and a weak token instead of `this`, since
    // the dialog can be answered after this world has gone.
    Client& client = client_;
    MapShared& shared = shared_;
    std::weak_ptr<int> token = token_;
    const auto content =
        showWorldDialog(client_.hooks, client_.controls, text, kDialogWrap,
                        {"BUTTON_CONFIRM", "BUTTON_CANCEL"}, [&client, &shared, token, regionId](int index) {
                            World* world = live(client.platform.loop.scenes());
                            const bool same = world && world->token_ == token.lock();
                            if (same) world->dialogRegion_.reset();
                            // Buttons count from 1, so 1 is confirm and any other index is handled
                            // as a cancel. Confirming goes ahead even if the map has been replaced
                            // meanwhile, as expand needs no World.
                            if (index == 1) {
                                expand(client, shared, regionId);
                            } else if (same) {
                                // With more regions offered the offer stands, for the player to pick another.
                                const auto& offer = world->expandableList_;
                                // With two regions offered, a cancel makes both tappable for
                                // expansion again; with one, the offer is withdrawn.
                                if (offer && offer->size() > 1)
                                    shared.btnFocus = WorldFocus::Expansion;
                                else
                                    world->showExpandable(false);
                            }
                        });
    // The tutorial presses its confirm in the step that offers the region.
    client_.hooks.tutorial.ExpansionSlot = [content] { pressDialogButton(content, 1); };
}

// Static, so the reply handler works without a World and captures just the client.
void World::expand(Client& client, MapShared& shared, int regionId) {
    shared.battleService.expand(regionId, [&client](const libs::service::ServiceValue& value) {
        const nlohmann::json& reply = value.value();
        int code = replyCode(value);
        const nlohmann::json* user = cls::utils::jsonField(reply, "User");
        // A success code without a User object is turned into a failure, which is what makes
        // dereferencing `user` below valid.
        if (code == 0 && !(user && user->is_object())) code = kNoReplyCode;
        // Answered after the player left the world map: the record is kept, and the player stays where it is.
        const bool shown = client.platform.loop.scenes().currentSceneName() == kSceneName;
        if (code != 0) {
            if (shown) client.baseFunction.alert(client.text.getErrorMsg(code));
            return;
        }
        // The record is updated before the expansion screen opens, so the screen finds the new
        // state.
        client.masterData.update(*user);
        if (shown) client.myLink.goExpansion();
    });
}

void World::bling(int regionId, bool red) {
    WorldArea* target = area(regionId);
    if (!target) return;
    // The region is opened to taps even if the current mode had closed it.
    target->setTapDisable(false);
    blinking_ = true;
    // Cancels a running blink first, so two chains of fades never compete for the one handle.
    blink_.cancel();
    blinkStep(regionId, red, 0);
}

void World::blinkStep(int regionId, bool red, int step) {
    WorldArea* target = area(regionId);
    if (!target) return;
    // Steps 0 to 7 fade, even ones to 0 and odd ones to 1, so the blink ends with the region fully
    // visible. Step 8 only clears the flag and leaves the tint on.
    if (step == kBlinkSteps) {
        blinking_ = false;
        return;
    }
    // Tinting again at each step brings the colour back if a mode switch whitened the area in
    // mid-blink.
    tint(*target, red ? Tint::Red : Tint::Owned);
    std::weak_ptr<int> token = token_;
    platform::SceneManager& scenes = loop_.scenes();
    blink_ = loop_.transitions().to(areas_[static_cast<std::size_t>(regionId)],
                                    {.timeMs = kBlinkStepMs,
                                     .alpha = step % 2 == 0 ? 0.0 : 1.0,
                                     .onComplete = [&scenes, token, regionId, red, step] {
                                         // The next step runs only if the same map still lives;
                                         // after a rebuild the token differs and the chain stops.
                                         World* world = live(scenes);
                                         if (world && world->token_ == token.lock())
                                             world->blinkStep(regionId, red, step + 1);
                                     }});
}

void World::willEnter(platform::Group& view, const platform::SceneParams& params) {
    // The scene can outlast its map, since removeMap may be called from outside; the map is then
    // built again here.
    if (!map_) create(view, params);
    client_.currentMap = kMapIndex;
    // The other maps move to the back, so this one fades in above them before they are handed
    // over.
    for (const char* name : MapHandOver::kMapScenes)
        if (MapScene* other = MapHandOver::liveMap(loop_.scenes(), name); other && other != this)
            other->mapView()->toBack();
    gotoScene();
    callHook(client_.hooks.alertAllPop);
}

void World::gotoScene() {
    // Undoes disalbeBtn, which leaves the button both hidden and transparent.
    modeButton_->setVisible(true);
    loop_.transitions().to(modeButton_, {.timeMs = kModeButtonFadeMs, .alpha = 1.0});
    map_->setVisible(true);
    loop_.transitions().to(map_, {.timeMs = kMapFadeMs, .alpha = 1.0});
    callHook(client_.hooks.menuShow, MapShared::kMenuWorld);
    callHook(client_.hooks.placeMapButtons, kMapIndex);
    // One map at a time: whatever other map still lives fades out and goes.
    handOver_.takeOver(kSceneName);
}

void World::enter(platform::Group&, const platform::SceneParams&) {
    client_.myLink.purgeAll();
    // Ends the activity indicator that create switched on.
    client_.platform.nativeUi.setActivityIndicator(false);
    const int underExpansion = userInt("ExpRegionId", kNoExpansion);
    // A blink still running is left alone, so entering again doesn't restart it from step 0.
    if (underExpansion != kNoExpansion && !blinking_) bling(underExpansion, true);
    callHook(client_.hooks.questHelperReset);
    setTalpoPlus(client_);
}

void World::disalbeBtn() {
    if (!modeButton_) return;
    // The fade-in must be cancelled first, or it would go on raising the alpha that is set to 0
    // next.
    loop_.transitions().cancelFor(modeButton_.get());
    modeButton_->setAlpha(0);
    modeButton_->setVisible(false);
}

// Can be called repeatedly: the destructor and create both use it, and without a map it returns at
// once. The blink is cancelled before the areas it fades are released.
void World::removeMap() {
    if (!map_) return;
    blink_.cancel();
    blinking_ = false;
    modeButton_->removeSelf();
    modeButton_.reset();
    map_->removeSelf();
    map_.reset();
    areas_.clear();
    expandableList_.reset();
    dialogRegion_.reset();
    // Dropping the token expires the weak copies held by fades and dialogs, as this is its one
    // lasting owner.
    token_.reset();
}

}  // namespace ui
