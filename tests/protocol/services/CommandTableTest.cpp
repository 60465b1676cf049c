// Every command of the table as the services send it (body, endpoint) and what their callbacks receive for a
// success reply, an error reply, a reply that did not decode and a success reply without its fields.

#include <functional>
#include <map>
#include <string>

#include "libs/service/ArrangeService.hpp"
#include "libs/service/BuffService.hpp"
#include "libs/service/BuildingListService.hpp"
#include "libs/service/ChargeService.hpp"
#include "libs/service/CommonService.hpp"
#include "libs/service/DonateService.hpp"
#include "libs/service/ExchangeService.hpp"
#include "libs/service/ExpansionService.hpp"
#include "libs/service/FriendService.hpp"
#include "libs/service/GatheringService.hpp"
#include "libs/service/MainService.hpp"
#include "libs/service/NewsService.hpp"
#include "libs/service/PatrolService.hpp"
#include "libs/service/ProduceService.hpp"
#include "libs/service/QuestService.hpp"
#include "libs/service/RegionService.hpp"
#include "libs/service/ReligionService.hpp"
#include "libs/service/ShopService.hpp"
#include "libs/service/TradeService.hpp"
#include "libs/service/UpgradeService.hpp"
#include "libs/service/VipService.hpp"
#include "protocol/services/ServiceFixture.hpp"
#include "tools/PlayerCommandCases.hpp"

