/*
 * Stores what replies tell about the player and passes the changes on. A user record goes through
 * update, which compares it with the stored one, replaces it and then tells the hooks and the
 * named callbacks; a hero list is split by state into the heroes at home and those dispatched. A
 * repeating timer, started by the constructor and by reset, runs the named schedules.
 */
#include "ui/MasterData.hpp"

#include "cls/utils/JsonRead.hpp"
#include "platform/time/Clock.hpp"

namespace ui {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;

MasterData::MasterData(platform::Timers& timers, const platform::Clock& clock, ClientHooks& hooks)
    : timers_(timers), clock_(clock), hooks_(hooks) {
    startTimer();
}

MasterData::~MasterData() {
    // The timer's function captures this, so it must not run once the object is gone.
    stopTimer();
}

int64_t MasterData::nowSeconds() const {
    return clock_.nowMs() / 1000;
}

int MasterData::userLevel() const {
    return jsonInt32(User, "Lv");
}

void MasterData::update(const nlohmann::json& user) {
    if (!user.is_object() || user.empty()) return;
    const int newLevel = jsonInt32(user, "Lv");
    const bool townExists = hooks_.townExists && hooks_.townExists();
    // A rise needs a stored record to compare with: the first record after a reset announces
    // nothing, whatever its level. With level 4 stored, a record of level 5 runs the hooks once;
    // the next one of level 5 does not.
    if (hasUser() && newLevel > userLevel() && townExists) {
        // These run while the old record is still stored.
        callHook(hooks_.townUpdateBuilding, cls::utils::jsonArray(user, "Buildings"), newLevel);
        callHook(hooks_.townUpdateBuildingDeco, user);
        callHook(hooks_.userLvUp, newLevel);
        callHook(hooks_.menuRefresh);
    }
    // From here on the hooks and callbacks read the new record; the level hooks above still found
    // the old one.
    User = user;
    const std::string scene = hooks_.currentSceneName ? hooks_.currentSceneName() : "";
    if (scene != "ui.popup.QuestList") callHook(hooks_.questHelperNew);
    callHook(hooks_.checkMapButtons);
    const auto callbacks = callbacks_;  // a callback may change the registry
    // Since the loop walks a copy, a callback that an earlier one removes in this round still runs
    // once more, and one that is added waits for the next update.
    for (const auto& [name, fn] : callbacks) fn(User);
    // Set last: a callback that asks getTimeAfterLastUpdated still gets the age of the previous
    // record.
    lastUpdatedTime = nowSeconds();
}

void MasterData::updateHeroes(const nlohmann::json& list, HeroLevelUps levelUps) {
    if (!list.is_array()) {
        log_.warn("updateHeroes without a hero list");
        return;
    }
    if (levelUps == HeroLevelUps::Announce && !Heroes.empty()) {
        // Only heroes stored as being at home are compared, so a level gained while dispatched is
        // not announced when the hero returns.
        for (const auto& stored : Heroes) {
            for (const auto& fresh : list) {
                // The two defaults differ on purpose of the test: with the same one, two records
                // without an Id would count as the same hero.
                if (jsonInt(fresh, "Id", -1) != jsonInt(stored, "Id", -2)) continue;
                if (jsonInt(fresh, "State") != kHeroStateDispatched &&
                    jsonInt(fresh, "Lv") > jsonInt(stored, "Lv"))
                    callHook(hooks_.heroLvUp, cls::utils::jsonText(fresh, "Name"), jsonInt32(fresh, "Lv"));
                break;
            }
        }
    }
    // Both lists are built aside and moved in at the end, so the loop still works when the caller
    // passes the stored Heroes itself.
    nlohmann::json home = nlohmann::json::array(), away = nlohmann::json::array();
    for (const auto& hero : list)
        (jsonInt(hero, "State") == kHeroStateDispatched ? away : home).push_back(hero);
    Heroes = std::move(home);
    HeroesDispatched = std::move(away);
}

void MasterData::updateHeroesFrom(const nlohmann::json& reply) {
    const nlohmann::json* list = cls::utils::jsonField(reply, "Heroes");
    if (list && list->is_array()) updateHeroes(*list);
}

bool MasterData::addCallback(const std::string& name, Callback fn) {
    if (callbacks_.count(name)) {
        log_.error("already added function", name);
        return false;
    }
    callbacks_[name] = std::move(fn);
    return true;
}

void MasterData::removeCallback(const std::string& name) {
    callbacks_.erase(name);
}

// Unlike addCallback, a taken name is no error: the new function replaces the old one.
void MasterData::addSchedule(const std::string& name, Schedule fn) {
    schedules_[name] = std::move(fn);
}

void MasterData::removeSchedule(const std::string& name) {
    schedules_.erase(name);
}

// Searches only the heroes at home; a dispatched one gives null. The pointer leads into Heroes and
// is good only until the next updateHeroes or reset.
const nlohmann::json* MasterData::getHero(int64_t id) const {
    if (!hasUser() || jsonInt(User, "HeroCnt") <= 0) return nullptr;
    for (const auto& hero : Heroes)
        if (jsonInt(hero, "Id", -1) == id) return &hero;
    return nullptr;
}

std::optional<int> MasterData::getStartRegion() const {
    if (!hasUser()) return std::nullopt;
    switch (jsonInt(User, "RaceId", -1)) {
        case 0:
            return 3;
        case 1:
            return 7;
        case 2:
            return 16;
        default:
            return std::nullopt;
    }
}

// Bit n of Regions stands for region n, from 0 to 16. The value 137 is 128 + 8 + 1, so bits 0, 3
// and 7 are set and the result is {0, 3, 7}, in ascending order.
std::vector<int> MasterData::getMyRegions() const {
    const int64_t bits = jsonInt(User, "Regions");
    std::vector<int> regions;
    for (int n = 0; n <= 16; ++n)
        if (bits & (int64_t{1} << n)) regions.push_back(n);
    return regions;
}

// Gives 0 both without a grade reader and when the reader has no row for the level.
int MasterData::getInnerBldg(std::optional<int> level) const {
    if (!gradeReader_) return 0;
    const auto row = gradeReader_(level.value_or(userLevel()));
    return row ? jsonInt32(*row, "innerbldgmax") : 0;
}

int64_t MasterData::getTimeAfterLastUpdated() const {
    return nowSeconds() - lastUpdatedTime;
}

void MasterData::startTimer() {
    timer_ = timers_.schedule(
        kScheduleMs, [this](int) { runSchedules(); }, platform::Timers::kForever);
}

void MasterData::stopTimer() {
    timer_.cancel();
}

void MasterData::runSchedules() {
    const auto schedules = schedules_;  // a schedule may add or remove schedules
    for (const auto& [name, fn] : schedules) fn();
}

void MasterData::reset() {
    // The session number goes up rather than back to 0, or a reply for an earlier account could
    // match the new one.
    leaveAccount();
    LoginId.clear();
    Cookie.clear();
    User = nullptr;
    Heroes = nlohmann::json::array();
    HeroesDispatched = nlohmann::json::array();
    lastUpdatedTime = 0;
    callbacks_.clear();
    schedules_.clear();
    stopTimer();
    startTimer();
}

}  // namespace ui
