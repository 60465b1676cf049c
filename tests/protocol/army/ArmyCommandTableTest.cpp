// Every command of heroes, items, research and battles: the exact body each service sends, its endpoint, and
// what its callback gets for a success, an error, a reply without its fields and a reply that did not decode.

#include <map>
#include <set>

#include "ArmyCommandCases.hpp"
#include "ArmyServicesFixture.hpp"
#include "libs/model/Wire.hpp"

namespace armytest {
namespace {

using libs::service::kNoReplyCode;
using libs::service::ServiceCallback;
using libs::service::ServiceValue;
using nlohmann::json;

// The ids the placeholders of the shared cases stand for in these tests.
constexpr int kHero = 7, kHero2 = 8, kHero3 = 9, kVisitor = 21, kRegion = 3, kNewRegion = 0;
// These numbers are passed to the services, while kPlaceholders holds the same ids as text for the
// expected bodies. Change both together: kEquip is 31 and "$equip" is "31".
constexpr int kEquip = 31, kEquip2 = 32, kElixir = 33, kRecipe = 34, kConsumable = 35, kMaterial = 36;
constexpr int kCompSlot1 = 41, kCompSlot2 = 42;
// Lists are already in wire form, with "%7c" between the ids. "$mids" must match the formation
// parsed in the Form case, and "$corps" must be kHero, kHero2 and kHero3 in that order.
const std::map<std::string, std::string> kPlaceholders = {{"$hero", "7"},
                                                          {"$hero2", "8"},
                                                          {"$hero3", "9"},
                                                          {"$visitor", "21"},
                                                          {"$region", "3"},
                                                          {"$newregion", "0"},
                                                          {"$equip", "31"},
                                                          {"$equip2", "32"},
                                                          {"$elixir", "33"},
                                                          {"$recipe", "34"},
                                                          {"$consumable", "35"},
                                                          {"$material", "36"},
                                                          {"$compslots", "41%7c42"},
                                                          {"$mids", "1%7c11%7c0%7c0%7c12%7c0%7c0%7c0%7c0"},
                                                          {"$corps", "7%7c8%7c9"}};

// What the callback must get, by the service's value kind.
enum class Kind {
    ReplyOrCode,     // the reply on ECode 0, else the code
    CheckedReply,    // the same, and kNoReplyCode for a success without its fields
    UserOrCode,      // the reply's User
    UserAndHeroes,   // {User, Heroes}
    BattleReply,     // {Data, User, Heroes}
    // An error reply also arrives as a value here, so the receiver has to look at ECode itself.
    AsItCame,        // the reply as it came, absent when it did not decode
    NullAsNothing,   // the same, and a JSON null as nothing
    SkipWhenAbsent,  // the reply as it came; no call when it did not decode
    // Unlike NullAsNothing, a reply that did not decode arrives as kNoReplyCode and not as an
    // absent value.
    ArenaStatus,     // reply or code, a JSON null as nothing
    NoCallback,      // the reply reaches nobody
};

// One way a service sends a command. The command name and the body that send produces lead to the
// shared case; kind says what the callback must then receive.
struct ClientCase {
    std::string command;
    Kind kind;
    std::function<void(ArmyServicesFixture&, ServiceCallback)> send;
};

using F = ArmyServicesFixture;
// The rows are matched with the shared cases by command and body, not by position. A command may
// have several rows, as War does, because both battle and heroList send it and both must produce
// the same body.
const std::vector<ClientCase>& clientCases() {
    using libs::model::InventoryCategory;
    static const std::vector<ClientCase> cases = {
        {"GetResearchable", Kind::AsItCame,
         [](F& f, ServiceCallback cb) { f.researchUpgrade.getResearchable(false, cb); }},
        {"GetResourceRsch", Kind::AsItCame,
         [](F& f, ServiceCallback cb) { f.researchUpgrade.getResourceRsch(1, cb); }},
        {"Research", Kind::UserOrCode, [](F& f, ServiceCallback cb) { f.researchUpgrade.research(1, cb); }},
        {"GetResourceTrain", Kind::AsItCame,
         [](F& f, ServiceCallback cb) { f.training.getResourceTrain(1, cb); }},
        {"Training", Kind::UserOrCode, [](F& f, ServiceCallback cb) { f.training.training(1, cb); }},
        {"ResetSpecial", Kind::AsItCame, [](F& f, ServiceCallback cb) { f.research.resetSpecial(cb); }},
        {"GetHeroes", Kind::AsItCame, [](F& f, ServiceCallback cb) { f.heroList.getHeroes(cb); }},
        {"GetVisitHeroes", Kind::AsItCame, [](F& f, ServiceCallback cb) { f.hire.getVisitHeroes(true, cb); }},
        {"GetVisitHeroes", Kind::AsItCame,
         [](F& f, ServiceCallback cb) { f.hire.getVisitHeroes(false, cb); }},
        {"HireHero", Kind::UserAndHeroes, [](F& f, ServiceCallback cb) { f.hire.hireHero(kVisitor, cb); }},
        {"SetDefHero", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) { f.heroList.setDefHero(kHero, cb); }},
        {"RenameHero", Kind::UserAndHeroes,
         [](F& f, ServiceCallback cb) { f.heroList.renameHero(kHero2, "Renamed", cb); }},
        {"GetDraftable", Kind::AsItCame, [](F& f, ServiceCallback cb) { f.heroList.getDraftable(cb); }},
        {"Form", Kind::UserAndHeroes,
         [](F& f, ServiceCallback cb) {
             // Nine slots, zeros included: formationIds has to keep each one in its place, since
             // the body must read 1, 11, 0, 0, 12, 0, 0, 0, 0 joined with "%7c".
             const json formation = json::parse(
                 R"([{"Id":1},{"Id":11},{"Id":0},{"Id":0},{"Id":12},{"Id":0},{"Id":0},{"Id":0},{"Id":0}])");
             f.heroList.form(kHero, libs::service::HeroListService::formationIds(formation), cb);
         }},
        {"GetResourceDraft", Kind::AsItCame,
         [](F& f, ServiceCallback cb) { f.heroList.getResourceDraft(kHero, cb); }},
        {"Draft", Kind::AsItCame, [](F& f, ServiceCallback cb) { f.heroList.draft(kHero, cb); }},
        {"War", Kind::BattleReply, [](F& f, ServiceCallback cb) { f.battle.war(kHero, kRegion, 0, cb); }},
        {"War", Kind::BattleReply, [](F& f, ServiceCallback cb) { f.heroList.war(kHero, kRegion, 0, cb); }},
        {"Expand", Kind::NullAsNothing, [](F& f, ServiceCallback cb) { f.battle.expand(kNewRegion, cb); }},
        {"WarExp", Kind::BattleReply, [](F& f, ServiceCallback cb) { f.heroList.warExp(kHero, cb); }},
        {"WarExp", Kind::BattleReply, [](F& f, ServiceCallback cb) { f.battle.warExp(kHero, cb); }},
        {"ExpandCancel", Kind::NullAsNothing, [](F& f, ServiceCallback cb) { f.battle.expCancel(cb); }},
        {"ChallengeStart", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) { f.challenge.challengeStart(cb); }},
        {"WarChallenge", Kind::BattleReply,
         [](F& f, ServiceCallback cb) { f.heroList.warChallenge(kHero, cb); }},
        {"WarChallenge", Kind::BattleReply,
         [](F& f, ServiceCallback cb) { f.battle.warChallenge(kHero, cb); }},
        {"ChallengeRanking", Kind::NullAsNothing,
         [](F& f, ServiceCallback cb) { f.challenge.challengeRanking(cb); }},
        {"BigWarStart", Kind::UserOrCode,
         [](F& f, ServiceCallback cb) { f.challenge.hardcoreChallengeStart(cb); }},
        {"GetResourceDraftM", Kind::NullAsNothing,
         [](F& f, ServiceCallback cb) { f.challenge.getHardcoreChallengeResource(kHero, 300, cb); }},
        {"WarBigWar", Kind::BattleReply,
         [](F& f, ServiceCallback cb) {
             // The three ids travel as one value, so the body is "c=WarBigWar,7%7c8%7c9" and not
             // three values split by commas.
             f.battle.warBigWar({kHero, kHero2, kHero3}, cb);
         }},
        {"BigWarRanking", Kind::NullAsNothing,
         [](F& f, ServiceCallback cb) { f.challenge.hardcoreChallengeRanking(cb); }},
        {"ArenaList", Kind::CheckedReply, [](F& f, ServiceCallback cb) { f.arena.arenaList(cb); }},
        {"ArenaInfo", Kind::ArenaStatus,
         [](F& f, ServiceCallback cb) {
             // The constant has to go out as 255, the value of the first ArenaInfo case in the
             // shared table; the next row covers arena 0.
             f.arena.arenaInfo(libs::service::ArenaService::kRegisteredArena, cb);
         }},
        {"ArenaInfo", Kind::ArenaStatus, [](F& f, ServiceCallback cb) { f.arena.arenaInfo(0, cb); }},
        {"ArenaRegister", Kind::ReplyOrCode,
         [](F& f, ServiceCallback cb) { f.arena.arenaRegister(0, kHero, cb); }},
        {"ArenaBattle", Kind::BattleReply, [](F& f, ServiceCallback cb) { f.heroList.arenaBattle(cb); }},
        {"ArenaBattle", Kind::BattleReply, [](F& f, ServiceCallback cb) { f.battle.arenaBattle(cb); }},
        {"GetRanking", Kind::ReplyOrCode, [](F& f, ServiceCallback cb) { f.arena.getRanking(cb); }},
        {"ArenaUnregister", Kind::ReplyOrCode, [](F& f, ServiceCallback cb) { f.arena.arenaUnregister(cb); }},
        {"BaseWarInfo", Kind::ReplyOrCode,
         [](F& f, ServiceCallback cb) { f.bwar.getBaseWarInfo(kRegion, cb); }},
        {"BaseWarResult", Kind::NullAsNothing, [](F& f, ServiceCallback cb) { f.bwar.baseWarResult(cb); }},
        {"BaseWarRegister", Kind::ReplyOrCode,
         [](F& f, ServiceCallback cb) { f.bwar.baseWarRegister(kRegion, kHero, cb); }},
        {"BaseWarBattle", Kind::BattleReply, [](F& f, ServiceCallback cb) { f.heroList.baseWarBattle(cb); }},
        {"BaseWarBattle", Kind::BattleReply, [](F& f, ServiceCallback cb) { f.battle.baseWarBattle(cb); }},
        {"BaseWarBattle", Kind::ReplyOrCode, [](F& f, ServiceCallback cb) { f.bwar.baseWarBattle(cb); }},
        {"BaseWarUnregister", Kind::NoCallback, [](F& f, ServiceCallback) { f.bwar.baseUnregister(); }},
        {"GetInventoryPage", Kind::SkipWhenAbsent,
         [](F& f, ServiceCallback cb) { f.items.getInventory(InventoryCategory::Equipment, 0, cb); }},
        {"GetItemAmount", Kind::AsItCame, [](F& f, ServiceCallback cb) { f.items.getItemAmount(3001, cb); }},
        {"SwapItem", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) { f.items.swapItem(kHero, kEquip, 2, cb); }},
        {"SwapItem", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) {
             // kTakeOff takes the place of an item slot and must go out as 255, giving
             // "c=SwapItem,7,255,2".
             f.items.swapItem(kHero, libs::service::HeroItemService::kTakeOff, 2, cb);
         }},
        {"UseElixir", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) { f.useElixir.useElixir(kEquip, kElixir, cb); }},
        {"Enchant", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) {
             // This Kind belongs to EnchantService, not to the enum above. Attack must be sent as
             // 0, giving "c=Enchant,31,0".
             f.enchant.enchant(kEquip, libs::service::EnchantService::Kind::Attack, cb);
         }},
        {"CreateElixir", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) { f.recipe.CreateElixir(kRecipe, cb); }},
        {"Composition", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) {
             // The slots form one joined value after the item id: "c=Composition,1005,41%7c42".
             f.decomposition.Composition(1005, {kCompSlot1, kCompSlot2}, cb);
         }},
        {"Decomposition", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) { f.decomposition.Decomposition(kEquip2, cb); }},
        {"UseItem", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) { f.items.useItem(kHero, kConsumable, cb); }},
        {"SellUserItem", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) { f.items.sellUserItem(InventoryCategory::Materials, kMaterial, cb); }},
        {"GetResourceAlchemy", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) { f.alchemize.getResourceAlchemy(cb); }},
        {"Alchemize", Kind::CheckedReply, [](F& f, ServiceCallback cb) { f.alchemize.alchemize(cb); }},
        {"DispatchStart", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) { f.dispatch.dispatchStart(kHero3, kNewRegion, 8, 0, cb); }},
        {"DispatchEnd", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) { f.dispatch.dispatchEnd(kHero3, kNewRegion, cb); }},
        {"DispatchReturn", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) { f.dispatch.dispatchReturn(kHero3, kNewRegion, cb); }},
        {"DispatchStart", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) { f.dispatch.dispatchStart(kHero3, kNewRegion, 12, 1, cb); }},
        {"DispatchEnd", Kind::CheckedReply,
         [](F& f, ServiceCallback cb) { f.dispatch.dispatchEnd(kHero3, kNewRegion, cb); }},
        {"Rebirth", Kind::CheckedReply, [](F& f, ServiceCallback cb) { f.rebirth.heroRebirth(kHero, cb); }},
        {"HireNamedHero", Kind::CheckedReply, [](F& f, ServiceCallback cb) { f.hire.hireNamedHero(1, cb); }},
        {"FireHero", Kind::UserAndHeroes, [](F& f, ServiceCallback cb) { f.heroList.fireHero(kHero2, cb); }},
    };
    return cases;
}

