/*
 * Turns the open quests of the user record into marks and keeps one sparkle sprite per distinct
 * mark. rebuild collects the quests with openQuests, then active drops unwanted markers, makes
 * missing ones and places them by kind: building markers in the town map group, the others in the
 * stage root. placed_ holds the markers between rebuilds, and covered_ keeps them hidden while
 * another screen is up. checkQuest reads the same progress record directly and touches no marker.
 */
#include "ui/control/QuestHelper.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include "cls/utils/JsonRead.hpp"
#include "libs/enum/BuildingType.hpp"
#include "libs/service/QuestService.hpp"
#include "libs/utils/MyValidator.hpp"
#include "platform/device/Random.hpp"
#include "platform/input/Stage.hpp"
#include "platform/sprite/SheetCache.hpp"
#include "ui/MasterData.hpp"
#include "ui/control/ObjectPos.hpp"

namespace ui::control {

namespace {

namespace BT = libs::enum_::BuildingType;
using cls::utils::jsonArray;
using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using Mark = QuestHelper::Mark;
using Kind = QuestHelper::MarkKind;

constexpr const char* kSheet = "tutoef";
constexpr const char* kAnimation = "tu_ef_01";
constexpr double kMenuScale = 0.8;
constexpr double kTroopScale = 0.7;
constexpr double kTabScale = 0.6;
// A marker this near the origin on both axes counts as off the screen: (8, 9) is hidden, (8, 50)
// is shown.
constexpr double kNearCorner = 10;
// Negative on both axes, so the position test in active hides a marker put here.
constexpr platform::Point kOffScreen{-80, -80};
constexpr platform::Point kWallMark{570, 325};

// The number is stored as text, so this mark equals a placeholder mark that openQuests has filled
// with the same number.
Mark building(int type) {
    return {Kind::Building, std::to_string(type)};
}
Mark building(const char* value) {
    return {Kind::Building, value};
}
Mark menu(const char* name) {
    return {Kind::Menu, name};
}
Mark special(const char* name) {
    return {Kind::SpecialBtn, name};
}

// Marks by quest type; "first", "second" and "third" stand for the quest's values 1 to 3.
const std::map<int, std::vector<Mark>>& helpData() {
    // Built once, on the first call. Callers get copies of the rows, because openQuests overwrites
    // the placeholders in them.
    static const std::map<int, std::vector<Mark>> table = [] {
        std::map<int, std::vector<Mark>> t{
            {0, {building("first"), menu("upgradeBtn")}},
            {1, {building("first"), building("second"), menu("upgradeBtn")}},
            {2, {building("first"), building("second"), building("third"), menu("upgradeBtn")}},
            {10, {building(BT::Palace), menu("patrolBtn")}},
            {34, {menu("world"), menu("arenaBtn")}},
            {35, {menu("world"), menu("bWarBtn")}},
            {36, {building(BT::Palace), menu("gatewayBtn")}},
            {40, {building(BT::Academy), menu("researchBtn")}},
            {41, {building(BT::Academy), menu("research2Btn")}},
            {60, {menu("hero"), special("recruitingBtn")}},
            {63, {menu("hero"), special("troopBg1"), special("troopBg2"), special("troopBg3")}},
            {70, {building(BT::Sawmill), menu("logBtn")}},
            {71, {building(BT::Quarry), menu("quarryBtn")}},
            {72, {building(BT::Furnace), menu("mineBtn")}},
            {73, {building(BT::Farmhouse), menu("taxBtn")}},
            {74, {building(BT::MarketPlace), menu("exchangeBtn")}},
            {90, {building(BT::Distillery), menu("alchemizeBtn")}},
            {91, {building(BT::Distillery), menu("useElixirBtn")}},
            {92, {building(BT::Distillery), menu("enchantBtn")}},
            {110, {building(BT::TrainingGround), menu("trainingBtn")}},
            {120, {building(BT::Barrack), menu("hireBtn")}},
            {123, {menu("hero"), special("dispatchTab")}},
            {124, {building(BT::Barrack), menu("rebirthBtn")}},
            {140, {building(BT::Warehouse), menu("arrangeBtn")}},
        };
        // Quest types that share the same marks are filled in by these loops.
        for (int type : {30, 31, 32, 33}) t[type] = {menu("region")};
        for (int type : {100, 101}) t[type] = {building(BT::Blacksmith), menu("composeBtn")};
        for (int type : {102, 103}) t[type] = {building(BT::Blacksmith), menu("decomposeBtn")};
        for (int type : {130, 131, 132}) t[type] = {menu("hero"), special("inventoryTab")};
        for (int type : {150, 151}) t[type] = {menu("world"), menu("expansion")};
        for (int type : {170, 171}) t[type] = {building(BT::MarketPlace), menu("tradeBtn")};
        for (int type : {180, 181}) t[type] = {menu("shop")};
        return t;
    }();
    return table;
}

// Type 80: the building and menu button of a specialty (the quest's value 1).
const std::map<int, std::pair<int, const char*>>& specialtyMarks() {
    // Value 101, for example, marks the Workshop and the SPECIALTY_0 button.
    static const std::map<int, std::pair<int, const char*>> table{
        {101, {BT::Workshop, "SPECIALTY_0"}},    {102, {BT::Blacksmith, "SPECIALTY_5"}},
        {103, {BT::Academy, "SPECIALTY_9"}},     {104, {BT::Library, "SPECIALTY_3"}},
        {105, {BT::MarketPlace, "SPECIALTY_4"}}, {106, {BT::Quarry, "SPECIALTY_13"}},
        {107, {BT::Distillery, "SPECIALTY_10"}}, {108, {BT::Sawmill, "SPECIALTY_7"}},
        {109, {BT::Furnace, "SPECIALTY_15"}},    {110, {BT::Stable, "SPECIALTY_1"}},
        {111, {BT::Farmhouse, "SPECIALTY_8"}},
    };
    return table;
}

constexpr int kDonateQuest = 50, kReligionQuest = 51, kSpecialtyQuest = 80;

int quantity(const nlohmann::json& row, const char* column) {
    return jsonInt32(row, column);
}

// Completed may be shorter than QValues, and an index past its end counts as open. With Completed
// [1, 0], index 0 is done while 1 and 2 are open.
bool isOpen(const nlohmann::json& completed, std::size_t index) {
    return index >= completed.size() || cls::utils::asNumber(completed[index]) == 0;
}

}  // namespace

QuestHelper::QuestHelper(Context context) : c_(context) {}

QuestHelper::~QuestHelper() {
    // The display groups hold the sprites as well, so dropping placed_ alone would leave them on
    // the screen.
    for (const Placed& placed : placed_) placed.sprite->removeSelf();
}

std::vector<Mark> QuestHelper::checkHelpData(int qtype, int value1) const {
    if (qtype == kDonateQuest || qtype == kReligionQuest) {
        // The race is read on each call, so the marks follow the record as it stands.
        const int race = jsonInt32(c_.masterData.User, "RaceId");
        return {building(BT::religious(race)), menu(qtype == kDonateQuest ? "donateBtn" : "religionBtn")};
    }
    if (qtype == kSpecialtyQuest) {
        const auto it = specialtyMarks().find(value1);
        if (it == specialtyMarks().end()) {
            log_.warn("no specialty marks for the quest value", value1);
            // An unknown specialty gives no marks: the quest stays in the open list but gets no
            // sparkle.
            return {};
        }
        return {building(it->second.first), menu(it->second.second)};
    }
    const auto it = helpData().find(qtype);
    return it == helpData().end() ? std::vector<Mark>{} : it->second;
}

std::vector<QuestHelper::OpenQuest> QuestHelper::openQuests() const {
    const nlohmann::json& progress = cls::utils::jsonObject(c_.masterData.User, "QProgress");
    const auto& values = jsonArray(progress, "QValues");
    const auto& completed = jsonArray(progress, "Completed");
    std::vector<OpenQuest> open;
    for (std::size_t k = 0; k < values.size(); ++k) {
        // QValues and Completed are matched by index, so k must count skipped entries too.
        if (!isOpen(completed, k)) continue;
        const int id = jsonInt32(values[k], "Id");
        const auto row = c_.quests.getQuest(id);
        if (!row) {
            log_.warn("no quest row for an open quest", id);
            continue;
        }
        OpenQuest quest{id, quantity(*row, "qtype"), {}};
        std::vector<Mark> marks = checkHelpData(quest.type, quantity(*row, "v1"));
        // A quest with marks is kept when the validator accepts it. One without marks skips that
        // check and stays in the list, as it places nothing.
        if (!marks.empty() && !c_.validator.checkQuest(*row)) continue;
        const std::pair<const char*, const char*> placeholders[] = {
            {"first", "v1"}, {"second", "v2"}, {"third", "v3"}};
        // With v1 = 7, "first" becomes "7". This must be done before the marks are stored, since
        // placeBuilding and rebuildUpgradeButtons read building params as numbers.
        for (Mark& mark : marks)
            for (const auto& [name, column] : placeholders)
                if (mark.param == name) mark.param = std::to_string(quantity(*row, column));
        quest.marks = std::move(marks);
        open.push_back(std::move(quest));
    }
    return open;
}

void QuestHelper::rebuild(bool reset) {
    // Without quest progress the list, the markers and the covered state stay as they are, even
    // with reset.
    if (!cls::utils::jsonField(c_.masterData.User, "QProgress")) return;
    // Cleared before active runs, which reads covered_ to decide what to show.
    if (reset) covered_ = false;
    qNotCompleted_ = openQuests();
    active(reset);
}

// Works in two passes: first it drops markers that are detached or no longer wanted, then it
// places a marker for each mark. Kept markers are placed again as well, since their targets may
// have moved. A mark shared by two quests is found in placed_ the second time and gets no second
// sprite.
void QuestHelper::active(bool reset) {
    if (reset) {
        for (const Placed& placed : placed_) placed.sprite->removeSelf();
        placed_.clear();
    }
    // Markers that went with their group (the town map of an earlier visit) are made again.
    std::erase_if(
        placed_, [](const Placed& placed) { return placed.sprite->isRemoved() || !placed.sprite->parent(); });
    // A marker stays when at least one open quest still has its mark.
    for (Placed& placed : placed_) placed.seen = false;
    for (const OpenQuest& quest : qNotCompleted_)
        for (const Mark& mark : quest.marks)
            for (Placed& placed : placed_) placed.seen = placed.seen || placed.mark == mark;
    // Must come before the placing below, because placeMenu reads upgradeBtnData_.
    rebuildUpgradeButtons();
    std::erase_if(placed_, [](const Placed& placed) {
        if (!placed.seen) placed.sprite->removeSelf();
        return !placed.seen;
    });

    for (const OpenQuest& quest : qNotCompleted_) {
        for (const Mark& mark : quest.marks) {
            auto it =
                std::find_if(placed_.begin(), placed_.end(), [&](const Placed& p) { return p.mark == mark; });
            const bool isNew = it == placed_.end();
            if (isNew) {
                auto sprite = newSparkle();
                if (!sprite) return;  // no sheet: no markers at all
                placed_.push_back({mark, std::move(sprite)});
                // push_back may move the vector's elements, so the iterator is taken afresh.
                it = std::prev(placed_.end());
            }
            // A building that can't be placed loses its marker here; a later rebuild tries again
            // with a new sprite.
            if (!place(*it, isNew)) {
                it->sprite->removeSelf();
                placed_.erase(it);
                continue;
            }
            const platform::Point p{it->sprite->x(), it->sprite->y()};
            // The position doubles as a signal: placeMenu's (0, 0) and kOffScreen both end up
            // hidden here. The result is stored so that isVisible(true) brings back the right
            // markers.
            it->onScreen = !(p.x <= 0 || p.y <= 0 || (p.x <= kNearCorner && p.y <= kNearCorner));
            it->sprite->setVisible(it->onScreen && !covered_);
        }
    }
}

// Collects the building types whose upgrade is wanted. A quest counts when its last mark is the
// upgrade button and the marks before it are buildings: "3", "8", upgradeBtn adds 3 and 8.
void QuestHelper::rebuildUpgradeButtons() {
    upgradeBtnData_.clear();
    for (const OpenQuest& quest : qNotCompleted_) {
        if (quest.marks.empty() || quest.marks.back() != menu("upgradeBtn")) continue;
        const bool buildingsFirst = std::all_of(quest.marks.begin(), std::prev(quest.marks.end()),
                                                [](const Mark& m) { return m.kind == Kind::Building; });
        if (!buildingsFirst) continue;
        for (auto m = quest.marks.begin(); m != std::prev(quest.marks.end()); ++m)
            upgradeBtnData_.push_back(std::stoi(m->param));
    }
}

bool QuestHelper::place(Placed& placed, bool isNew) {
    switch (placed.mark.kind) {
        case Kind::Building:
            // placeBuilding inserts the sprite into the town map group itself, so it must not
            // reach the root insert below.
            return placeBuilding(placed, isNew);
        case Kind::Menu:
            placeMenu(placed);
            break;
        case Kind::SpecialBtn:
            placeSpecialBtn(placed);
            break;
    }
    // A kept marker already has a parent, as active has dropped those without one.
    if (isNew) c_.stage.root().insert(placed.sprite);
    return true;
}

bool QuestHelper::placeBuilding(Placed& placed, bool isNew) {
    const bool town = c_.hooks.townExists && c_.hooks.townExists();
    auto group = town && c_.hooks.townMapGroup ? c_.hooks.townMapGroup() : nullptr;
    // Covers an unset hook, no town and a town without a map group alike.
    if (!group) return false;
    const int type = std::stoi(placed.mark.param);
    const auto [point, emptySite] = c_.objectPos.getBuilding(type);
    if (!point) return false;
    // For a point of (400, 300) the marker goes to (265, 200) on an empty site and to (285, 215)
    // otherwise.
    platform::Point at = emptySite ? platform::Point{point->x - 135, point->y - 100}
                                   : platform::Point{point->x - 115, point->y - 85};
    // Comes after the point check, so a wall without a point still gets no marker.
    if (type == BT::Wall) at = kWallMark;
    placed.sprite->setPosition(at.x, at.y);
    if (isNew)
        group->insert(placed.sprite);
    else
        placed.sprite->toFront();
    return true;
}

void QuestHelper::placeMenu(Placed& placed) {
    const std::string& name = placed.mark.param;
    platform::Sprite& sprite = *placed.sprite;
    sprite.setScale(kMenuScale, kMenuScale);
    if (name == "upgradeBtn" && c_.hooks.townSelectedType) {
        const std::optional<int> selected = c_.hooks.townSelectedType();
        // When the selected building isn't one to upgrade, the marker goes to (0, 0), which active
        // treats as hidden. With nothing selected the usual position applies.
        if (selected &&
            std::find(upgradeBtnData_.begin(), upgradeBtnData_.end(), *selected) == upgradeBtnData_.end()) {
            sprite.setPosition(0, 0);
            return;
        }
    }
    const platform::Point p = c_.objectPos.getMenu(name);
    // From a button at (500, 600) the marker goes to (410, 620) for hero or shop, (418, 578) for
    // region or world, and (410, 580) for the rest.
    if (name == "hero" || name == "shop")
        sprite.setPosition(p.x - 90, p.y + 20);
    else if (name == "region" || name == "world")
        sprite.setPosition(p.x - 82, p.y - 22);
    else
        sprite.setPosition(p.x - 90, p.y - 20);
}

void QuestHelper::placeSpecialBtn(Placed& placed) {
    const std::string& name = placed.mark.param;
    platform::Sprite& sprite = *placed.sprite;
    const auto special = c_.objectPos.getSpecialBtn(name);
    // With no control registered the marker is parked off the screen, not dropped, and the next
    // rebuild looks for the control again.
    if (!special) {
        sprite.setPosition(kOffScreen.x, kOffScreen.y);
        return;
    }
    const platform::DisplayObject& c = *special->target;
    const platform::Point off = special->offset;
    // The registered offset is added for the troop rows and for names not listed here; the tabs
    // and recruitingBtn use the target's position alone.
    if (name == "troopBg1" || name == "troopBg2" || name == "troopBg3") {
        sprite.setScale(kTroopScale, kTroopScale);
        sprite.setPosition(c.x() + 40 + off.x, c.y() + 70 + off.y);
    } else if (name == "dispatchTab" || name == "inventoryTab") {
        sprite.setScale(kTabScale, kTabScale);
        sprite.setPosition(c.x() + 50, c.y() - 5);
    } else if (name == "recruitingBtn") {
        sprite.setScale(kTabScale, kTabScale);
        sprite.setPosition(c.x() + 60, c.y() - 3);
    } else {
        sprite.setPosition(c.x() + 30 + off.x, c.y() - 30 + off.y);
    }
    sprite.toFront();
}

// Matches the quest's own columns, not its marks: "training" with id 5 needs an open quest of type
// 110 whose v1 is 5. The validator is asked last, once type and id agree. An unknown kind gives
// false.
bool QuestHelper::checkQuest(const std::string& kind, int id) const {
    static const std::map<std::string, int> kTypes{
        {"research", 40}, {"training", 110}, {"build", 0}, {"milrec", 60}};
    const auto type = kTypes.find(kind);
    if (type == kTypes.end()) return false;
    const nlohmann::json& progress = cls::utils::jsonObject(c_.masterData.User, "QProgress");
    const auto& values = jsonArray(progress, "QValues");
    const auto& completed = jsonArray(progress, "Completed");
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (!isOpen(completed, k)) continue;
        const auto row = c_.quests.getQuest(jsonInt32(values[k], "Id"));
        if (row && quantity(*row, "qtype") == type->second && quantity(*row, "v1") == id &&
            c_.validator.checkQuest(*row))
            return true;
    }
    return false;
}

