/*
 * Works out screen points for named buttons, menu entries and town buildings, and aims the arrow
 * at a given control. Points are calculated from the live objects at each call, so a caller gets
 * the position of that moment. Two things are stored between calls: the controls registered by
 * name, which are tied to the scene they were registered in, and the last point given to
 * `setOkBtn`. Missing targets are reported in two ways, as the point (0, 0) by `getMenu` and as an
 * empty optional by most of the others.
 */
#include "ui/control/ObjectPos.hpp"

#include <algorithm>
#include <map>

#include "cls/utils/JsonRead.hpp"
#include "libs/enum/BuildingType.hpp"
#include "libs/service/BuildingListService.hpp"
#include "ui/MasterData.hpp"
#include "ui/control/Arrow.hpp"
#include "ui/control/Menu.hpp"

namespace ui::control {

namespace {

using libs::enum_::ButtonData;
namespace BuildingType = libs::enum_::BuildingType;

constexpr platform::Point kNoPoint{0, 0};
constexpr platform::Point kDefaultBuildingPoint{570, 560};
constexpr double kMapButtonLeft = 5, kMapButtonUp = 30;
constexpr double kHeroButtonLeft = 10, kHeroButtonDown = 30;
constexpr double kEmptySiteInset = 30;
constexpr double kResBarY = 30;

// Several names may lead to the same button, as `herohireBtn` and `hireBtn` do. A name that is not
// in this table, and not handled earlier in `getMenu`, gives (0, 0).
const std::map<std::string, ButtonData::Key>& menuButtonNames() {
    static const std::map<std::string, ButtonData::Key> names{
        {"patrolBtn", ButtonData::PATROL},
        {"herohireBtn", ButtonData::APPOINT},
        {"hireBtn", ButtonData::APPOINT},
        {"hero", ButtonData::HERO},
        {"heroBtn", ButtonData::HERO},
        {"rebirthBtn", ButtonData::HEROBIRTH},
        {"expansion", ButtonData::EXPANSION},
        {"arenaBtn", ButtonData::ARENA},
        {"bWarBtn", ButtonData::BWAR_REGIST},
        {"gatewayBtn", ButtonData::GATEWAY},
        {"researchBtn", ButtonData::RESEARCH},
        {"research2Btn", ButtonData::RESEARCH_TOWN},
        {"upgradeBtn", ButtonData::UPGRADE},
        {"logBtn", ButtonData::LOG},
        {"mineBtn", ButtonData::MINE},
        {"quarryBtn", ButtonData::QUARRY},
        {"taxBtn", ButtonData::TAX},
        {"arrangeBtn", ButtonData::ARRANGE},
        {"exchangeBtn", ButtonData::EXCHANGE},
        {"shop", ButtonData::SHOP},
        {"composeBtn", ButtonData::COMPOSE},
        {"decomposeBtn", ButtonData::DECOMPOSE},
        {"trainingBtn", ButtonData::TRAIN},
        {"tradeBtn", ButtonData::TRADE},
        {"alchemizeBtn", ButtonData::ALCHEMY_EXPERIMENT},
        {"useElixirBtn", ButtonData::ALCHEMY_ENCHANT},
        {"enchantBtn", ButtonData::ALCHEMY_ELIXIR},
        {"donateBtn", ButtonData::DONATE},
        {"SPECIALTY_0", ButtonData::SPECIALTY_0},
        {"SPECIALTY_1", ButtonData::SPECIALTY_1},
        {"SPECIALTY_3", ButtonData::SPECIALTY_3},
        {"SPECIALTY_4", ButtonData::SPECIALTY_4},
        {"SPECIALTY_5", ButtonData::SPECIALTY_5},
        {"SPECIALTY_7", ButtonData::SPECIALTY_7},
        {"SPECIALTY_8", ButtonData::SPECIALTY_8},
        {"SPECIALTY_9", ButtonData::SPECIALTY_9},
        {"SPECIALTY_10", ButtonData::SPECIALTY_10},
        {"SPECIALTY_13", ButtonData::SPECIALTY_13},
        {"SPECIALTY_14", ButtonData::SPECIALTY_14},
        {"SPECIALTY_15", ButtonData::SPECIALTY_15},
        {"SPECIALTY_16", ButtonData::SPECIALTY_16},
    };
    return names;
}

// Takes x and y as the left and top edges, so an object at (100, 200) of size 40 × 60 has its
// centre at (120, 230).
platform::Point centreOf(const platform::DisplayObject& object) {
    return {object.x() + object.width() / 2, object.y() + object.height() / 2};
}

// An object faded to alpha 0 counts as hidden even while its visible flag is set.
bool shown(const platform::DisplayObject& object) {
    return object.isVisible() && object.alpha() > 0;
}

}  // namespace

platform::Point ObjectPos::getMenu(const std::string& name) const {
    if (name == "questBtn") {
        const MenuButton* quest = hud_.quest.get();
        return quest ? centreOf(*quest) : kNoPoint;
    }
    const platform::Ref<MenuButton>* mapButton = name == "town"     ? &hud_.town
                                                 : name == "region" ? &hud_.region
                                                 : name == "world"  ? &hud_.world
                                                                    : nullptr;
    if (mapButton) {
        const MenuButton* button = mapButton->get();
        if (!button || !shown(*button)) return kNoPoint;
        const platform::Point centre = centreOf(*button);
        // Aims left of and above the centre: a centre of (120, 230) gives (115, 200).
        return {centre.x - kMapButtonLeft, centre.y - kMapButtonUp};
    }
    if (name == "ResBtn") return {c_.screenWidth / 2, kResBarY};
    if (name == "religionBtn") {
        const int race = cls::utils::jsonInt32(c_.masterData.User, "RaceId");
        // Relies on the religion buttons having consecutive ids in the order of the race ids: race
        // 2 looks for the id of `RELIGION_0` plus 2.
        return menuButtonPoint(ButtonData::idOf(ButtonData::RELIGION_0) + race, false).value_or(kNoPoint);
    }
    const auto& names = menuButtonNames();
    const auto it = names.find(name);
    if (it == names.end()) return kNoPoint;
    // `hero` and `heroBtn` find the same button, but only `heroBtn` gets the shifted point.
    return menuButtonPoint(ButtonData::idOf(it->second), name == "heroBtn").value_or(kNoPoint);
}

// Searches only the row the menu currently shows, so a button of another row gives no point, just
// as a missing menu does.
std::optional<platform::Point> ObjectPos::menuButtonPoint(int buttonId, bool heroButton) const {
    const Menu* menu = hud_.menu.get();
    const MenuRow* row = menu ? menu->currentMenu() : nullptr;
    if (!row) return std::nullopt;
    for (const auto& button : row->button) {
        // Transparent buttons are passed over, and the search goes on to a later one with the same
        // id.
        if (button->id() != buttonId || button->alpha() <= 0) continue;
        // Button coordinates are relative to the row and the row's to the menu, so the x values
        // add up. With menu x 10, row x 20, button x 100 and width 60, the point's x is 160.
        platform::Point p{menu->x() + row->row->x() + button->x() + button->width() / 2,
                          menu->y() + button->height() / 2};
        if (heroButton) p = {p.x - kHeroButtonLeft, p.y + kHeroButtonDown};
        return p;
    }
    return std::nullopt;
}

// Tries the cases in order: the default point without a type, the first empty site for `None`, the
// site where the building already stands, and last an empty site for a building still to be built.
// The flag `emptySite` is true only when the point comes from `firstEmptySite`.
ObjectPos::BuildingPoint ObjectPos::getBuilding(std::optional<int> type) const {
    if (!type) return {kDefaultBuildingPoint, false};
    // The hooks are optional functions, so each is tested before it is called.
    if (!c_.hooks.townExists || !c_.hooks.townExists() || !c_.hooks.townSites) return {kNoPoint, false};
    const std::vector<TownSiteArea> sites = c_.hooks.townSites();
    if (*type == BuildingType::None) return firstEmptySite(sites);
    const auto site =
        std::find_if(sites.begin(), sites.end(), [&](const auto& s) { return s.type == *type; });
    // An existing building gives the site's own x and y, without the centring used for empty
    // sites.
    if (site != sites.end()) return {platform::Point{site->x, site->y}, false};
    const auto row = c_.buildings.getBuildingData(*type, std::nullopt);
    // A building with no data row, or one whose `reqvalue0` is above the user's level, gets no
    // point at all, even if a site is free.
    if (!row || c_.masterData.userLevel() < cls::utils::jsonInt(*row, "reqvalue0")) return {};
    return firstEmptySite(sites);
}

ObjectPos::BuildingPoint ObjectPos::firstEmptySite(const std::vector<TownSiteArea>& sites) const {
    const auto site =
        std::find_if(sites.begin(), sites.end(), [](const auto& s) { return s.type == BuildingType::None; });
    if (site == sites.end()) return {};
    // A site at (300, 200) of size 120 × 80 gives (330, 210): its centre less 30 on both axes.
    return {platform::Point{site->x + site->width / 2 - kEmptySiteInset,
                            site->y + site->height / 2 - kEmptySiteInset},
            true};
}

std::string ObjectPos::currentScene() const {
    return c_.hooks.currentSceneName ? c_.hooks.currentSceneName() : "";
}

void ObjectPos::setSpecialBtn(const std::string& id, const std::shared_ptr<platform::DisplayObject>& target,
                              std::optional<platform::Point> offset) {
    // Earlier entries are removed whatever their scene, so a name has at most one registration,
    // and registering it in a second scene ends the one in the first.
    std::erase_if(specialBtns_, [&](const Registration& r) { return r.id == id; });
    if (!target) return;
    specialBtns_.push_back({id, target, offset.value_or(kNoPoint), currentScene()});
}

std::optional<SpecialBtn> ObjectPos::getSpecialBtn(const std::string& id) const {
    const std::string scene = currentScene();
    for (const Registration& r : specialBtns_) {
        if (r.id != id || r.scene != scene) continue;
        // The registry does not keep the control alive: once the target can no longer be locked,
        // the entry counts as not found.
        if (auto target = r.target.lock()) return SpecialBtn{target, r.offset};
    }
    return std::nullopt;
}

void ObjectPos::setOkBtn(const platform::DisplayObject& object, std::optional<bool> active) {
    // An object with x or y at exactly 0 is ignored, and both the stored point and the arrow stay
    // as they were.
    if (object.x() == 0 || object.y() == 0) return;
    // An object without width has no centre to aim at, so its own position is used.
    okBtnPos_ = object.width() > 0 ? centreOf(object) : platform::Point{object.x(), object.y()};
    // The directions are read before the new arrow is created and handed back at the end, with at
    // most one of them changed.
    auto [rx, ry] = c_.arrow.reverse();
    c_.arrow.create(c_.hooks.townMapGroup ? c_.hooks.townMapGroup() : nullptr);
    if (active) c_.arrow.active(*active);
    const platform::Size size = c_.arrow.size();
    // Turns the arrow when it would cross the left or the top edge: with the point's x at 40 and
    // an arrow 60 wide, 40 − 60 is below 0 and `rx` becomes -1. The top is looked at only if the
    // left side has room.
    if (okBtnPos_.x - size.width < 0)
        rx = -1;
    else if (okBtnPos_.y - size.height < 0)
        ry = -1;
    c_.arrow.push(okBtnPos_.x, okBtnPos_.y);
    c_.arrow.next();
    c_.arrow.reverse(rx, ry);
}

}  // namespace ui::control