// The whole value is looked up, so "$hero" never matches the start of "$hero2". A value that is no
// placeholder, such as "Renamed", comes back unchanged.
std::string wireValue(const std::string& value) {
    const auto it = kPlaceholders.find(value);
    return it == kPlaceholders.end() ? value : it->second;
}

// The body as it goes on the wire: the values of the table are digits and letters, which go as they are, or
// placeholders, whose wire form (with "|" sent as "%7c") is stated above.
std::string expectedBody(const armycases::CommandCase& shared) {
    // The comma after the command stays even when there are no values, as in "c=GetHeroes,".
    std::string body = "c=" + shared.command + ",";
    // Commas go between values and not before the first: War with "$hero", "$region" and "0"
    // becomes "c=War,7,3,0".
    for (std::size_t i = 0; i < shared.values.size(); ++i)
        body += (i ? "," : "") + wireValue(shared.values[i]);
    return body;
}

// Gives the smallest value of the right JSON type that is not empty, so a field check has
// something of the expected type to accept.
json sample(armycases::Field::Kind kind) {
    switch (kind) {
        case armycases::Field::Kind::Object:
            return {{"Id", 1}};
        case armycases::Field::Kind::Array:
            return json::array({1});
        case armycases::Field::Kind::Number:
            return 5;
    }
    // Reached only by a value outside the enum; it gives the function a result on that path too.
    return nullptr;
}

