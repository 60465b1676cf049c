// The departures from the common service form: the stored arena status, the battle reply's shape, the
// hardcore entry's user record, and the formation text.

#include "ArmyServicesFixture.hpp"

namespace armytest {
namespace {

using libs::service::HeroListService;
using libs::service::ServiceValue;
using nlohmann::json;

struct ArmyServices : ArmyServicesFixture {
    std::vector<ServiceValue> got;
    // Appends each delivered value, so got is indexed by callback order and not by post number.
    // The lambda holds this, so it must not run after the test object is gone.
    libs::service::ServiceCallback collect() {
        return [this](const ServiceValue& value) { got.push_back(value); };
    }
};

// Four requests run against one stored status: an accepted one, a refusal, an undecodable reply
// and a JSON null.
TEST_F(ArmyServices, ArenaStatusIsKeptUntilAnotherIsAcceptedAndANullReplyClearsIt) {
    const json status = {{"ECode", 0}, {"TypeId", 1}, {"State", 1}, {"Army", {{"AState", 2}}}};
    arena.arenaInfo(1, collect());
    fake.answer(0, status.dump());
    EXPECT_EQ(arenaInfo, status);

    arena.arenaInfo(1, collect());
    fake.answer(1, R"({"ECode":-5008})");
    arena.arenaInfo(1, collect());
    fake.answer(2, "");
    EXPECT_EQ(arenaInfo, status) << "a refusal or a reply that did not decode keeps the last status";

    arena.arenaInfo(libs::service::ArenaService::kRegisteredArena, collect());
    // The text null decodes, unlike the empty reply before it, so it counts as an answer: the
    // stored status is cleared and the callback gets an absent value instead of a code.
    fake.answer(3, "null");
    EXPECT_TRUE(arenaInfo.is_null());
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].value(), status);
    EXPECT_EQ(got[1].code(), -5008);
    EXPECT_EQ(got[2].code(), libs::service::kNoReplyCode);
    EXPECT_TRUE(got[3].isAbsent());
    // The registered arena's constant goes out as type 255.
    EXPECT_EQ(fake.posts[3].body, "c=ArenaInfo,255");
}

TEST_F(ArmyServices, ABattleReplyHoldsOnlyTheRecordTheUserAndTheHeroes) {
    const json reply = {{"ECode", 0},
                        {"Data", {{"Result", 2}}},
                        {"User", {{"Lv", 3}}},
                        {"Heroes", {{{"Id", 7}}}},
                        {"Time", 20260107103000}};
    battle.warBigWar({7, 8, 9}, collect());
    fake.answer(0, reply.dump());
    ASSERT_EQ(got.size(), 1u);
    // ECode and Time are dropped from what the caller receives.
    EXPECT_EQ(got[0].value(),
              json({{"Data", reply["Data"]}, {"User", reply["User"]}, {"Heroes", reply["Heroes"]}}));
    // The ids are joined with a bar, which is escaped as %7c, while a comma would start another
    // parameter.
    EXPECT_EQ(fake.posts[0].body, "c=WarBigWar,7%7c8%7c9") << "the three hero ids travel as one value";

    battle.war(7, 3, 0, collect());
    // Data is an array here, not an object, so the caller gets the no-reply code although ECode is
    // 0.
    fake.answer(1, R"({"ECode":0,"Data":[],"User":{},"Heroes":[]})");
    EXPECT_EQ(got[1].code(), libs::service::kNoReplyCode) << "a battle record that is not a record";
}

// Both entries get the same reply text, so the difference in the results comes from the services
// alone.
TEST_F(ArmyServices, TheHardcoreEntryHandsOverTheUserRecordAndTheGatewayEntryTheReply) {
    const json reply = {{"ECode", 0}, {"User", {{"Lv", 4}, {"BigWar", 0}}}};
    challenge.hardcoreChallengeStart(collect());
    fake.answer(0, reply.dump());
    challenge.challengeStart(collect());
    fake.answer(1, reply.dump());
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].value(), reply["User"]);
    EXPECT_EQ(got[1].value(), reply);
}

TEST_F(ArmyServices, AFormationSendsItsNineCellsJoinedInCellOrder) {
    const json formation = json::parse(R"([{"Id":101,"Count":5},{"Id":0},{"Id":12},{"Id":0},{"Id":0},
                                           {"Id":0},{"Id":0},{"Id":0},{"Id":1}])");
    // A cell gives its Id and its Count is ignored; an empty cell gives 0.
    EXPECT_EQ(HeroListService::formationIds(formation), "101|0|12|0|0|0|0|0|1");
    // An entry that is not an object counts as 0, and a short list is filled up to nine cells, so
    // 11 and junk become 11 followed by eight zeros.
    EXPECT_EQ(HeroListService::formationIds(json::parse(R"([{"Id":11},"junk"])")), "11|0|0|0|0|0|0|0|0");
    EXPECT_EQ(HeroListService::formationIds(nullptr), "0|0|0|0|0|0|0|0|0");

    heroList.form(7, HeroListService::formationIds(formation), collect());
    // The formation is sent first and the hero id 7 last, the reverse of the order of form's
    // arguments.
    EXPECT_EQ(fake.posts[0].body, "c=Form,101%7c0%7c12%7c0%7c0%7c0%7c0%7c0%7c1,7");
}

TEST_F(ArmyServices, TheInventoryPageKeepsWhatTheScreenShowsWhenTheReplyDoesNotDecode) {
    items.getInventory(libs::model::InventoryCategory::Elixirs, 0, collect());
    fake.answer(0, "");
    // The callback is not called at all here, unlike the arena and battle requests, which report a
    // code for such a reply.
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(fake.posts[0].body, "c=GetInventoryPage,3,0");

    // The size of 20 is the reply's own field, not a count of the entries. The stray string checks
    // that the page view skips what is not an object, leaving one item of the two.
    const json page = json::parse(R"({"ECode":0,"size":20,"items":[{"Slot":4,"Data":{"Id":5001},"Amount":2,
                                      "ElixirId":0,"ElixirEffValue":0},"junk"]})");
    items.getInventory(libs::model::InventoryCategory::Elixirs, 0, collect());
    fake.answer(1, page.dump());
    ASSERT_EQ(got.size(), 1u);
    const libs::model::InventoryPage view(got[0].value());
    EXPECT_EQ(view.size(), 20);
    ASSERT_EQ(view.items().size(), 1u);
    EXPECT_EQ(view.items()[0].slot(), 4);
    EXPECT_EQ(view.items()[0].itemId(), 5001);
    EXPECT_EQ(view.items()[0].amount(), 2);
    // A page that is an array instead of an object reads as size 0.
    EXPECT_EQ(libs::model::InventoryPage(json::array()).size(), 0);
}

}  // namespace
}  // namespace armytest