std::shared_ptr<platform::Sprite> QuestHelper::newSparkle() {
    // The flag is separate from sheet_ so that a failed open is remembered and not tried again for
    // every marker.
    if (!sheetOpened_) {
        sheet_ = c_.sheets.open(kSheet);
        sheetOpened_ = true;
    }
    if (!sheet_) return nullptr;
    auto sprite = sheet_->newSprite(kAnimation);
    if (!sprite) return nullptr;
    sprite->play();
    // A random start frame keeps several sparkles from pulsing in step.
    sprite->setFrame(static_cast<int>(c_.random.between(1, kSparkleFrames)));
    // The sprite holds this listener, so a strong pointer in it would keep the sprite alive for
    // good.
    std::weak_ptr<platform::Sprite> weak = sprite;
    sprite->addSpriteListener([weak](const platform::SpriteEvent& event) {
        // Playing again at the end of each run is what makes the sparkle loop.
        if (event.phase != "end") return;
        if (auto s = weak.lock()) s->play();
    });
    return sprite;
}

// The sprite isn't added to placed_, so rebuild and isVisible leave it alone and the caller has to
// insert and remove it.
std::shared_ptr<platform::Sprite> QuestHelper::getEffect(double x, double y) {
    auto sprite = newSparkle();
    if (sprite) sprite->setPosition(x, y);
    return sprite;
}

void QuestHelper::isVisible(bool flag) {
    // Remembered so that markers placed while the maps are covered start hidden too.
    covered_ = !flag;
    for (const Placed& placed : placed_) placed.sprite->setVisible(flag && placed.onScreen);
}

// Marks are compared by kind and param. The sprite returned may be dropped by the next rebuild, so
// the pointer should not be kept.
const platform::Sprite* QuestHelper::markerOf(const Mark& mark) const {
    const auto it =
        std::find_if(placed_.begin(), placed_.end(), [&](const Placed& p) { return p.mark == mark; });
    return it == placed_.end() ? nullptr : it->sprite.get();
}

}  // namespace ui::control