// A success reply of the shared case's form, with a sample of every field.
json successReply(const armycases::CommandCase& shared) {
    // A bare list has no ECode. The explicit array call makes this a list holding one object,
    // [{"Id":1}], rather than leaving the braces to be read as an object.
    if (shared.form == armycases::ReplyForm::List) return json::array({{{"Id", 1}}});
    if (shared.form == armycases::ReplyForm::Number) return 3;
    // ObjectOrNull also ends up here. Its cases list no fields, so their success is just
    // {"ECode":0}; the null form is tried separately by the callback test.
    json reply = {{"ECode", 0}};
    for (const auto& field : shared.fields) reply[field.name] = sample(field.kind);
    return reply;
}

// The reply is const, and indexing a const json with a missing key is undefined, so each key must
// be present. For the kinds that call this, the shared case therefore has to list User and Heroes,
// and Data for battles.
json pick(const json& reply, std::initializer_list<const char*> keys) {
    json picked = json::object();
    for (const char* key : keys) picked[key] = reply[key];
    return picked;
}

// What the callback must get for a success reply.
json expectedSuccess(Kind kind, const json& reply) {
    // A Research success of {"ECode":0,"User":{"Id":1}} must reach the callback as {"Id":1} alone.
    // Kinds without a case of their own pass the reply on whole, ECode included. NoCallback never
    // gets here, as the test leaves that round earlier.
    switch (kind) {
        case Kind::UserOrCode:
            return reply["User"];
        case Kind::UserAndHeroes:
            return pick(reply, {"User", "Heroes"});
        case Kind::BattleReply:
            return pick(reply, {"Data", "User", "Heroes"});
        default:
            return reply;
    }
}

