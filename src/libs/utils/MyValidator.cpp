/*
 * Answers whether an action or quest looks possible, from the stored user record, the static
 * tables and the named constants. The action checks go through cool-time first, then orders where
 * the action needs them, then the cost, and the first test that fails supplies the reason. The
 * quest check picks a rule by quest type and reads building levels, requirement rows or the menu
 * hooks. Nothing here changes the user record, so an answer holds only for the record as it stands
 * at the call.
 */
#include "libs/utils/MyValidator.hpp"

#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/enum/BuildingType.hpp"
#include "libs/utils/MyText.hpp"
#include "ui/MasterData.hpp"

namespace libs::utils {

namespace {

using cls::utils::jsonArray;
using cls::utils::jsonInt;
using cls::utils::jsonNumber;
using cls::utils::jsonObject;
namespace BuildingType = libs::enum_::BuildingType;

constexpr int kRequirementColumns = 6;  // reqtype0 .. reqtype5, as far as the row has them
constexpr int kLevelRequirement = 0;    // a requirement on the academy's level
// A requirement of this type compares its value with the user's ExpCnt.
constexpr int kExpCountRequirement = 4;

const MyValidator::Result kAllowed{true, ""};

MyValidator::Result refused(std::string reason) {
    return {false, std::move(reason)};
}

}  // namespace

// Remain dates from the last update, so the seconds passed since then are taken off here instead
// of being counted down in the record. A Remain of 90 read 60 seconds after the update leaves 30
// and still cools; at 90 seconds it leaves 0 and is over. An entry that is no object or has no
// Remain does not cool.
bool MyValidator::isCooling(const nlohmann::json& entry) const {
    if (!entry.is_object() || !entry.contains("Remain")) return false;
    return jsonNumber(entry, "Remain") - static_cast<double>(masterData_.getTimeAfterLastUpdated()) > 0;
}

// The test for a slot below 1 must come before the cast, since a negative number cast to size_t
// becomes huge. A slot outside the list counts as not cooling: with three entries, slot 4 goes
// straight on to the caller's next test.
bool MyValidator::slotCooling(int slot) const {
    const nlohmann::json& list = jsonArray(masterData_.User, "CoolTimeAct");
    if (slot < 1 || static_cast<std::size_t>(slot) > list.size()) return false;  // slot n is entry n - 1
    return isCooling(list[static_cast<std::size_t>(slot - 1)]);
}

// Having exactly the cost is enough. The first of the four that falls short refuses, and the
// reason is the same whichever it is.
MyValidator::Result MyValidator::checkRes(const nlohmann::json& cost) const {
    const nlohmann::json& res = jsonObject(masterData_.User, "Res");
    for (const char* field : {"Stone", "Iron", "Lumber", "Gold"})
        if (jsonNumber(res, field) < jsonNumber(cost, field)) return refused(kNoResource);
    return kAllowed;
}

MyValidator::Result MyValidator::cooltimeThenRes(int slot, const nlohmann::json& cost) const {
    if (slotCooling(slot)) return refused(kCooling);
    return checkRes(cost);
}

MyValidator::Result MyValidator::checkArrange(int slot, const nlohmann::json& cost) const {
    return cooltimeThenRes(slot, cost);
}

MyValidator::Result MyValidator::checkDonate(int slot, const nlohmann::json& cost) const {
    return cooltimeThenRes(slot, cost);
}

// The order of the tests decides which reason the player sees: a cooling slot hides a lack of
// orders, and a lack of orders hides a lack of resources. One order in hand is enough.
MyValidator::Result MyValidator::checkPatrol(int slot, const nlohmann::json& cost) const {
    if (slotCooling(slot)) return refused(kCooling);
    if (jsonNumber(jsonObject(masterData_.User, "Res"), "Patrol") <= 0) return refused(kNoPatrolOrder);
    return checkRes(cost);
}

// Runs in the same order as checkPatrol, but a cooling slot is refused with the text kept for
// gathering, not with kCooling.
MyValidator::Result MyValidator::checkGathering(int slot, const nlohmann::json& cost) const {
    if (slotCooling(slot)) return refused(kGatheringCooling);
    if (jsonNumber(jsonObject(masterData_.User, "Res"), "Gather") <= 0) return refused(kNoGatherOrder);
    return checkRes(cost);
}

// Production cool-times are an object keyed by the building type in decimal text, so type 7 is
// looked up as "7". A type without an entry is not cooling, and only the cost decides.
MyValidator::Result MyValidator::checkProduce(int buildingType, const nlohmann::json& cost) const {
    const nlohmann::json& produce = jsonObject(masterData_.User, "CoolTimeProduce");
    const auto entry = produce.find(std::to_string(buildingType));
    if (entry != produce.end() && isCooling(*entry)) return refused(kCooling);
    return checkRes(cost);
}

// The reason names the shortfall, not the price: with 12 in Coin and a price of 30 it says 18 are
// missing. A balance equal to the price is allowed.
MyValidator::Result MyValidator::checkItemPriceBuy(double price) const {
    const double coin = jsonNumber(masterData_.User, "Coin");
    if (coin < price) return refused("매직젬이 " + cls::utils::numberText(price - coin) + " 부족합니다.");
    return kAllowed;
}

// Works as checkItemPriceBuy does, against Point instead of Coin.
MyValidator::Result MyValidator::checkItemPointBuy(double price) const {
    const double point = jsonNumber(masterData_.User, "Point");
    if (point < price) return refused("명예점수가 " + cls::utils::numberText(price - point) + " 부족합니다.");
    return kAllowed;
}

MyValidator::Result MyValidator::checkBuildTree(int, int) const {
    return kAllowed;
}

// The pointer leads into the stored user record, so use it at once and don't keep it across an
// update of that record. The fallback of -1 keeps an entry without a Type from matching type 0.
const nlohmann::json* MyValidator::firstBuilding(int buildingType) const {
    for (const auto& building : jsonArray(masterData_.User, "Buildings"))
        if (jsonInt(building, "Type", -1) == buildingType) return &building;
    return nullptr;
}

// Unlike firstBuilding, this looks past buildings at level 0: with two of the type at levels 0 and
// 2 it answers true, while firstBuilding gives back the one at level 0.
bool MyValidator::checkBuilding(int buildingType) const {
    for (const auto& building : jsonArray(masterData_.User, "Buildings"))
        if (jsonInt(building, "Type", -1) == buildingType && jsonInt(building, "MainLv") > 0) return true;
    return false;
}

// The quest names the building in v1 and its level in v0; the race comes from the user, as
// requirements are stored per race. An empty result is logged here, and checkQuest then lets the
// quest pass.
std::optional<platform::Row> MyValidator::buildingRow(const nlohmann::json& quest) const {
    auto row = db_.getDb(dbName_).selectFirst({.from = "t_SDBuilding",
                                               .equal = {{"raceid", jsonInt(masterData_.User, "RaceId")},
                                                         {"id", jsonInt(quest, "v1")},
                                                         {"mainlv", jsonInt(quest, "v0")}}});
    if (!row) log_.warn("no building requirement row for the quest", quest);
    return row;
}

// Tests every academy in the record against the research row named by v1 (id) and v0 (level). One
// academy below a required level fails the quest; with no academy in the record nothing is tested
// and the answer is true.
bool MyValidator::researchRequirementsMet(const nlohmann::json& quest) const {
    for (const auto& academy : jsonArray(masterData_.User, "Buildings")) {
        if (jsonInt(academy, "Type", -1) != BuildingType::Academy) continue;
        const auto row =
            db_.getDb(dbName_).selectFirst({.from = "t_SDResearch",
                                            .equal = {{"raceid", jsonInt(masterData_.User, "RaceId")},
                                                      {"id", jsonInt(quest, "v1")},
                                                      {"lv", jsonInt(quest, "v0")}}});
        // Without a row there is nothing to compare, so this academy does not block the quest.
        if (!row) {
            log_.warn("no research requirement row for the quest", quest);
            continue;
        }
        for (int i = 0; i < kRequirementColumns; ++i) {
            const std::string n = std::to_string(i);
            // Requirement columns are filled from 0 up, so the first absent one ends the scan.
            if (!cls::utils::jsonField(*row, "reqtype" + n)) break;
            // Requirements of other types are passed over. With reqtype0 = 0 and reqvalue0 = 5, an
            // academy at MainLv 4 fails and one at 5 goes on to the next column.
            if (jsonInt(*row, "reqtype" + n) == kLevelRequirement &&
                jsonInt(academy, "MainLv") < jsonInt(*row, "reqvalue" + n))
                return false;
        }
    }
    return true;
}

// A hook that is not set counts as available, so the quest is not held back for want of an answer.
bool MyValidator::specialtyAvailable(int specialty) const {
    return !hooks_.menuCheckActivitySpecial || hooks_.menuCheckActivitySpecial(specialty);
}

// The meaning of v0 and v1 changes with qtype, so each case reads them its own way. A quest
// without a qtype reads as -1 and, like any type not listed, passes.
bool MyValidator::checkQuest(const nlohmann::json& quest) const {
    const nlohmann::json& user = masterData_.User;
    const int64_t level = jsonInt(user, "Lv");
    const int64_t v0 = jsonInt(quest, "v0");
    const int64_t v1 = jsonInt(quest, "v1");
    // The first building of a type at least at a level; none passes only where `noneFails` is false.
    const auto buildingAtLeast = [&](int type, int64_t minLevel, bool noneFails) {
        const nlohmann::json* building = firstBuilding(type);
        return building ? jsonInt(*building, "MainLv") >= minLevel : !noneFails;
    };
    switch (jsonInt(quest, "qtype", -1)) {
        case 0: {
            const auto row = buildingRow(quest);
            if (!row) return true;
            if (level < jsonInt(*row, "reqvalue0")) return false;
            // The second requirement counts only when its type is the ExpCnt one; the fallback of
            // -1 keeps a row without reqtype1 from matching. With reqvalue1 = 50, an ExpCnt of 49
            // fails and 50 passes.
            return !(jsonInt(*row, "reqtype1", -1) == kExpCountRequirement &&
                     jsonInt(user, "ExpCnt") < jsonInt(*row, "reqvalue1"));
        }
        case 1:
        // Only the player's level is tested here; a second requirement in the row is not looked
        // at.
        case 2: {
            const auto row = buildingRow(quest);
            return !row || level >= jsonInt(*row, "reqvalue0");
        }
        case 40:
            return researchRequirementsMet(quest);
        case 80: {
            // Without a menu, or without the hook that tells, the quest passes before v1 is looked
            // at.
            if (!hooks_.menuExists || !hooks_.menuExists()) return true;
            switch (v1) {
                // These three values ask for a building above level 0, the ones below ask the menu
                // hook, and any other value passes.
                case 101:
                    return checkBuilding(BuildingType::Workshop);
                case 104:
                    return checkBuilding(BuildingType::Library);
                case 107:
                    return checkBuilding(BuildingType::Distillery);
                case 102:
                case 103:
                case 105:
                case 106:
                case 108:
                case 109:
                case 110:
                case 111:
                    return specialtyAvailable(static_cast<int>(v1));
                default:
                    return true;
            }
        }
        case 92:
            return buildingAtLeast(BuildingType::Distillery, v1, true);
        case 101:
            // A player without a blacksmith passes here, unlike in the cases before and after.
            return buildingAtLeast(BuildingType::Blacksmith, v1, false);
        case 110:
            // The wanted level stands in v0 here, where the two cases above read v1.
            return buildingAtLeast(BuildingType::TrainingGround, v0, true);
        case 123:
            // Compared as doubles because constants are read as doubles. The fallback of 0 lets
            // any level from 0 up pass when the constant is absent.
            return static_cast<double>(level) >= text_.getScalarNumber("GR_DISPATCH", 0);
        default:
            return true;
    }
}

}  // namespace libs::utils
