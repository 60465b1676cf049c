/*
 * Checks which reminders are planned from the user's record, the clock and the settings, and how
 * they are then scheduled and cancelled. The tests with a table look only at plan(), which returns
 * ids with minutes; the others call setting() and allCancle() and look at what arrived. Delivery
 * goes either to the recording notifications or, for the Android device with a bridge, to the
 * native bridge. The sources read the fixture's members at the time of each call, so a test steers
 * the planner by changing those members.
 */
#include <map>

#include <gtest/gtest.h>

#include "RecordingNotifications.hpp"
#include "libs/enum/Platform.hpp"
#include "libs/utils/PushAlert.hpp"
#include "platform/bridge/RecordingNativeBridge.hpp"
#include "platform/device/DeviceInfo.hpp"

namespace {

using libs::utils::PushAlert;

// One row of the planning table. The expected entries are compared in order, and scalarChanges
// apply to this row alone.
struct Case {
    const char* name;
    nlohmann::json res;
    int64_t now;
    bool attended;
    int level;
    std::vector<int> arenaStarts;
    std::vector<std::pair<int, double>> expected;  // id, minutes
    std::map<std::string, double> scalarChanges = {};
};

// A record in which nothing is left to fill, so a case lowers just the values it is about. The
// capacity of 1000.7 counts as 1000: with 400 lumber missing at 200 an hour the plan says exactly
// 120 minutes. Lumber uses the second rate and stamina the fifth.
nlohmann::json fullRes() {
    nlohmann::json rates = nlohmann::json::array();
    for (int rate : {100, 200, 50, 50, 10}) rates.push_back({{"Value", rate}});
    return {{"Gather", 10},    {"GatherMax", 10}, {"War", 10},          {"WarMax", 10},      {"Patrol", 10},
            {"PatrolMax", 10}, {"Stamina", 50},   {"StaminaMax", 50},   {"ResCapa", 1000.7}, {"Lumber", 1000},
            {"Stone", 1000},   {"Iron", 1000},    {"ResPerHour", rates}};
}

nlohmann::json with(nlohmann::json res, const nlohmann::json& changes) {
    res.update(changes);
    return res;
}

class PushAlertTest : public ::testing::Test {
  protected:
    PushAlertTest() { device.setPlatformName(std::string(libs::enum_::Platform::IOS)); }

    libs::utils::PushAlertSources sources() {
        libs::utils::PushAlertSources s;
        s.user = [this]() -> const nlohmann::json* { return user.is_object() ? &user : nullptr; };
        s.scalar = [this](const std::string& name) { return scalars.count(name) ? scalars.at(name) : 0.0; };
        s.text = [](const std::string& type, const std::string& id) { return type + ":" + id; };
        s.pushOn = [this] { return pushOn; };
        s.attendedToday = [this] { return attended; };
        s.arenaStarts = [this] { return arenaStarts; };
        s.now = [this] { return now; };
        return s;
    }

    std::vector<std::pair<int, double>> planned(const PushAlert& alert) {
        std::vector<std::pair<int, double>> out;
        for (const auto& p : alert.plan()) out.emplace_back(p.id, p.minutes);
        return out;
    }