// These kinds turn a success that lacks its fields into kNoReplyCode. ReplyOrCode and ArenaStatus
// are left out on purpose of the table: for them the test does not look at what a bare success
// delivers.
bool checksFields(Kind kind) {
    return kind == Kind::CheckedReply || kind == Kind::UserOrCode || kind == Kind::UserAndHeroes ||
           kind == Kind::BattleReply;
}

// For these kinds a refusal arrives as its bare code, such as -5001. The remaining kinds hand over
// the error reply as a value, or an absent value when nothing decoded.
bool givesCodes(Kind kind) {
    return kind == Kind::ReplyOrCode || kind == Kind::ArenaStatus || checksFields(kind);
}

struct ArmyCommandTable : ArmyServicesFixture {
    // Sends the case and answers it with `body`; the values its callback got.
    std::vector<ServiceValue> answered(const ClientCase& c, const std::string& body) {
        // A list and not a single value, so that a callback that never ran and one that ran twice
        // can both be told from the single call expected.
        std::vector<ServiceValue> got;
        // Posts pile up in the fake over the whole test, so the index of the coming one is noted
        // before sending.
        const std::size_t post = fake.posts.size();
        // The callback writes to the local list through a reference, so it must have run by the
        // time this function returns.
        c.send(*this, [&](const ServiceValue& value) { got.push_back(value); });
        EXPECT_EQ(fake.posts.size(), post + 1) << c.command;
        // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a
        // value, so this test keeps answer from getting an index with no post behind it.
        if (fake.posts.size() == post + 1) fake.answer(post, body);
        return got;
    }

