// Every registered scene opened against hostile replies: records whose entries are of the wrong kind, records
// without their fields, numbers no field holds, and replies that are no record at all. Each scene is entered,
// every command it sends (and every command the replies lead to) is answered a few rounds over, and nothing
// may throw out of the loop. The sanitizer build runs the same table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestClient.hpp"
#include "ui/Scenes.hpp"

namespace {

using nlohmann::json;

// The record fields that the screens read from replies, and the record lists among them.
const std::vector<std::string>& recordFields() {
    // Built once and shared by reference. The order matters for the out-of-range case, which deals
    // its numbers by position: inserting or moving a name shifts the number that each later field
    // receives.
    static const std::vector<std::string> fields = {"Id",
                                                    "RaceId",
                                                    "Lv",
                                                    "Name",
                                                    "Res",
                                                    "ECode",
                                                    "MainLv",
                                                    "Buildings",
                                                    "Type",
                                                    "State",
                                                    "Slot",
                                                    "FaceId",
                                                    "Coin",
                                                    "ClassId",
                                                    "Remain",
                                                    "QProgress",
                                                    "Point",
                                                    "Count",
                                                    "Amount",
                                                    "ItemId",
                                                    "ElixirId",
                                                    "HeroNew",
                                                    "Result",
                                                    "LordName",
                                                    "DefHeroId",
                                                    "Challenge",
                                                    "LeadershipMax",
                                                    "Army",
                                                    "Status",
                                                    "Stat",
                                                    "RegionId",
                                                    "QValues",
                                                    "PType",
                                                    "NewsCnt",
                                                    "Heroes",
                                                    "ExpMax",
                                                    "Exp",
                                                    "CountAct",
                                                    "CoolTimeAct",
                                                    "Completed",
                                                    "Wins",
                                                    "War",
                                                    "Vip",
                                                    "ResCapa",
                                                    "RemainWarTime",
                                                    "AState",
                                                    "WarStatus",
                                                    "Regions",
                                                    "RType",
                                                    "PricePoint",
                                                    "PriceCoin",
                                                    "Msg",
                                                    "MapPoints",
                                                    "LvMax",
                                                    "Items",
                                                    "HeroCnt",
                                                    "ExpRegionId",
                                                    "ExpCnt",
                                                    "Defence",
                                                    "Defeats",
                                                    "Data",
                                                    "CoolTimeProduce",
                                                    "WarMax",
                                                    "Value",
                                                    "TypeId",
                                                    "StatBonus",
                                                    "StaminaMax",
                                                    "SkillSlot",
                                                    "SenderName",
                                                    "Reward",
                                                    "ResearchLvT",
                                                    "ResearchLv",
                                                    "Ranking",
                                                    "LastAccess",
                                                    "HeroesMax",
                                                    "Gather",
                                                    "Dt",
                                                    "CoinCharge",
                                                    "Buildable",
                                                    "TrainingLv",
                                                    "Tradable",
                                                    "Time",
                                                    "SuccessiveWin",
                                                    "SuccessiveDef",
                                                    "StatItem",
                                                    "Skill",
                                                    "Run",
                                                    "Researchable",
                                                    "ResPerHour",
                                                    "RemainTime",
                                                    "Rebirth",
                                                    "Race",
                                                    "PatrolMax",
                                                    "PatrolId",
                                                    "Patrol",
                                                    "PatRet",
                                                    "OneTime",
                                                    "Offense",
                                                    "Offence",
                                                    "NamedId",
                                                    "MilFormed",
                                                    "Mil",
                                                    "MaxCaravans",
                                                    "InviteCnt",
                                                    "HeroName",
                                                    "Gold",
                                                    "GatherMax",
                                                    "FriendId",
                                                    "ExpWarStatus",
                                                    "ElixirEffValue",
                                                    "Effect",
                                                    "EffValue",
                                                    "Dispatches",
                                                    "Champion",
                                                    "ChallengeHiScore",
                                                    "Caravans",
                                                    "Bless",
                                                    "BigWar",
                                                    "BType",
                                                    "BPoint",
                                                    "Att",
                                                    "Able",
                                                    "BLog",
                                                    "MType",
                                                    "Total",
                                                    "Damage",
                                                    "Retreat",
                                                    "SPoint",
                                                    "Attacker",
                                                    "AttFormId",
                                                    "AttSkillId",
                                                    "DefSkillId",
                                                    "List",
                                                    "Mails",
                                                    "Friends",
                                                    "Requests",
                                                    "Trades",
                                                    "Sales",
                                                    "Cookie",
                                                    "Url",
                                                    "UserName",
                                                    "Leadership",
                                                    "AttDef",
                                                    "SkillId",
                                                    "NpcId",
                                                    "HeroExp",
                                                    "ResDelta",
                                                    "HeroesDispatched",
                                                    "Stamina",
                                                    "Honor"};
    return fields;
}

// The first three kinds differ in what the fields of a record hold. NoRecord differs in the reply
// itself, whose top level is a list.
enum class Hostility { WrongKinds, MissingFields, OutOfRange, NoRecord };

// The name ends up in the test's name, so it must be unique among the cases and hold only letters,
// digits and underscores, as googletest requires.
struct HostileCase {
    const char* name;
    Hostility hostility;
};

// Entries of every kind but a record, as many as a formation has cells and one more.
json wrongKindEntries() {
    // The kinds are mixed on purpose: numbers, texts, booleans, null, and both a filled and an
    // empty list. Code that tests only for null, or only for an empty value, still meets an entry
    // that it cannot read as a record.
    return json::array({7, "x", nullptr, true, json::array({1, 2}), -1.5, 0, "", false, json::array()});
}

// A record each of whose fields holds what it should not.
json hostileRecord(Hostility hostility) {
    // Finite doubles, since JSON has no infinity. 9223372036854775807.0 rounds up to 2^63, one
    // more than a signed 64-bit integer holds; 2147483648 and -2147483649 lie one step outside the
    // 32-bit range. The value 0.5 is no whole number, and -1 fits an int but is no valid index or
    // count.
    static const double kNumbers[] = {1e300,        -1e300, 9223372036854775807.0, -1,
                                      2147483648.0, 0.5,    -2147483649.0};
    // Starts as an empty object rather than null, so that the cases which add no field still
    // return a record.
    json record = json::object();
    std::size_t n = 0;
    for (const std::string& field : recordFields()) {
        // There is no default branch, so a compiler that warns about unhandled enumerators points
        // here when a new kind is added.
        switch (hostility) {
            case Hostility::WrongKinds:
                record[field] = wrongKindEntries();
                break;
            case Hostility::OutOfRange:
                // The seven numbers are dealt in turn: "Id" gets 1e300, "RaceId" -1e300, "Lv"
                // 2^63, and so on to "MainLv" with -2147483649. The eighth field, "Buildings",
                // starts again with 1e300.
                record[field] = kNumbers[n++ % std::size(kNumbers)];
                break;
            // Neither kind adds a field here, so the result is the empty record.
            case Hostility::MissingFields:
            case Hostility::NoRecord:
                break;
        }
    }
    return record;
}

// A reply of the case: ECode 0, and every field a record, a list or a value of the hostile kind.
std::string hostileReply(Hostility hostility) {
    // Valid JSON, but a list at the top level. This case returns before the envelope is built, so
    // it alone carries no ECode, User or Heroes.
    if (hostility == Hostility::NoRecord) return json::array({7, "x", nullptr}).dump();
    json reply = hostileRecord(hostility);
    // The record that is nested inside the reply: it stands in the lists below and serves as the
    // user and as a hero.
    json entry = hostileRecord(hostility);
    // Id 1 is also the id of the user and the hero that the test stores, so a lookup succeeds and
    // the code goes on to the hostile fields. For MissingFields the entry is then just {"Id": 1}.
    // OutOfRange keeps 1e300 as the id, so that reading the id is tested as well.
    if (hostility != Hostility::OutOfRange) entry["Id"] = 1;  // a record the screens find by its id
    for (const std::string& field : recordFields()) {
        switch (hostility) {
            case Hostility::WrongKinds: {
                json entries = wrongKindEntries();
                // The usable record goes last, so a loop over the list has to get past ten entries
                // of the wrong kind before it reaches one that it can read.
                entries.push_back(entry);
                reply[field] = entries;
                break;
            }
            case Hostility::MissingFields:
                // The list has the right shape and its entries are records, but even the id is
                // absent from them.
                reply[field] = json::array({json::object(), json::object()});
                break;
            case Hostility::OutOfRange:
                // The same entry twice, so lists also contain a duplicate id.
                reply[field] = json::array({entry, entry});
                break;
            case Hostility::NoRecord:
                break;
        }
    }
    // These three are set after the loop because it has already written a list under "ECode" and
    // "Heroes"; set earlier, they would be overwritten. With ECode 0 the reply does not look like
    // an error, so the screens go on to read the rest of it.
    reply["ECode"] = 0;
    reply["User"] = entry;
    // For wrong kinds the hero list mixes a number and a text with the record, so the list of
    // heroes itself is hostile and not only the fields of a hero.
    reply["Heroes"] =
        hostility == Hostility::WrongKinds ? json::array({7, "x", entry}) : json::array({entry});
    // Replies are handed over as text, so they pass through parsing like real ones. The library
    // writes a double with its fraction, for example 2147483648.0, so the numbers are still
    // floating point after parsing.
    return reply.dump();
}

// Each case runs as a test of its own with a fresh client, so what one kind of reply leaves behind
// cannot affect another kind.
class HostileRepliesTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileRepliesTest, EveryRegisteredSceneOutlivesItsRepliesAndWhatTheyLeadTo) {
    // Answers can make a scene send new commands. The fixed number of rounds follows such chains a
    // few steps and still ends when a scene sends again after every reply.
    constexpr int kRounds = 4;
    const Hostility hostility = GetParam().hostility;
    // Built once: every command gets the same text, whatever it asked for. That is why the reply
    // carries all the fields at once.
    const std::string reply = hostileReply(hostility);
    testsupport::TestClient t;
    Client& client = t.client();
    ui::registerScenes(client);
    // The records kept from earlier replies are hostile too: a hero of the player whose record lists hold
    // entries of the case's kind.
    client.masterData.update(json{{"Id", 1}, {"Name", "Ann"}, {"RaceId", 0}, {"Lv", 1}});
    // The hero is stored before the first scene opens, so a scene that draws from the kept records
    // meets hostile values before any reply arrives.
    json hero = hostility == Hostility::NoRecord ? json::object() : hostileRecord(hostility);
    // Merged over the hostile fields, so these four win. The hero can be found by its id and has a
    // proper name, class and level, while the remaining fields stay hostile.
    hero.update(json{{"Id", 1}, {"Name", "Aldo"}, {"ClassId", 11}, {"Lv", 1}});
    if (hostility == Hostility::WrongKinds) hero["MilFormed"] = wrongKindEntries();
    client.masterData.updateHeroes(json::array({hero}));
    platform::SceneManager& scenes = t.loop().scenes();
    // The index of the first post not yet answered. It lives outside the scene loop because the
    // list of posts goes on growing across scenes; starting from 0 for each scene would answer old
    // posts again.
    std::size_t answered = 0;
    // All scenes run on the same client, one after another, so a later scene also starts from
    // whatever the replies to the earlier ones left in it.
    for (const std::string& name : scenes.registeredNames()) {
        // Adds the scene's name to a failure message; without it a throw could not be traced to
        // its scene.
        SCOPED_TRACE(name);
        // An expectation rather than an assertion: a scene that throws is reported and the loop
        // goes on with the next one.
        EXPECT_NO_THROW({
            scenes.gotoScene(name);
            t.loop().advance(500);
            for (int round = 0; round < kRounds; ++round) {
                // The count is taken before answering, so posts sent in response wait for the next
                // round. If 40 are answered and 42 sent, this round answers indices 40 and 41; a
                // post 42 that they cause comes in the following round. Testing against the live
                // size could keep the inner loop running forever.
                const std::size_t sent = t.posts().posts.size();
                for (; answered < sent; ++answered) t.posts().answer(answered, reply);
                t.loop().advance(300);
            }
        });
    }
    // Guards against an empty pass: if the scenes sent nothing, no reply would have been read and
    // the missing exception would prove nothing. At least 26 answers are required over all scenes.
    EXPECT_GT(answered, 25u) << "the scenes' commands were answered";
}

INSTANTIATE_TEST_SUITE_P(Replies, HostileRepliesTest,
                         ::testing::Values(HostileCase{"WrongKinds", Hostility::WrongKinds},
                                           HostileCase{"MissingFields", Hostility::MissingFields},
                                           HostileCase{"OutOfRange", Hostility::OutOfRange},
                                           HostileCase{"NoRecord", Hostility::NoRecord}),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             // Uses the case's name in place of the index that googletest would
                             // append, so a failure reads ".../WrongKinds" and one kind can be
                             // picked with a test filter.
                             return std::string(info.param.name);
                         });

}  // namespace