namespace {

using namespace libs::service;
using nlohmann::json;
using player_cases::CommandCase;
using player_cases::Outcome;
using player_cases::Shape;

// The same map resolves the names in a case's values and in its expected body, so both sides
// always carry the same id. A value that a call passes through n, id or ids has to be decimal
// digits here, because those helpers throw on anything else.
const std::map<std::string, std::string> kSampleIds = {
    {"$ALICE_GUID", "a11ce"}, {"$ALICE_TOKEN", "f00d"}, {"$ERIN_TOKEN", "beef"}, {"$BOB_ID", "1002"},
    {"$CAROL_ID", "1003"},    {"$DAVE_ID", "1004"},     {"$ITEM_MAIL", "31"},    {"$NEWS", "30"},
    {"$LETTER_A", "41"},      {"$LETTER_B", "42"},      {"$OFFER", "51"},        {"$MY_OFFER", "52"}};

// One instance of each service the call table uses, all built on one context and so on one user
// record and cookie. What one case changes there is still in place for the next case of the same
// test. MainService also takes the master data directly.
struct Services {
    explicit Services(const libs::model::ModelContext& c, ui::MasterData& masterData)
        : main(c, masterData),
          common(c),
          friends(c),
          news(c),
          charge(c),
          shop(c),
          trade(c),
          vip(c),
          upgrade(c),
          buildingList(c),
          buff(c),
          arrange(c),
          donate(c),
          exchange(c),
          gathering(c),
          patrol(c),
          produce(c),
          religion(c),
          region(c),
          quest(c),
          expansion(c) {}
    // Members are built in the order they are declared here, whatever the order of the initialiser
    // list, so keep the two lists in step when adding a service.
    MainService main;
    CommonService common;
    FriendService friends;
    NewsService news;
    ChargeService charge;
    ShopService shop;
    TradeService trade;
    VipService vip;
    UpgradeService upgrade;
    BuildingListService buildingList;
    BuffService buff;
    ArrangeService arrange;
    DonateService donate;
    ExchangeService exchange;
    GatheringService gathering;
    PatrolService patrol;
    ProduceService produce;
    ReligionService religion;
    RegionService region;
    QuestService quest;
    ExpansionService expansion;
};

using Values = std::vector<std::string>;
using Invoke = std::function<void(Services&, const Values&, ServiceCallback)>;

// Case values are all text, and this turns one into an int argument. std::stoi throws on empty or
// non-numeric text and on a number outside int, so a mistyped case ends the test with an exception
// instead of sending a wrong number.
int n(const std::string& text) {
    return std::stoi(text);
}

// The 64-bit counterpart of n, for arguments such as friend, news and offer ids. It throws on bad
// text in the same way.
int64_t id(const std::string& text) {
    return std::stoll(text);
}

// Splits a case value at '|' into ids. For "41|42" the first find gives 2, so "41" is read and
// start becomes 3; no further '|' is found, so end is the size 5, "42" is read, and start becomes
// 6, which ends the loop. Empty text or a trailing '|' leaves an empty piece, on which id throws,
// so a returned list holds at least one id.
std::vector<int64_t> ids(const std::string& text) {
    std::vector<int64_t> list;
    std::size_t start = 0;
    while (start <= text.size()) {
        // find gives npos, the largest size_t, when no '|' is left; std::min turns that into the
        // end of the text, which keeps the last piece and stops start from wrapping round to 0.
        const std::size_t end = std::min(text.find('|', start), text.size());
        list.push_back(id(text.substr(start, end - start)));
        start = end + 1;
    }
    return list;
}

// Each service function of the table, called with the case's values.
const std::map<std::string, Invoke>& invokers() {
    using V = const Values&;
    using C = ServiceCallback;
    // The key is the `call` text of a case and the lambda picks that case's values by position,
    // converting each to the parameter's type. v[i] is not range-checked, so a case must supply at
    // least as many values as its lambda reads. Keys must be unique: the map keeps just one entry
    // of a repeated key and gives no warning. The map is static, so it is built once, and the
    // returned reference stays valid.
    static const std::map<std::string, Invoke> calls = {
        {"MainService.getVer", [](Services& s, V, C cb) { s.main.getVer(cb); }},
        {"MainService.getServerList", [](Services& s, V, C cb) { s.main.getServerList(cb); }},
        {"MainService.loginVX",
         [](Services& s, V v, C cb) {
             // All eight values arrive as text and only the seventh is converted to a number;
             // swapping two of the others would still compile, and would show up only as a wrong
             // body in the post test.
             s.main.loginVX(v[0], v[1], v[2], v[3], v[4], v[5], n(v[6]), v[7], cb);
         }},
        {"MainService.login", [](Services& s, V v, C cb) { s.main.login(v[0], v[1], cb); }},
        {"MainService.getUserName", [](Services& s, V v, C cb) { s.main.getUserName(v[0], v[1], cb); }},
        {"MainService.loginCheckVX",
         [](Services& s, V v, C cb) { s.main.loginCheckVX(v[0], v[1], v[2], v[3], v[4], v[5], cb); }},
        {"MainService.createAccount",
         [](Services& s, V v, C cb) { s.main.createAccount(v[0], n(v[1]), v[2], n(v[3]), v[4], cb); }},
        {"MainService.loadUserInfo", [](Services& s, V, C cb) { s.main.loadUserInfo(cb); }},
        {"MainService.getUserId", [](Services& s, V v, C cb) { s.main.getUserId(v[0], cb); }},
        {"MainService.getUserNameByTalpo",
         [](Services& s, V v, C cb) { s.main.getUserNameByTalpo(v[0], cb); }},
        {"MainService.reset", [](Services& s, V, C cb) { s.main.reset(cb); }},
        {"MainService.logout", [](Services& s, V, C cb) { s.main.logout(cb); }},
        {"MainService.deleteUser", [](Services& s, V, C cb) { s.main.deleteUser(cb); }},
        {"CommonService.coinAction", [](Services& s, V v, C cb) { s.common.coinAction(n(v[0]), cb); }},
        {"CommonService.coinActionPrm",
         [](Services& s, V v, C cb) { s.common.coinActionPrm(n(v[0]), id(v[1]), cb); }},
        {"FriendService.frRequest", [](Services& s, V v, C cb) { s.friends.frRequest(v[0], cb); }},
        {"FriendService.frRequestTalpo", [](Services& s, V v, C cb) { s.friends.frRequestTalpo(v[0], cb); }},
        {"FriendService.frAccept", [](Services& s, V v, C cb) { s.friends.frAccept(id(v[0]), cb); }},
        {"FriendService.frGet",
         [](Services& s, V v, C cb) { s.friends.frGet(n(v[0]), id(v[1]), n(v[2]), cb); }},
        {"FriendService.frCount", [](Services& s, V v, C cb) { s.friends.frCount(n(v[0]), cb); }},
        {"FriendService.frDelete", [](Services& s, V v, C cb) { s.friends.frDelete(id(v[0]), cb); }},
        {"FriendService.frTrade", [](Services& s, V v, C cb) { s.friends.frTrade(id(v[0]), cb); }},
        {"FriendService.tpFriendGet", [](Services& s, V, C cb) { s.friends.tpFriendGet(cb); }},
        {"FriendService.getServerTime", [](Services& s, V, C cb) { s.friends.getServerTime(cb); }},
        {"NewsService.getNews",
         [](Services& s, V v, C cb) { s.news.getNews(n(v[0]), id(v[1]), n(v[2]), cb); }},
        {"NewsService.takeItem", [](Services& s, V v, C cb) { s.news.takeItem(id(v[0]), cb); }},
        {"NewsService.deleteNews", [](Services& s, V v, C cb) { s.news.deleteNews(n(v[0]), ids(v[1]), cb); }},
        {"NewsService.getLetter",
         [](Services& s, V v, C cb) { s.news.getLetter(n(v[0]), id(v[1]), n(v[2]), cb); }},
        {"NewsService.deleteLetter",
         [](Services& s, V v, C cb) { s.news.deleteLetter(n(v[0]), ids(v[1]), cb); }},
        {"NewsService.SendMsgName", [](Services& s, V v, C cb) { s.news.SendMsgName(v[0], v[1], cb); }},
        {"NewsService.SendMsg", [](Services& s, V v, C cb) { s.news.SendMsg(v[0], v[1], cb); }},
        {"NewsService.getNewsCount", [](Services& s, V v, C cb) { s.news.getNewsCount(n(v[0]), cb); }},
        {"NewsService.getLetterCount", [](Services& s, V v, C cb) { s.news.getLetterCount(n(v[0]), cb); }},
        {"ChargeService.coinChargeTry",
         [](Services& s, V v, C cb) { s.charge.coinChargeTry(n(v[0]), v[1], v[2], cb); }},
        {"ChargeService.getTId", [](Services& s, V, C cb) { s.charge.getTId(cb); }},
        {"ChargeService.coinCharge2",
         [](Services& s, V v, C cb) { s.charge.coinCharge2(n(v[0]), v[1], v[2], cb); }},
        {"ChargeService.coinChargeFriend",
         [](Services& s, V v, C cb) { s.charge.coinChargeFriend(n(v[0]), v[1], id(v[2]), v[3], cb); }},
        {"ChargeService.coinChargeName",
         [](Services& s, V v, C cb) { s.charge.coinChargeName(n(v[0]), v[1], v[2], v[3], cb); }},
        {"ChargeService.coinCharge",
         [](Services& s, V v, C cb) { s.charge.coinCharge(n(v[0]), v[1], v[2], cb); }},
        {"ShopService.purchaseItem",
         [](Services& s, V v, C cb) { s.shop.purchaseItem(n(v[0]), n(v[1]), cb); }},
        {"VipService.getReward", [](Services& s, V v, C cb) { s.vip.getReward(n(v[0]), cb); }},
        {"VipService.invite", [](Services& s, V v, C cb) { s.vip.invite(v[0], cb); }},
        {"TradeService.getTradeSellCount",
         [](Services& s, V v, C cb) { s.trade.getTradeSellCount(n(v[0]), cb); }},
        {"TradeService.getTradeSellList",
         [](Services& s, V v, C cb) { s.trade.getTradeSellList(n(v[0]), n(v[1]), cb); }},
        {"TradeService.concludeTradeSell",
         [](Services& s, V v, C cb) { s.trade.concludeTradeSell(id(v[0]), id(v[1]), cb); }},
        {"TradeService.registerTradeSell",
         [](Services& s, V v,
            C cb) { s.trade.registerTradeSell(id(v[0]), id(v[1]), n(v[2]), n(v[3]), n(v[4]), n(v[5]), cb); }},
        {"TradeService.getTradeMysellCount", [](Services& s, V, C cb) { s.trade.getTradeMysellCount(cb); }},
        {"TradeService.getTradeMysellList",
         [](Services& s, V v, C cb) { s.trade.getTradeMysellList(n(v[0]), cb); }},
        {"TradeService.unregisterTradeSell",
         [](Services& s, V v, C cb) { s.trade.unregisterTradeSell(id(v[0]), cb); }},
        {"TradeService.getTradeSellConclusionCount",
         [](Services& s, V, C cb) { s.trade.getTradeSellConclusionCount(cb); }},
        {"TradeService.getTradeBuyConclusionCount",
         [](Services& s, V, C cb) { s.trade.getTradeBuyConclusionCount(cb); }},
        {"TradeService.getTradeSellConclusionList",
         [](Services& s, V v, C cb) { s.trade.getTradeSellConclusionList(n(v[0]), cb); }},
        {"TradeService.getTradeBuyConclusionList",
         [](Services& s, V v, C cb) { s.trade.getTradeBuyConclusionList(n(v[0]), cb); }},
        {"TradeService.getItemAmount", [](Services& s, V v, C cb) { s.trade.getItemAmount(n(v[0]), cb); }},
        {"UpgradeService.getResourceBldgUp",
         [](Services& s, V v, C cb) { s.upgrade.getResourceBldgUp(n(v[0]), cb); }},
        {"UpgradeService.upgrade", [](Services& s, V v, C cb) { s.upgrade.upgrade(n(v[0]), cb); }},
        {"UpgradeService.getResourceBldg",
         [](Services& s, V v, C cb) { s.upgrade.getResourceBldg(n(v[0]), cb); }},
        {"UpgradeService.build", [](Services& s, V v, C cb) { s.upgrade.build(n(v[0]), n(v[1]), cb); }},
        {"BuildingListService.getBuildable",
         [](Services& s, V v, C cb) { s.buildingList.getBuildable(n(v[0]), cb); }},
        {"BuildingListService.build",
         [](Services& s, V v, C cb) { s.buildingList.build(n(v[0]), n(v[1]), cb); }},
        {"GatheringService.gather", [](Services& s, V v, C cb) { s.gathering.gather(n(v[0]), n(v[1]), cb); }},
        {"ArrangeService.Arrange", [](Services& s, V, C cb) { s.arrange.Arrange(cb); }},
        {"GatheringService.ArrangeWarehouse", [](Services& s, V, C cb) { s.gathering.ArrangeWarehouse(cb); }},
        {"DonateService.Donate", [](Services& s, V, C cb) { s.donate.Donate(cb); }},
        {"GatheringService.Donate", [](Services& s, V, C cb) { s.gathering.Donate(cb); }},
        {"PatrolService.Patrol", [](Services& s, V, C cb) { s.patrol.Patrol(cb); }},
        {"ExchangeService.Exchange",
         [](Services& s, V v, C cb) { s.exchange.Exchange(n(v[0]), id(v[1]), n(v[2]), cb); }},
        {"ProduceService.Produce", [](Services& s, V v, C cb) { s.produce.Produce(n(v[0]), cb); }},
        {"ReligionService.getResourceReligion",
         [](Services& s, V, C cb) { s.religion.getResourceReligion(cb); }},
        {"ReligionService.religion", [](Services& s, V, C cb) { s.religion.religion(cb); }},
        {"BuffService.getTownEffects", [](Services& s, V, C cb) { s.buff.getTownEffects(cb); }},
        {"RegionService.getRegionMap", [](Services& s, V v, C cb) { s.region.getRegionMap(n(v[0]), cb); }},
        {"RegionService.refreshRegionMap",
         [](Services& s, V v, C cb) { s.region.refreshRegionMap(n(v[0]), v[1] == "true", cb); }},
        {"QuestService.completeQuest", [](Services& s, V v, C cb) { s.quest.completeQuest(n(v[0]), cb); }},
        {"ExpansionService.getExpStatus", [](Services& s, V, C cb) { s.expansion.getExpStatus(cb); }},
    };
    return calls;
}

// Makes a plausible value for one reply field from its shape. Two keys get richer content because
// expectOutcome looks inside them: "User" needs a "Buildings" list, and "Buildable" needs entries
// to compare one by one.
json sample(const player_cases::Field& field) {
    switch (field.shape) {
        case Shape::Object:
            if (field.key == "User") return {{"Id", 7}, {"Buildings", {{{"Type", 1}, {"MainLv", 2}}}}};
            return {{"Id", 1}};
        case Shape::Array:
            if (field.key == "Buildable") return {{{"BType", 11}, {"ECode", 0}, {"ECode2", 0}}};
            // The number of braces decides the JSON type. A pair that starts with a string becomes
            // an object member, so {{"Id", 1}} is an object, as in the Object case, and one more
            // pair of braces makes this an array holding that object.
            return {{{"Id", 1}}};
        case Shape::Number:
            return 3;
        case Shape::Text:
            return "t";
    }
    return nullptr;
}

// A success reply of the case's kind carrying its fields.
json successReply(const CommandCase& c) {
    // Only object replies carry an ECode. A reply that is an array, a number or a text is returned
    // whole from here, and the case's fields are not used for it.
    switch (c.reply) {
        case Shape::Array:
            return json::array({{{"Id", 1}}});
        case Shape::Number:
            return 20260107;
        case Shape::Text:
            return "t";
        case Shape::Object:
            break;
    }
    json reply = {{"ECode", 0}};
    // "ECode" may be listed among a case's fields, but it has to stay 0: sample would give a
    // Number field the value 3 and turn the success reply into an error.
    for (const auto& field : c.fields)
        if (field.key != "ECode") reply[field.key] = sample(field);
    return reply;
}

// Runs table cases against the fake poster. One fixture serves the whole loop of a test, so
// fake.posts keeps growing from case to case and a request has to be found by its index, counted
// from the end or from a size taken beforehand.
struct CommandTableTest : services_test::ServiceFixture {
    // The fixture base is built before this member, so the context and master data exist by the
    // time the services take them.
    Services services{context, masterData};