    // Returns the first case with the same command and exactly the same body, or null when the
    // body was not agreed. The two BaseWarResult cases share a body, so the ObjectOrNull one,
    // listed first, is used for both. The pointer stays valid because the table is static.
    const armycases::CommandCase* sharedCaseFor(const ClientCase& c, const std::string& body) const {
        for (const auto& shared : armycases::commandCases())
            if (shared.command == c.command && expectedBody(shared) == body) return &shared;
        return nullptr;
    }
};

// Goes from the shared table to the services: a shared case that no service row sends fails here.
// Bodies are kept in a set, so two services sending the same War count once, and the order of the
// tables does not matter.
TEST_F(ArmyCommandTable, EveryCommandOfTheSharedTableIsSentByAService) {
    std::set<std::string> sent;
    for (const ClientCase& c : clientCases()) {
        const std::size_t post = fake.posts.size();
        c.send(*this, [](const ServiceValue&) {});
        // Exactly one post per call is required; the assertion also guards the index on the next
        // line.
        ASSERT_EQ(fake.posts.size(), post + 1) << c.command;
        sent.insert(fake.posts[post].body);
    }
    for (const auto& shared : armycases::commandCases())
        EXPECT_TRUE(sent.count(expectedBody(shared))) << "no service sends " << expectedBody(shared);
}

