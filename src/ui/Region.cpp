/*
 * Shows the map of one region: a background picture, the points the region service reports, the
 * controls and the zoom. The map hangs on the stage root, so leaving the scene does not remove it;
 * removeMap does. willEnter builds it when there is none, brings it up to date and lets the other
 * maps fade, and enter starts the per-frame work. A set warpGroup_ means that the map exists.
 * Service replies may come after the region is gone, so they capture the client, not this, and
 * find the region again through latest.
 */
#include "ui/Region.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/BattleType.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/TownPlusFriend.hpp"

namespace ui {

using cls::utils::jsonArray;
using cls::utils::jsonInt;
using cls::utils::jsonNumber;
using libs::service::ServiceValue;

namespace {

// A reply that carries an error code shows its text; true when it did.
bool showedError(Client& client, const ServiceValue& value) {
    if (!value.isCode()) return false;
    client.baseFunction.alert(client.text.getErrorMsg(value.code()));
    return true;
}

}  // namespace

Region::Region(Client& client, MapShared& shared)
    : client_(client),
      shared_(shared),
      loop_(client.platform.loop),
      quests_(libs::model::ModelContext::of(client)),
      handOver_(client.platform.loop.scenes(), client.platform.loop.transitions(), client.hooks) {}

// Touches only the loop and its own objects: the scenes of the loop may outlive the client.
Region::~Region() {
    removeMap();
}

Region* Region::live(platform::SceneManager& scenes) {
    return dynamic_cast<Region*>(MapHandOver::liveMap(scenes, kSceneName));
}

// The selected region comes first, then the start region of the player's race, then 0. With
// nothing selected and a RaceId of 1 the result is 7.
int Region::regionIdOf(Client& client) {
    const auto id = client.var.selectedRegion().selMapId;
    return id.value_or(client.masterData.getStartRegion().value_or(0));
}

std::string Region::picturePath(int regionId) {
    return kBackgroundPrefix + std::to_string(regionId) + ".jpg";
}

// Runs before the scene exists, hence static, with the path kept in the shared state for
// placeBackground to find. If region 3 was decoded ahead and region 7 is wanted now, the pixels of
// 3 are let go first and 7 is recorded in its place.
void Region::decodeAhead(Client& client, MapShared& shared) {
    const std::string path = picturePath(regionIdOf(client));
    takePictureAhead(client, shared, path);
    // Asked again at each entry: the scene changes since the last (a window over the town) may have let the
    // decoded picture go.
    client.platform.images.prefetch(path, kSceneName);
    shared.regionPictureAhead = path;
}

void Region::takePictureAhead(Client& client, MapShared& shared, const std::string& path) {
    // An empty path means that nothing is held ahead.
    if (shared.regionPictureAhead.empty()) return;
    // Pixels decoded ahead are held until loaded: another region's are loaded and let go at once.
    // (A prefetch the scene changes have let go already is not decoded again for that.)
    if (shared.regionPictureAhead != path && client.platform.images.isPrefetched(shared.regionPictureAhead))
        if (const auto other = client.platform.images.load(shared.regionPictureAhead)) other->releasePixels();
    // Cleared for a matching path too: the caller is about to load that picture itself
    // (placeBackground) or to ask for it again (decodeAhead).
    shared.regionPictureAhead.clear();
}

std::string Region::regionName() const {
    return client_.text.getName("BASEWAR", regionId());
}

void Region::create(platform::Group&, const platform::SceneParams&) {
    if (warpGroup_) removeMap();
    // Only the identity of this object counts, its value is not read. A new one per map makes
    // replies asked for by an earlier map fail the test in latest.
    token_ = std::make_shared<int>(0);
    // Lowered before willEnter goes on to updateRegion, which would otherwise load the background
    // and request the points a second time.
    client_.var.selectedRegion().bRefreshMap = false;  // the region is read afresh now
    map_ = platform::Group::create();
    map_->setName("Region.map");
    placeBackground();

    Client& client = client_;
    controls_ = std::make_unique<RegionControls>(
        client.controls, loop_.stage().root(), regionName(),
        RegionControls::Actions{.openReset = [&client] { client.myLink.goRegionRefresh(); },
                                .openNavigation = [&client] { client.myLink.goRegionNavigation(); },
                                .openRefill =
                                    [&client](std::function<void()> done) {
                                        client.myLink.goProclamationCharge(
                                            control::orderKindId(control::OrderKind::Military),
                                            std::move(done));
                                    },
                                .refilled =
                                    [&client] {
                                        // Looked up when the refill is done, since the region may
                                        // have been left and removed while the refill window was
                                        // open.
                                        if (Region* region = live(client.platform.loop.scenes()))
                                            region->updateRegion();
                                    }});

    scale_ = cls::utils::Scale::decorate(map_, cls::utils::Scale::Map::Region, loop_.stage(),
                                         loop_.transitions(), client.platform.device.model());
    requestPoints(true);

    // The zoom acts on the map's parent: the wrapper takes the place of the controller's own group.
    platform::Group* zoom = map_->parent();
    warpGroup_ = platform::Group::create();
    warpGroup_->setName("Region.warpGroup");
    warpGroup_->insert(map_);
    // The pointer was read before map_ moved into the wrapper, so it still names the old parent,
    // now without the map.
    if (zoom) zoom->removeSelf();
    // At a scale of exactly 1 the point labels stay hidden, as showLabels gets true only above 1.
    const double scale = client.controls.isIPad ? 1.0 : kPhoneScale;
    warpGroup_->setScale(scale, scale);
    // Index 0 puts the map behind everything else on the stage.
    loop_.stage().root().insert(0, warpGroup_);
}

// Serves both the first build and a change of region, so an earlier picture is taken off first.
// The new one goes in at index 0, below points already drawn.
void Region::placeBackground() {
    if (background_) background_->removeSelf();
    const std::string path = picturePath(regionId());
    takePictureAhead(client_, shared_, path);
    background_ = client_.imageEx.newImage(path, 0, 0, kMapWidth, kMapHeight);
    map_->insert(0, background_);
}

void Region::requestPoints(bool keep) {
    // With keep, points already drawn are enough and no request is sent; updateRegion passes false
    // because the region itself has changed.
    if (keep && points_.group) return;
    Client& client = client_;
    std::weak_ptr<int> token = token_;
    // Shared with mapReset, so among all requests in flight only the newest may draw. If requests
    // 4 and 5 are open and the reply to 4 comes last, latest finds 5 and drops it.
    const int request = ++pointsRequest_;
    shared_.regionService.getRegionMap(regionId(), [&client, token, request](const ServiceValue& value) {
        // Comes before the check for a current map, so an error is shown even if the player has
        // moved on.
        if (showedError(client, value)) return;
        if (Region* region = latest(client, token, request))
            region->drawPoints(jsonArray(value.value(), "MapPoints"));
    });
}

// Gives the region only if its map lives, is the same map that sent the request and has sent no
// newer one. After a removal the weak token locks to null or the new map holds a different token;
// either way the reply is dropped.
Region* Region::latest(Client& client, const std::weak_ptr<int>& token, int request) {
    Region* region = live(client.platform.loop.scenes());
    if (!region || region->token_ != token.lock() || region->pointsRequest_ != request) return nullptr;
    return region;
}

void Region::drawPoints(const nlohmann::json& mapPoints) {
    const auto targets = RegionPoints::questTargets(client_.masterData.User, quests_);
    if (points_.group) points_.group->removeSelf();
    // Emptied before the new layer is there: if the draw ends early below, points_ does not refer
    // to a removed group and requestPoints(true) asks again.
    points_ = {};
    Client& client = client_;
    MapShared& shared = shared_;
    auto layer = RegionPoints::draw(
        {.controls = client.controls,
         .npc = [&shared](int64_t id) { return shared.regionService.getNPC(static_cast<int>(id)); },
         .onTap = [&client, &shared](MapPoint& point) { tapPoint(client, shared, point); }},
        mapPoints, shared_.regionService.getRegionData(regionId()), targets);
    if (client_.currentMap != kMapIndex) return;  // left for another map: nothing is drawn
    map_->insert(layer.group);
    points_ = std::move(layer);
    // Fresh labels follow the current zoom at once instead of from the next frame.
    showLabels(warpGroup_->xScale() > 1);
}

void Region::tapPoint(Client& client, MapShared& shared, const MapPoint& point) {
    // The target and the battle type are stored first, because goEnemyAlert is called without
    // arguments.
    client.var.selectedRegion().targetEnemy = point.target();
    shared.battleType = jsonInt(point.target(), "PType") >= RegionPoints::kFirstNpcType
                            ? libs::enum_::BattleType::NPC
                            : libs::enum_::BattleType::PC;
    client.myLink.goEnemyAlert();
}

// The gauge is refreshed at each call, the picture, name and points only when bRefreshMap is
// raised. The flag is lowered at the end, so one change of region is handled once.
void Region::updateRegion() {
    if (!warpGroup_) return;
    const nlohmann::json& res = cls::utils::jsonObject(client_.masterData.User, "Res");
    controls_->updateGauge(jsonNumber(res, "War"), jsonNumber(res, "WarMax"));
    auto& selected = client_.var.selectedRegion();
    if (!selected.bRefreshMap) return;
    placeBackground();
    controls_->setRegionName(regionName());
    requestPoints(false);
    selected.bRefreshMap = false;
}

void Region::mapReset() {
    Client& client = client_;
    std::weak_ptr<int> token = token_;
    const int request = ++pointsRequest_;
    shared_.regionService.refreshRegionMap(
        regionId(), true, [&client, token, request](const ServiceValue& value) {
            if (showedError(client, value)) return;
            const nlohmann::json& reply = value.value();
            // Coins and quest progress belong to the account, so they are stored even if the
            // region is gone by now. This comes before drawPoints, which works out the quest
            // targets from the same record. A field that is absent or of the wrong type leaves the
            // stored value alone.
            if (nlohmann::json& user = client.masterData.User; user.is_object()) {
                if (const nlohmann::json* coin = cls::utils::jsonField(reply, "Coin");
                    coin && coin->is_number())
                    user["Coin"] = *coin;
                if (const nlohmann::json* progress = cls::utils::jsonField(reply, "QProgress");
                    progress && progress->is_object())
                    user["QProgress"] = *progress;
            }
            if (Region* region = latest(client, token, request))
                region->drawPoints(jsonArray(reply, "MapPoints"));
        });
}

void Region::willEnter(platform::Group& view, const platform::SceneParams& params) {
    if (!warpGroup_) create(view, params);
    const std::string cameFrom = loop_.scenes().currentSceneName();
    // Set before the points can be drawn: drawPoints throws its layer away while currentMap is
    // another map.
    client_.currentMap = kMapIndex;
    updateRegion();
    // Other live maps go behind this one, so that they fade out beneath it.
    for (const char* name : MapHandOver::kMapScenes)
        if (MapScene* other = MapHandOver::liveMap(loop_.scenes(), name); other && other != this)
            other->mapView()->toBack();
    gotoScene(cameFrom);
    callHook(client_.hooks.alertAllPop);
}

void Region::gotoScene(const std::string& cameFrom) {
    callHook(client_.hooks.placeMapButtons, kMapIndex);
    warpGroup_->setVisible(true);
    loop_.transitions().to(warpGroup_, {.timeMs = kMapFadeMs, .alpha = 1.0});
    controls_->appear();
    callHook(client_.hooks.menuShow, MapShared::kMenuRegion);
    log_.debug("previous scene", cameFrom);
    std::string& lastScene = client_.global.region.lastScene;
    if (cameFrom == "ui.World" || cameFrom == "ui.popup.FeudatoryInfo" || lastScene == "world")
        lastScene = "region";
    // One map at a time: whatever other map still lives fades out and goes.
    handOver_.takeOver(kSceneName);
}

void Region::enter(platform::Group&, const platform::SceneParams&) {
    client_.platform.device.collectGarbage();
    client_.myLink.purgeAll();
    // The zero check keeps a second entry with the map still alive from adding another listener.
    // The listener captures this, so removeMap, which the destructor calls, has to take it off.
    if (!frameListener_) frameListener_ = loop_.frameListeners().add([this](int64_t) { enterFrame(); });
    loop_.stage().setMultitouch(true);
    callHook(client_.hooks.questHelperReset);
    setTalpoPlus(client_);
}

// The map and its frame listener stay, so the map remains visible under a scene opened over it.
void Region::exit(platform::Group&) {
    loop_.stage().setMultitouch(false);
}

void Region::disalbeBtn() {
    if (controls_) controls_->hideButtons();
}

void Region::showLabels(bool flag) {
    for (const auto& labels : points_.labels) labels->setVisible(flag);
}

void Region::enterFrame() {
    if (!warpGroup_) {
        loop_.frameListeners().remove(frameListener_);
        frameListener_ = 0;
        return;
    }
    showLabels(warpGroup_->xScale() > 1);
}

// May be called repeatedly: the listener is taken off even when no map exists, and the rest is
// skipped then. Clearing warpGroup_ makes willEnter build a new map next time.
void Region::removeMap() {
    if (frameListener_) loop_.frameListeners().remove(frameListener_);
    frameListener_ = 0;
    if (!warpGroup_) return;
    controls_.reset();
    warpGroup_->removeSelf();
    warpGroup_.reset();
    map_.reset();
    background_.reset();
    scale_.reset();
    points_ = {};
    // Expires the weak tokens held by open requests, so their replies no longer draw.
    token_.reset();
}

}  // namespace ui