    // Makes the case's call and returns the body it posted, leaving the request unanswered. The
    // callback stores into `seen` through a pointer, so `seen` must outlive any answer given to
    // that request. An unknown call name makes at() throw.
    std::string sent(const CommandCase& c, Seen& seen) {
        const std::size_t before = fake.posts.size();
        Values values;
        for (const auto& value : c.values) values.push_back(player_cases::resolve(value, kSampleIds));
        invokers().at(c.call)(services, values, seen.callback());
        // Exactly one request per call is expected. Without this check, a call that posts nothing
        // would be judged by the body of the case before it.
        EXPECT_EQ(fake.posts.size(), before + 1) << c.call;
        return fake.posts.back().body;
    }

    // What the callback got for `reply` (a body text), against what the case expects.
    void expectOutcome(const CommandCase& c, Outcome outcome, const std::string& body) {
        // Each outcome gets a fresh Seen and a request of its own, so values from an earlier reply
        // to the same case cannot be counted here.
        Seen seen;
        sent(c, seen);
        // The request just sent is the last one, and its index is taken before answering, since a
        // callback or a chained call may post again.
        const std::size_t post = fake.posts.size() - 1;
        fake.answer(post, body);
        // With exceptions switched off, a body that is not JSON, such as "<html>busy</html>",
        // parses to a discarded value instead of throwing. The Buildable case tests for that
        // before it reads any key.
        const json reply = json::parse(body, nullptr, false);
        SCOPED_TRACE(c.call + " answered " + body);
        // This has to come before the check for a single call, which would fail when no call is
        // the right result.
        if (outcome == Outcome::NotCalled) {
            EXPECT_TRUE(seen.values.empty());
            return;
        }
        // A fatal failure returns from this function only, so the loop in the test goes on to the
        // next reply. It also keeps last() from reading an empty vector.
        ASSERT_TRUE(seen.once());
        const ServiceValue& value = seen.last();
        switch (outcome) {
            case Outcome::Reply:
                EXPECT_EQ(value.value(), reply);
                break;
            case Outcome::User:
                EXPECT_EQ(value.value(), reply["User"]);
                break;
            case Outcome::Buildings:
                EXPECT_EQ(value.value(), reply["User"]["Buildings"]);
                break;
            // Here the callback gets an object with a code and a list even when the reply did not
            // decode. For the undecodable body that means kNoReplyCode and no entries; for a bare
            // {"ECode":0} it means code 0 and no entries.
            case Outcome::Buildable: {
                const bool decoded = !reply.is_discarded();
                EXPECT_EQ(value.value()["ECode"], decoded ? reply["ECode"] : json(kNoReplyCode));
                // value() with a default covers a decoded reply without "Buildable", but it throws
                // on a discarded value, hence the check on `decoded` first.
                const json entries = decoded ? reply.value("Buildable", json::array()) : json::array();
                // The sizes must match before the loop indexes both lists, so a mismatch stops
                // here. Each entry of the service wraps the server's entry unchanged under "data".
                ASSERT_EQ(value.value()["Buildable"].size(), entries.size());
                for (std::size_t i = 0; i < entries.size(); ++i)
                    EXPECT_EQ(value.value()["Buildable"][i]["data"], entries[i]);
                break;
            }
            // The server's own code reaches the callback: for the body {"ECode":-7001} the value
            // is a code and equals -7001. isCode is asserted first so that code() is only read
            // from a value that is one.
            case Outcome::Code:
                ASSERT_TRUE(value.isCode());
                EXPECT_EQ(value.code(), reply["ECode"].get<int>());
                break;
            // The reply held no usable answer, so the callback gets the client's own kNoReplyCode
            // in place of a code from the server.
            case Outcome::NoReplyCode:
                ASSERT_TRUE(value.isCode());
                EXPECT_EQ(value.code(), kNoReplyCode);
                break;
            // The callback does run in this case, once, but with an absent value; NotCalled stands
            // for no run at all.
            case Outcome::NoValue:
                EXPECT_TRUE(value.isAbsent());
                break;
            // NotCalled has returned above, and for Chain nothing is compared beyond the single
            // call already asserted.
            case Outcome::NotCalled:
            case Outcome::Chain:
                break;
        }
    }
};

// Lists every case without an entry in one run, with its name. In the other tests the first such
// case would throw from at() and hide the rest.
TEST_F(CommandTableTest, EveryCaseHasAServiceFunction) {
    for (const CommandCase& c : player_cases::commandCases())
        EXPECT_TRUE(invokers().contains(c.call)) << c.call;
}

// Requests are left unanswered here; only what goes out matters. The expected body is resolved
// with the same sample ids as the values were, so a difference points to the service's formatting
// or argument order.
TEST_F(CommandTableTest, ServicesPostTheBodyToTheEndpoint) {
    // A fixed cookie gives every case the same starting state, which is why it is set again at the
    // end of each round.
    masterData.Cookie = "k";
    for (const CommandCase& c : player_cases::commandCases()) {
        Seen seen;
        EXPECT_EQ(sent(c, seen), player_cases::resolve(c.body, kSampleIds)) << c.call;
        const bool msg = c.endpoint == player_cases::Endpoint::Msg;
        EXPECT_EQ(fake.posts.back().url,
                  std::string("http://game.test/") + (msg ? "Msg.ashx" : "Gateway.ashx"))
            << c.call;
        masterData.Cookie = "k";  // the logout clears it
    }
}

TEST_F(CommandTableTest, CallbacksGetTheValueOfTheirKind) {
    for (const CommandCase& c : player_cases::commandCases()) {
        // Chain names no value that expectOutcome could compare, so the success reply of such a
        // case is not played; its other three replies still are.
        if (c.outcomes.success != Outcome::Chain)
            expectOutcome(c, c.outcomes.success, successReply(c).dump());
        expectOutcome(c, c.outcomes.error, R"({"ECode":-7001})");
        // Text that is not JSON, as opposed to the valid error object before it and the valid but
        // empty success after it.
        expectOutcome(c, c.outcomes.undecodable, "<html>busy</html>");
        expectOutcome(c, c.outcomes.bare, R"({"ECode":0})");
    }
}

// Well-formed JSON is not enough for these calls: a field of the wrong type must arrive as
// kNoReplyCode, not as a value the caller would then index into.
TEST_F(CommandTableTest, RepliesOfTheWrongTypeAreErrorsForTheCheckedKinds) {
    Seen user, buildings, map;
    services.upgrade.upgrade(0, user.callback());
    services.buildingList.build(3, 11, buildings.callback());
    services.region.getRegionMap(3, map.callback());
    // Answers go by request index, so 0, 1 and 2 follow the order of the three calls above. The
    // first reply has an array for User, the second a text for Buildings, and the third a text for
    // ECode and an object for MapPoints.
    fake.answer(0, R"({"ECode":0,"User":[1,2]})");
    fake.answer(1, R"({"ECode":0,"User":{"Buildings":"none"}})");
    fake.answer(2, R"({"ECode":"0","MapPoints":{}})");
    for (const Seen* seen : {&user, &buildings, &map}) {
        ASSERT_TRUE(seen->once());
        EXPECT_EQ(seen->last().code(), kNoReplyCode);
    }
}

// A success reply needs only what its callers cannot do without: the gems after a purchase, the points of a
// reset map, the record after an arrangement; quest progress and rewards may be left out.
TEST_F(CommandTableTest, FieldsTheCallersCanDoWithoutMayBeLeftOut) {
    Seen purchase, reset, arrange;
    services.shop.purchaseItem(7, 1, purchase.callback());
    services.region.refreshRegionMap(3, true, reset.callback());
    services.arrange.Arrange(arrange.callback());
    // The replies, the Seen pointers and the calls above share one order, because index i picks
    // the reply, the request and the callback alike. A new case has to be added at the same place
    // in all three.
    const json replies[] = {{{"ECode", 0}, {"Coin", 12}},
                            {{"ECode", 0}, {"MapPoints", json::array()}},
                            {{"ECode", 0}, {"User", {{"Lv", 3}}}}};
    const Seen* seen[] = {&purchase, &reset, &arrange};
    for (std::size_t i = 0; i < std::size(replies); ++i) {
        fake.answer(i, replies[i].dump());
        ASSERT_TRUE(seen[i]->once()) << i;
        // The whole reply is compared, so the service must hand it on as it came, without filling
        // in the fields that were left out.
        EXPECT_EQ(seen[i]->last().value(), replies[i]);
    }
}

}  // namespace