// The opposite direction: a body sent by a service but absent from the shared table fails here.
// Together with the test above, both tables must cover the same bodies.
TEST_F(ArmyCommandTable, EachCommandGoesToTheGatewayWithTheAgreedValues) {
    for (const ClientCase& c : clientCases()) {
        const std::size_t post = fake.posts.size();
        c.send(*this, [](const ServiceValue&) {});
        ASSERT_EQ(fake.posts.size(), post + 1) << c.command;
        EXPECT_EQ(fake.posts[post].url, "http://game.test/Gateway.ashx") << c.command;
        EXPECT_TRUE(sharedCaseFor(c, fake.posts[post].body)) << "unexpected body " << fake.posts[post].body;
    }
}

// Each row is sent six times: once without an answer, to find its shared case by the body, and
// then once for each of five replies. What the callback receives is compared with the rules of the
// row's kind.
TEST_F(ArmyCommandTable, CallbacksGetTheValueOfTheirKind) {
    for (const ClientCase& c : clientCases()) {
        SCOPED_TRACE(c.command);
        const std::size_t post = fake.posts.size();
        c.send(*this, [](const ServiceValue&) {});
        // Checked access throws if nothing was sent, instead of reading past the end of the posts.
        const auto* shared = sharedCaseFor(c, fake.posts.at(post).body);
        ASSERT_TRUE(shared);
        const json success = successReply(*shared);

        // Full success with its fields, then a refusal, text that is not JSON, a success stripped
        // of its fields, and a JSON null. The last one does decode, which is why it is kept apart
        // from the garbage.
        const auto ok = answered(c, success.dump());
        const auto refused = answered(c, R"({"ECode":-5001})");
        const auto garbage = answered(c, "<html>busy</html>");
        const auto bare = answered(c, R"({"ECode":0})");
        const auto null = answered(c, "null");

        // The send of this kind drops the callback, so none of the five replies may reach it. The
        // round ends here because the checks below require calls.
        if (c.kind == Kind::NoCallback) {
            EXPECT_TRUE(ok.empty() && refused.empty() && garbage.empty() && bare.empty() && null.empty());
            continue;
        }
        ASSERT_EQ(ok.size(), 1u);
        EXPECT_EQ(ok[0].value(), expectedSuccess(c.kind, success));
        ASSERT_EQ(refused.size(), 1u);
        // Here the same refusal has two shapes: the code -5001, or the value {"ECode":-5001} that
        // the receiver must inspect.
        if (givesCodes(c.kind)) {
            EXPECT_EQ(refused[0].code(), -5001);
        } else {
            EXPECT_EQ(refused[0].value(), json({{"ECode", -5001}}));
        }
        // GetInventoryPage stays silent on a reply that did not decode, so its caller cannot count
        // on being called back. Other kinds reaching this point must call exactly once.
        if (c.kind == Kind::SkipWhenAbsent) {
            EXPECT_TRUE(garbage.empty());
        } else {
            ASSERT_EQ(garbage.size(), 1u);
            if (givesCodes(c.kind)) {
                EXPECT_EQ(garbage[0].code(), kNoReplyCode);
            } else {
                EXPECT_TRUE(garbage[0].isAbsent());
            }
        }
        ASSERT_EQ(bare.size(), 1u);
        // With no fields listed, a bare ECode 0 would already be a complete success, so there
        // would be nothing to miss. For kinds that do not check fields only the single call above
        // is required.
        if (checksFields(c.kind) && !shared->fields.empty()) {
            EXPECT_EQ(bare[0].code(), kNoReplyCode) << "a success without its fields";
        }
        ASSERT_EQ(null.size(), 1u);
        // Just these two kinds promise an absent value for a JSON null. For the others the test
        // fixes the number of calls, one, and leaves the content open; that includes
        // SkipWhenAbsent, which is silent for garbage but not for null.
        if (c.kind == Kind::NullAsNothing || c.kind == Kind::ArenaStatus) {
            EXPECT_TRUE(null[0].isAbsent());
        }
    }
}

}  // namespace
}  // namespace armytest
