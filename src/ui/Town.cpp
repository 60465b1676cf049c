/*
 * Runs the town screen: it builds the map, draws the user's buildings and turns taps on sites into
 * menu calls, selections and links to other screens. create makes and fills the map, then sets the
 * client hooks and the cool-time schedule through which other code reaches the town. enter fades
 * the map in and starts the per-frame update, which exit stops. The map, icons, sparkles and gains
 * are made together in buildMap and dropped together in removeMap, so map_ tells whether the rest
 * exists. Taps on sites leave their data in client_.var.selectedBuilding, where the sparkles later
 * find their position.
 */
#include "ui/Town.hpp"

#include <vector>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/BuildingType.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/service/BuildingListService.hpp"
#include "libs/service/TownService.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/native/NativeUi.hpp"
#include "ui/TownPlusFriend.hpp"

namespace ui {

namespace {

namespace BT = libs::enum_::BuildingType;
namespace BC = libs::enum_::BuildingCoordinate;
using cls::utils::jsonInt;
using cls::utils::jsonInt32;

constexpr int64_t kFadeInMs = 200;
constexpr int kTownMap = 1;
constexpr const char* kLevelUpSheet = "lvup";
constexpr const char* kDoneSheet = "dnup";
constexpr double kBesideSite = 50;  // how far left of a site's hit area the gathering gain floats

// Adapts the client's texts to the lookup that BT::getInfo takes. The lambda keeps a reference to
// `text`, so the returned source must not outlive it.
libs::enum_::TextSource textsOf(const libs::utils::MyText& text) {
    return libs::enum_::TextSource([&text](libs::enum_::TextField field, std::string_view type,
                                           std::string_view id, std::span<const std::string> values) {
        const libs::model::TextValues filled(values.begin(), values.end());
        return field == libs::enum_::TextField::Name
                   ? text.getName(std::string(type), std::string(id), filled)
                   : text.getDesc(std::string(type), std::string(id), filled);
    });
}

nlohmann::json pointJson(platform::Point p) {
    return {{"x", p.x}, {"y", p.y}};
}

// The town's art step for a user level; the first when the data has none.
int artLevel(Client& client, int level) {
    const libs::service::TownService town(libs::model::ModelContext::of(client));
    const nlohmann::json art = town.getImgLevel(level);
    if (!art.is_number()) {
        static const platform::Logger log("Town");
        log.warn("no town art step for level", level);
    }
    return cls::utils::asInt(art, 1);
}

}  // namespace

Town::Town(Client& client)
    : client_(client),
      loop_(client.platform.loop),
      handOver_(client.platform.loop.scenes(), client.platform.loop.transitions(), client.hooks) {}

Town::~Town() {
    removeMap();
}

Town* Town::find(platform::SceneManager& scenes) {
    // The cast gives null both for a missing scene and for one of another type. A town whose map
    // was removed counts as absent too, so a caller of find can use map() without a check.
    auto* town = dynamic_cast<Town*>(scenes.scene(kSceneName));
    return town && town->map_ ? town : nullptr;
}

void Town::create(platform::Group&, const platform::SceneParams&) {
    client_.option.init();
    // The indicator stays on while the map is built and drawn; enter turns it off.
    client_.platform.nativeUi.setActivityIndicator(true);
    // The map has to stand before updateBuilding runs, because that method returns at once without
    // one and the sites would stay undrawn.
    buildMap();
    updateBuilding(cls::utils::jsonArray(client_.masterData.User, "Buildings"));
    installHooks();
    setTalpoPlus(client_);
}

void Town::buildMap() {
    if (map_) {
        log_.warn("the town is made again over a standing map");
        removeMap();
    }
    auto& p = client_.platform;
    map_ = std::make_unique<TownMap>(TownMapContext{p.loop, client_.imageEx, client_.labels, client_.text,
                                                    p.device.model(), client_.controls.isIPad});
    map_->onSiteTap = [this](const TownSite& site, platform::Point tap) { tapSite(site, tap, TapKind::Tap); };
    map_->onGroundTap = [this] { click(nullptr); };
    map_->onMove = [this] { callHook(client_.hooks.pointerMove); };
    map_->onFlick = [this](const cls::utils::Scale::FlickParams& flick) {
        callHook(client_.hooks.pointerFlick, flick.time, flick.x, flick.y);
    };
    // The callback looks up the selection each time it is asked, so a gain follows whichever site
    // is selected then. With no selection it returns none.
    gains_ = std::make_unique<ui::control::ResultCollected>(
        p.loop, client_.imageEx, client_.labels, client_.images, [this]() -> std::optional<platform::Rect> {
            const TownSite* site = map_ ? map_->selected() : nullptr;
            if (!site) return std::nullopt;
            return platform::Rect{site->pos().x, site->pos().y, site->area.width(), site->area.height()};
        });
    // The icons work on this very map by reference, so this object must be rebuilt with the map
    // and must go before it.
    cooltime_ = std::make_unique<TownCooltime>(
        client_, *map_, [this](const ui::control::GainRequest& gain) { resultCollected(gain); });
    level_ = std::make_unique<TownSprite>(client_.sheetCache, kLevelUpSheet, "level_up0");
    done_ = std::make_unique<TownSprite>(client_.sheetCache, kDoneSheet, "done0");
    level_->addTo(*map_->group());
    done_->addTo(*map_->group());
}

// The hooks and the schedule find the town anew on each call: they outlive it and do nothing without it.
void Town::installHooks() {
    ClientHooks& hooks = client_.hooks;
    platform::SceneManager& scenes = loop_.scenes();
    hooks.townExists = [&scenes] { return find(scenes) != nullptr; };
    hooks.townUpdateBuilding = [&scenes](const nlohmann::json& buildings, int level) {
        if (Town* town = find(scenes)) town->updateBuilding(buildings, level);
    };
    hooks.townUpdateBuildingDeco = [&scenes](const nlohmann::json& user) {
        if (Town* town = find(scenes)) town->updateBuildingDeco(&user);
    };
    hooks.townDeselect = [&scenes] {
        if (Town* town = find(scenes)) town->deselect();
    };
    hooks.townSelectedType = [&scenes]() -> std::optional<int> {
        const Town* town = find(scenes);
        const TownSite* site = town ? town->map()->selected() : nullptr;
        return site ? std::optional(site->type()) : std::nullopt;
    };
    // Entries of the site list can be null; they are skipped here and in townBuildingList, so a
    // position in the result is not a site id. Readers take the id from `siteId`.
    hooks.townSites = [&scenes] {
        std::vector<TownSiteArea> areas;
        if (const Town* town = find(scenes))
            for (const auto& site : town->getBuildingList())
                if (site)
                    areas.push_back({site->siteId, site->type(), site->pos().x, site->pos().y,
                                     site->area.width(), site->area.height()});
        return areas;
    };
    hooks.townBuildingList = [&scenes] {
        nlohmann::json records = nlohmann::json::array();
        if (const Town* town = find(scenes))
            for (const auto& site : town->getBuildingList())
                if (site) records.push_back(site->record);
        return records;
    };
    // The caller gets shared ownership: a group it holds on to stays alive even after removeMap.
    hooks.townMapGroup = [&scenes]() -> std::shared_ptr<platform::Group> {
        const Town* town = find(scenes);
        return town ? town->map()->group() : nullptr;
    };
    client_.masterData.addSchedule(kCooltimeSchedule, [&scenes] {
        if (Town* town = find(scenes)) town->cooltimeCallback();
    });
}

void Town::enter(platform::Group&, const platform::SceneParams&) {
    log_.debug("enter");
    auto& p = client_.platform;
    client_.currentMap = kTownMap;
    gotoScene();
    callHook(client_.hooks.alertAllPop);
    p.device.collectGarbage();
    p.loop.stage().setMultitouch(true);
    p.nativeUi.setActivityIndicator(false);
    // Zero stands for no listener, so a second enter without an exit does not register another
    // one. Without a map nothing is registered.
    if (!frameListener_ && map_)
        frameListener_ = p.loop.frameListeners().add([this](int64_t) {
            if (map_) map_->onFrame();
        });
    // Brings the icons up to date on entry instead of waiting for the next run of the schedule.
    cooltimeCallback();
    callHook(client_.hooks.questHelperVisible, true);
    callHook(client_.hooks.questHelperReset);
    callHook(client_.hooks.noticeToFront);
}

void Town::gotoScene() {
    callHook(client_.hooks.placeMapButtons, kTownMap);
    if (map_) map_->fadeIn(kFadeInMs);
    log_.debug("previous scene", client_.platform.loop.scenes().previousSceneName());
    handOver_.takeOver(kSceneName);
}

// Only multitouch and the per-frame update end here. The map stays, so find still returns the town
// and the hooks and the schedule go on working on it behind another scene.
void Town::exit(platform::Group&) {
    loop_.stage().setMultitouch(false);
    if (frameListener_) loop_.frameListeners().remove(frameListener_);
    frameListener_ = 0;
}

void Town::destroy(platform::Group&) {
    log_.debug("destroy view");
}

std::shared_ptr<platform::DisplayObject> Town::mapView() const {
    return map_ ? map_->warpGroup() : nullptr;
}

// Touches only the loop: a town may outlive the client, whose scenes the loop keeps.
void Town::removeMap() {
    if (!map_) return;
    if (frameListener_) loop_.frameListeners().remove(frameListener_);
    frameListener_ = 0;
    // The cool-time object goes before the map because its destructor takes its icons off and it
    // refers to the map. The map itself is released last.
    cooltime_.reset();
    level_.reset();
    done_.reset();
    gains_.reset();
    map_.reset();
}

int Town::userLevel() const {
    return client_.masterData.userLevel();
}

int Town::raceId() const {
    return jsonInt32(client_.masterData.User, "RaceId");
}

void Town::updateBuilding(const nlohmann::json& buildings, std::optional<int> level) {
    if (!map_) return;
    const int drawn = level.value_or(userLevel());
    map_->drawSites(buildings, drawn, client_.masterData.getInnerBldg(drawn), raceId());
    // Passes the drawn level on as a small user record, so that sites and art agree even when the
    // stored user differs. With level 12 given and 11 stored, both are drawn for 12; a null record
    // would have given the art of 11.
    nlohmann::json forLevel = {{"Lv", drawn}, {"RaceId", raceId()}};
    updateBuildingDeco(&forLevel);
}

void Town::updateBuildingDeco(const nlohmann::json* user) {
    if (!map_) return;
    const nlohmann::json& record = user ? *user : client_.masterData.User;
    // Fields absent from the given record fall back to the stored user's, so a record with only
    // `Lv` keeps the stored race.
    const int level = jsonInt32(record, "Lv", userLevel());
    const int race = jsonInt32(record, "RaceId", raceId());
    map_->setArt(race, artLevel(client_, level));
    // The icons are brought to the front again after the art was set. cooltime_ needs no check,
    // since it is made and removed along with map_.
    cooltime_->raiseIcons();
}

void Town::select(int siteId) {
    if (map_) map_->select(siteId);
}

void Town::deselect() {
    if (map_) map_->deselect();
}

void Town::refresh() {
    if (map_) map_->refresh();
}

void Town::tapSite(const TownSite& site, platform::Point tap, TapKind kind) {
    // The id is copied up front, so the selection after the click rests on the id alone and no
    // longer on the `site` reference.
    const int siteId = site.siteId;
    // The callback captures the client's hooks and not the town, so it does not depend on this
    // object when the pan reports its target.
    map_->pan(tap, [&hooks = client_.hooks](platform::Point target) {
        callHook(hooks.pointerFlick, TownMap::kPanMs, target.x, target.y);
    });
    if (kind == TapKind::Focus) return;
    click(&site);
    select(siteId);
}

// Has three outcomes. The ground clears the selection and brings back the main menu; an unbuilt
// site may open the building list and then does the same; a built site stores its description and
// shows the menu of its type.
void Town::click(const TownSite* site) {
    auto& var = client_.var.selectedBuilding;
    if (!site) {
        deselect();
        callHook(client_.hooks.menuShow, kMainMenu);
        return;
    }
    client_.effects.play(libs::enum_::EffectType::BUILDING_TOUCH);
    if (!site->built()) {
        // Stored before the list opens. deselect does not touch this data here, so the site's
        // position and id remain readable after the selection is cleared.
        var.data = {{"pos", pointJson(site->pos())}, {"siteId", site->siteId}};
        bool open = true;
        // The wall's site opens the list only from the level that wall level 1 requires: with
        // `reqvalue0` at 10, a user of level 9 gets just the main menu and one of level 10 gets
        // the list. Missing wall data keeps it closed.
        if (site->siteId == BC::kWallSite) {
            const libs::service::BuildingListService list(libs::model::ModelContext::of(client_));
            const auto wall = list.getBuildingData(BT::Wall, 1);
            open = wall && userLevel() >= jsonInt(*wall, "reqvalue0");
        }
        if (open) client_.myLink.goBuildingList();
        deselect();
        callHook(client_.hooks.menuShow, kMainMenu);
        return;
    }
    const BT::BuildingInfo info = BT::getInfo(site->type(), raceId(), textsOf(client_.text));
    // The whole object is replaced, so nothing of the previously tapped site is left over. A
    // record without `MainLv` counts as 0.
    var.data = {{"id", info.id},
                {"name", info.name},
                {"desc", info.desc},
                {"img", info.img},
                {"pos", pointJson(site->pos())},
                {"MainLv", site->record.value("MainLv", nlohmann::json(0))},
                {"siteId", site->siteId}};
    callHook(client_.hooks.menuShow, site->type());
}

void Town::focusAtBuilding(int siteId) {
    log_.debug("focusAtBuilding", siteId);
    const TownSite* site = map_ ? map_->site(siteId) : nullptr;
    if (!site) return;
    // The tap point is the middle of the hit area's content bounds: x 200 and width 80 give 240.
    // It is read at the time of the call, as panning and zooming move the area.
    const platform::Rect onScreen = site->hitArea->contentBounds();
    tapSite(*site, {onScreen.x + onScreen.width / 2, onScreen.y + onScreen.height / 2}, TapKind::Focus);
}

void Town::dispatchTapEventAtBuilding(int siteId) {
    const TownSite* site = map_ ? map_->site(siteId) : nullptr;
    if (!site) return;
    const platform::Rect onScreen = site->hitArea->contentBounds();
    tapSite(*site, {onScreen.x + onScreen.width / 2, onScreen.y + onScreen.height / 2}, TapKind::Tap);
}

void Town::tapBuilding(int type) {
    const auto siteId = getSiteId(type);
    if (!siteId) return;
    // getSiteId yields an id only while the map stands, so map_ needs no check of its own here.
    const TownSite& site = *map_->site(*siteId);
    tapSite(site, site.pos(), TapKind::Tap);
}

std::optional<int> Town::getSiteId(int type) const {
    return map_ ? map_->getSiteId(type) : std::nullopt;
}

// Level, race and buildings come from the given record and not from the stored user, so the record
// need not be the stored one. The art step is found by the same artLevel that updateBuildingDeco
// uses.
void prefetchTownPictures(Client& client, const nlohmann::json& user) {
    const int level = jsonInt32(user, "Lv");
    for (const std::string& path : TownSites::picturePaths(
             cls::utils::jsonArray(user, "Buildings"), client.masterData.getInnerBldg(level),
             jsonInt32(user, "RaceId"), artLevel(client, level)))
        client.platform.images.prefetch(path, Town::kSceneName);
}

const std::vector<std::string>& townOpeningSheets() {
    static const std::vector<std::string> sheets{kLevelUpSheet, kDoneSheet, "quest_done", "tutoef", "finger"};
    return sheets;
}

const TownMap::Sites& Town::getBuildingList() const {
    // A static empty list lets the method return a reference that stays valid when there is no
    // map.
    static const TownMap::Sites kNone{};
    return map_ ? map_->sites() : kNone;
}

std::optional<int> Town::lastSelectedBuildingId() const {
    return map_ ? map_->lastSelectedBuildingId() : std::nullopt;
}

void Town::cooltimeCallback() {
    if (cooltime_) cooltime_->cooltimeCallback();
}

// A given point is used as it is. Only the stored position gets the offset: a building tapped at
// (500, 400) sparkles at (400, 270).
platform::Point Town::sparklePoint(std::optional<platform::Point> at) const {
    if (at) return *at;
    const nlohmann::json& pos = cls::utils::jsonObject(client_.var.selectedBuilding.data, "pos");
    return {cls::utils::jsonNumber(pos, "x") + kSparkleOffset.x,
            cls::utils::jsonNumber(pos, "y") + kSparkleOffset.y};
}

void Town::showEffectLvUp(std::optional<platform::Point> at) {
    if (level_) level_->play(sparklePoint(at));
}

void Town::showEffectDone(std::optional<platform::Point> at) {
    if (done_) done_->play(sparklePoint(at));
}

ui::control::GainRequest Town::placeGain(int type, ui::control::GainRequest gain) const {
    const auto siteId = getSiteId(type);
    // A selected site, a position already set, a missing map or a type without a site each leave
    // the gain as it came.
    if (!map_ || map_->selected() || gain.pos || !siteId) return gain;
    const TownSite& site = *map_->site(*siteId);
    using Gain = ui::control::ResultCollected;
    // Shifts left by half the hit area: a site at x 600 with width 120 puts the gain at 540. The
    // height is lifted by the two distances ResultCollected defines.
    gain.pos =
        platform::Point{site.pos().x - site.area.width() / 2, site.pos().y - Gain::kAboveSite - Gain::kRise};
    return gain;
}

std::optional<platform::Point> Town::besideSite(int type) const {
    if (!map_) return std::nullopt;
    const TownSite* site = map_->selected();
    // The type is looked up only when nothing is selected, so a selected site wins even if it is
    // of another type.
    if (const auto siteId = site ? std::nullopt : getSiteId(type)) site = map_->site(*siteId);
    if (!site) return std::nullopt;
    // For a site at (600, 500) with a hit area 80 high this gives (550, 420).
    return platform::Point{site->pos().x - kBesideSite, site->pos().y - site->area.height()};
}

void Town::resultCollected(const ui::control::GainRequest& request) {
    if (!map_) return;
    map_->group()->insert(gains_->create(request));
}

}  // namespace ui