    platform::DeviceInfo device = platform::DeviceInfo::desktop();
    RecordingNotifications notifications;
    libs::utils::NotificationUtil util{device, notifications, nullptr};
    nlohmann::json user;
    std::map<std::string, double> scalars{
        {"GatherIncTick", 6}, {"WarIncTick", 2}, {"PatrolIncTick", 3}, {"GR_Arena", 10}};
    bool pushOn = true;
    bool attended = false;
    std::vector<int> arenaStarts{12 * 3600, 20 * 3600};
    int64_t now = 20261227113000;
};

// Of the order kinds only the one that takes longest to fill is announced: 7 missing at 6 an hour
// are 70 minutes, 2 missing at 2 an hour are 60, so id 1 wins. Storage works the same way: stamina
// needs 30 at 10 an hour, 180 minutes, and beats lumber's 120. A rate that is zero or not in the
// list leaves its kind out, which also avoids a division by zero.
TEST_F(PushAlertTest, PlansEachGroupFromTheUserRecordAndTheTime) {
    // Id 7 aims at ten o'clock, today only if it is still to come and the user has not attended:
    // from 08:30 it is 90 minutes, otherwise a day more, 1530. Id 6 aims at the next arena start.
    // From 21:00:30 to noon are 899.5 minutes, planned as 899, and 20 seconds are raised to 1
    // minute. It needs the level in GR_Arena, so level 9 gets none.
    const std::vector<Case> cases = {
        {"gather takes longest of the orders",
         with(fullRes(), {{"Gather", 3}, {"War", 8}}),
         20261227113000,
         false,
         1,
         {},
         {{1, 70}, {7, 1350}}},
        {"orders short by a fraction stay unrounded",
         with(fullRes(), {{"Patrol", 9}}),
         20261227113000,
         false,
         1,
         {},
         {{3, 60.0 / 9}, {7, 1350}},
         {{"PatrolIncTick", 9}}},
        {"an order kind without an hourly rate is skipped",
         with(fullRes(), {{"Gather", 3}, {"War", 0}}),
         20261227113000,
         false,
         1,
         {},
         {{1, 70}, {7, 1350}},
         {{"WarIncTick", 0}}},
        {"lumber is last to fill the storage",
         with(fullRes(), {{"Lumber", 600}}),
         20261227113000,
         false,
         1,
         {},
         {{5, 120}, {7, 1350}}},
        {"stamina after storage wins",
         with(fullRes(), {{"Lumber", 600}, {"Stamina", 20}}),
         20261227113000,
         false,
         1,
         {},
         {{4, 180}, {7, 1350}}},
        {"a resource without an hourly rate is skipped",
         with(fullRes(), {{"Lumber", 600}, {"Stamina", 0}, {"ResPerHour", {{{"Value", 1}}, {{"Value", 0}}}}}),
         20261227113000,
         false,
         1,
         {},
         {{7, 1350}}},
        {"before ten, not attended: today", fullRes(), 20261227083000, false, 1, {}, {{7, 90}}},
        {"before ten, attended: tomorrow", fullRes(), 20261227083000, true, 1, {}, {{7, 1530}}},
        {"after ten: tomorrow", fullRes(), 20261227111500, false, 1, {}, {{7, 1365}}},
        {"arena tomorrow's first start",
         fullRes(),
         20261227210030,
         false,
         10,
         {43200, 72000},
         {{7, 780}, {6, 899}}},
        {"arena seconds away is one minute",
         fullRes(),
         20261227115940,
         false,
         10,
         {43200, 72000},
         {{7, 1321}, {6, 1}}},
        {"below the arena grade no arena", fullRes(), 20261227115940, false, 9, {43200, 72000}, {{7, 1321}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user = {{"Lv", c.level}, {"Res", c.res}};
        now = c.now;
        attended = c.attended;
        arenaStarts = c.arenaStarts;
        // Kept to undo the row's changes below; otherwise a rate set to 0 would carry over into
        // the following rows.
        auto saved = scalars;
        for (const auto& [name, value] : c.scalarChanges) scalars[name] = value;
        PushAlert alert(util, sources());
        EXPECT_EQ(planned(alert), c.expected);
        scalars = saved;
    }
}

TEST_F(PushAlertTest, WithoutUserRecordPlansNothing) {
    PushAlert alert(util, sources());
    alert.setting();
    EXPECT_TRUE(notifications.pending().empty());
}

TEST_F(PushAlertTest, SchedulesWithTextsAndReplacesThePreviousPlan) {
    user = {{"Lv", 1}, {"Res", with(fullRes(), {{"Gather", 3}})}};
    PushAlert alert(util, sources());
    alert.setting();
    // The second call must clear the first plan, or four entries would be pending instead of two.
    alert.setting();
    const auto pending = notifications.pending();
    ASSERT_EQ(pending.size(), 2u);  // the first plan was cancelled
    EXPECT_EQ(pending[0].request.alert, "PUSHALERT:GATHER");
    // The plan counts in minutes, but the notification request takes seconds: 70 minutes become
    // 4200.
    EXPECT_DOUBLE_EQ(pending[0].request.secondsFromNow, 70 * 60);
    EXPECT_EQ(pending[0].request.badge, 1);
    EXPECT_EQ(pending[1].request.alert, "UI:ATTENDANCE_EVENT");

    alert.allCancle();
    EXPECT_TRUE(notifications.pending().empty());
}

TEST_F(PushAlertTest, PushOffSchedulesNothingAndResumeCancelsNothing) {
    user = {{"Lv", 1}, {"Res", with(fullRes(), {{"Gather", 3}})}};
    pushOn = false;
    PushAlert alert(util, sources());
    alert.setting();
    EXPECT_TRUE(notifications.pending().empty());
    alert.allCancle();
    // With push switched off neither setting() nor allCancle() may reach cancelAll(). An empty
    // pending list alone would not show this, so the calls are counted.
    EXPECT_EQ(notifications.cancelAllCount, 0);
}

TEST_F(PushAlertTest, ThroughTheBridgeCancelsEachPlannedId) {
    // The platform name and the bridge passed to the utility together send the calls to the
    // bridge, and the recording notifications stay empty.
    device.setPlatformName(std::string(libs::enum_::Platform::ANDROID));
    platform::RecordingNativeBridge bridge;
    libs::utils::NotificationUtil bridged{device, notifications, &bridge};
    user = {{"Lv", 1}, {"Res", with(fullRes(), {{"Gather", 3}})}};
    PushAlert alert(bridged, sources());
    alert.setting();
    alert.allCancle();
    std::vector<nlohmann::json> calls;
    for (const auto& call : bridge.calls()) calls.push_back({call.name, call.args});
    // The bridge gets the time in minutes, unlike the local notifications. It is also told to
    // cancel one id after another in the order of the plan, so the planned ids must still be known
    // when allCancle() runs.
    const std::vector<nlohmann::json> expected = {
        {"notification", {1, 1, 70.0, "UI:TEXT_APP_NAME", "UI:TEXT_APP_NAME", "PUSHALERT:GATHER"}},
        {"notification", {7, 1, 1350.0, "UI:TEXT_APP_NAME", "UI:TEXT_APP_NAME", "UI:ATTENDANCE_EVENT"}},
        {"notificationCancel", {2, 1}},
        {"notificationCancel", {2, 7}},
    };
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(notifications.pending().empty());
}

}  // namespace
