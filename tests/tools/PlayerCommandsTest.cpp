// The stand-in server answers every command of the shared table at its endpoint with the fields the client
// reads, run in table order against one prepared world.

#include <map>
#include <string>

#include "PlayerCommandCases.hpp"
#include "StandinFixture.hpp"
#include "standin/ArmyState.hpp"
#include "standin/Crypto.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/Inventory.hpp"
#include "standin/PlayerErrorCode.hpp"

namespace standin::test {
namespace {

using nlohmann::json;
using player_cases::CommandCase;
using player_cases::Shape;

// Server number of the game world these requests are sent to; login commands go to number 0
// instead.
constexpr int kGame = 1;

// A null value matches none of the shapes, so a field that is present but null fails the check.
// Number accepts integers and floating point alike, because is_number covers both.
bool hasShape(const json& value, Shape shape) {
    switch (shape) {
        case Shape::Object:
            return value.is_object();
        case Shape::Array:
            return value.is_array();
        case Shape::Number:
            return value.is_number();
        case Shape::Text:
            return value.is_string();
    }
    // Reached only by a value outside the enumerators; returning false turns it into a failed
    // expectation.
    return false;
}

// Alice (the main character) with resources, buildings, a completed quest and goods; her friend Bob with
// an open offer and two letters to her; requests from Carol and Dave; Frank to befriend; Gina, a messenger
// player; and Erin's account without a character, for the account commands.
class PlayerCommandsTest : public StandinTest {
  protected:
    // The order matters: the characters must exist before requests and letters can name Alice, and
    // each id is read back after the command that creates it. Those ids are not fixed, so they are
    // kept in tokens_ under placeholder names that the table's values and bodies refer to.
    void SetUp() override {
        StandinTest::SetUp();
        alice_ = enterGame(kGame, "alice", "Alice");
        const std::string bob = enterGame(kGame, "bob", "Bob");
        const std::string carol = enterGame(kGame, "carol", "Carol", 1);
        const std::string dave = enterGame(kGame, "dave", "Dave");
        enterGame(kGame, "frank", "Frank");
        enterMessenger("t-gina", "Gina");
        // Both map entries are created here by operator[]. References into a std::map survive
        // later insertions, so the two can be tied in one statement.
        std::tie(tokens_["$ALICE_GUID"], tokens_["$ALICE_TOKEN"]) = loginAccount("alice", "secret");
        // Erin logs in but never goes through enterGame, which is why she has an account and no
        // character.
        std::tie(erinGuid_, tokens_["$ERIN_TOKEN"]) = loginAccount("erin", "pw 1");
        tokens_["$BOB_ID"] = idOf(bob);
        tokens_["$CAROL_ID"] = idOf(carol);
        tokens_["$DAVE_ID"] = idOf(dave);

        // Bob's request is the only one accepted. Carol's and Dave's stay pending, so there is
        // still one to accept and one to refuse.
        ok(post(kGame, "FrRequest", {"Alice"}, bob));
        ok(post(kGame, "FrAccept", {tokens_["$BOB_ID"]}, alice_));
        ok(post(kGame, "FrRequest", {"Alice"}, carol));
        ok(post(kGame, "FrRequest", {"Alice"}, dave));
        for (const char* text : {"A::s::one", "B::s::two"})
            ok(post(kGame, "SendMsgName", {"Alice", text}, bob, "Msg.ashx"));
        // Letters are listed newest first, so $LETTER_A is the one sent last, "B::s::two", and
        // $LETTER_B is "A::s::one".
        const json letters = post(kGame, "GetLetter", {"2", "0", "0"}, alice_).json;
        tokens_["$LETTER_A"] = std::to_string(letters.at(0).at("Id").get<std::int64_t>());
        tokens_["$LETTER_B"] = std::to_string(letters.at(1).at("Id").get<std::int64_t>());
        tokens_["$NEWS"] = firstMailId(alice_, 0);
        // Alice's item mail is left untaken here, so its attachment can still be claimed by a
        // later command.
        tokens_["$ITEM_MAIL"] = firstMailId(alice_, 1);

        // Bob starts with no pieces of good 100. Taking the mail gives him 5, enough for the 3 he
        // then offers, so the sale cannot come before it.
        ok(post(kGame, "TakeItem", {firstMailId(bob, 1)}, bob));
        ok(post(kGame, "RegisterTradeSell", {"3", "10", "1", "1", "1", "100"}, bob));
        tokens_["$OFFER"] = firstOfferId(bob);

        // Must precede Alice's own sale: her item mail is untaken, so the piece she offers comes
        // from the 20 added there.
        prepareAlice();
        ok(post(kGame, "RegisterTradeSell", {"1", "10", "1", "1", "1", "100"}, alice_));
        tokens_["$MY_OFFER"] = firstOfferId(alice_);
    }

    // The default of -1 makes a reply without an ECode count as a failure. ASSERT_EQ needs a void
    // function and returns from this helper alone, so the caller runs on; when it fails during
    // SetUp, GoogleTest skips the test body.
    static void ok(const Reply& reply) { ASSERT_EQ(reply.json.value("ECode", -1), 0) << reply.body; }

    // Ids are returned as decimal text because command values and tokens are strings.
    std::string idOf(const std::string& cookie) {
        return std::to_string(post(kGame, "GetUserInfo", {}, cookie).json["User"]["Id"].get<std::int64_t>());
    }

    // Asks for the newest page of one kind of mail: 0 for news, 1 for mail with an item. With an
    // empty list at(0) throws, which fails the test at this point instead of passing on a made-up
    // id.
    std::string firstMailId(const std::string& cookie, int kind) {
        const json mail = post(kGame, "GetNews", {std::to_string(kind), "0", "0"}, cookie).json;
        return std::to_string(mail.at(0).at("Id").get<std::int64_t>());
    }

    // Takes the first entry of the player's own offers. SetUp calls it when that player has
    // registered exactly one, so the first is the one just made.
    std::string firstOfferId(const std::string& cookie) {
        return std::to_string(
            post(kGame, "ViewTradeMySell", {"1"}, cookie).json.at(0).at("id").get<std::int64_t>());
    }

    // Three steps feed each other: the login at server 0 yields the guid and token, the login
    // check at the game server turns them into a cookie, and Register uses that cookie and the
    // same token to create the character.
    void enterMessenger(const std::string& talpoId, const std::string& name) {
        // The user_id inside the encoded text has to be the same id that is sent in the clear, for
        // Gina "t-gina" in both places.
        const std::string oauth = base64Encode("access_token=tok&user_id=" + talpoId +
                                               "&client_id=" + testOptions().settings.messengerClientId);
        const json login = post(0, "LoginVX", {talpoId, "", "digest", "1", "12", "app", "1", oauth}).json;
        const json check =
            post(kGame, "LoginCheckVX", {login["gUid"], login["authToken"], "d", "m", "1", "5"}).json;
        ok(post(kGame, "Register", {name, "0", login["authToken"], "5", talpoId}, check.value("Cookie", "")));
    }

    // Writes straight into the stored record instead of playing up to this state through commands.
    // It relies on enterGame having created the account and character, since both pointers are
    // dereferenced unchecked.
    void prepareAlice() {
        server().withWorld([](World& world) {
            Account* account = world.state.accountByUserId("alice");
            Character& alice = *world.state.character(kGame, account->guid);
            json& user = alice.user;
            for (const char* resource : {"Gold", "Lumber", "Stone", "Iron", "Stamina"})
                user["Res"][resource] = 50000;
            user["Res"]["ResCapa"] = 1000000;
            user["Res"]["StaminaMax"] = 100000;
            user["Coin"] = 1000;
            user["Point"] = 500;
            user["Lv"] = 5;
            user["Buildings"][0]["MainLv"] = 5;
            // Each pair is site and building type. The site is the index in Buildings, and site 0
            // is already taken by the palace raised above. The workshop, type 72, stands at site
            // 4, so ProduceItem is given "4" while its cooldown is filed under "72".
            const std::pair<int, int> buildings[] = {{1, 101}, {2, 201}, {3, 51}, {4, 72}, {7, 16}};
            for (const auto& [site, type] : buildings)
                user["Buildings"][site] = {{"Type", type}, {"MainLv", 1}, {"Img", 1}};
            // QValues and Completed are parallel lists: entry i of one describes the quest at
            // entry i of the other, so both need the same length.
            user["QProgress"] = {{"QValues", {{{"Id", 200012}, {"Obj", 0}}}}, {"Completed", {true}}};
            army::Inventory(alice).add(100, 20);
        });
    }

    // The cookie a case's request carries.
    std::optional<std::string> cookieFor(const CommandCase& c) {
        // Alice's cookie from SetUp is reused for all her cases, while Erin gets a new login check
        // per case. A case without an actor sends no cookie at all, which differs from sending an
        // empty one.
        switch (c.actor) {
            case player_cases::Actor::Alice:
                return alice_;
            case player_cases::Actor::Erin: {
                const Reply check = post(kGame, "LoginCheckVX",
                                         {erinGuid_, tokens_["$ERIN_TOKEN"], "digest", "Desktop", "1", "5"});
                return check.json.value("Cookie", "");
            }
            case player_cases::Actor::None:
                break;
        }
        return std::nullopt;
    }

    // Session cookie of the main character, also used for the extra calls between cases.
    std::string alice_;
    std::string erinGuid_;
    // Maps placeholders such as "$BOB_ID" to the values of this run; resolve puts them into the
    // values and the expected body.
    std::map<std::string, std::string> tokens_;
};

// All cases share one world, so what a command changes is still there for the next, and the
// table's order is part of the test. A failed ASSERT ends the whole run, not just the current
// case.
TEST_F(PlayerCommandsTest, EveryCommandIsAnsweredWithItsFields) {
    for (const CommandCase& c : player_cases::commandCases()) {
        SCOPED_TRACE(c.call);
        std::vector<std::string> values;
        for (const auto& value : c.values) values.push_back(player_cases::resolve(value, tokens_));
        // Ties the two halves of a table row together: the values, once encoded, must give exactly
        // the body the row lists, with the same placeholders filled in on both sides.
        ASSERT_EQ(makeBody(c.command, values), player_cases::resolve(c.body, tokens_));
        const bool msg = c.endpoint == player_cases::Endpoint::Msg;
        const int serverId = c.server == player_cases::Server::Login ? 0 : kGame;
        const auto cookie = cookieFor(c);
        // A charge with an issued id is refused unless a purchase was started, so one is started
        // just before. CoinChargeTry is itself the starting command and is excluded.
        if (c.command.starts_with("CoinCharge") && c.command != "CoinChargeTry")
            ok(post(kGame, "CoinChargeTry", {"5", "standin.gem30.s5", ""}, alice_));

        // The same request goes to the other endpoint first. It has to be turned away without
        // changing the world, or the real request below could meet an effect already applied.
        const Reply wrong = post(serverId, c.command, values, cookie, msg ? "Gateway.ashx" : "Msg.ashx");
        EXPECT_EQ(wrong.json.value("ECode", 0), ecode::WrongServer) << wrong.body;

        const Reply reply = post(serverId, c.command, values, cookie, msg ? "Msg.ashx" : "Gateway.ashx");
        ASSERT_TRUE(hasShape(reply.json, c.reply)) << reply.body;
        // Arrays, numbers and text have no ECode or named fields, so their shape is all there is
        // to check.
        if (!reply.json.is_object()) continue;
        EXPECT_EQ(reply.json.value("ECode", -1), 0) << reply.body;
        for (const auto& field : c.fields) {
            // Stops before the lookup below, because reply is const and operator[] on a const json
            // object requires the key to exist.
            ASSERT_TRUE(reply.json.contains(field.key)) << field.key << " in " << reply.body;
            EXPECT_TRUE(hasShape(reply.json[field.key], field.shape)) << field.key << " in " << reply.body;
        }
        // The server's own part of the record stays on the server (the account and gem-action handlers
        // predate it).
        const bool ownFamily = !c.call.starts_with("MainService.") && !c.call.starts_with("CommonService.");
        if (ownFamily && reply.json.contains("User")) {
            EXPECT_FALSE(reply.json["User"].contains("ServerState"));
        }
    }
}

// The first production starts a 3600 second wait, the second is refused during it, and the gem
// action clears it so that a third succeeds.
TEST_F(PlayerCommandsTest, ProductionCoolsDownUntilGemsResetIt) {
    const Reply made = post(kGame, "ProduceItem", {"4"}, alice_);  // the workshop
    ASSERT_EQ(made.json.value("ECode", -1), 0) << made.body;
    EXPECT_EQ(made.json["User"]["CoolTimeProduce"]["72"].value("Remain", 0), 3600);
    EXPECT_EQ(post(kGame, "ProduceItem", {"4"}, alice_).json.value("ECode", 0),
              ecode::players::CannotProduce);

    const Reply reset = post(kGame, "CoinActionPrm", {"49", "72"}, alice_);
    ASSERT_EQ(reset.json.value("ECode", -1), 0) << reset.body;
    // The default is -1 here because 0 is the expected value; a missing Remain would otherwise
    // pass as a finished cooldown.
    EXPECT_EQ(reset.json["User"]["CoolTimeProduce"]["72"].value("Remain", -1), 0);
    EXPECT_EQ(post(kGame, "ProduceItem", {"4"}, alice_).json.value("ECode", -1), 0);
}

TEST_F(PlayerCommandsTest, QuestsFollowTheBuildingsAndAClaimPaysTheRewardOfTheQuestsRow) {
    // Looks the record up anew inside each withWorld call, so no reference to it is held while
    // commands run in between.
    const auto alice = [](World& world) -> Character& {
        return *world.state.character(kGame, world.state.accountByUserId("alice")->guid);
    };
    std::int64_t itemsBefore = 0;
    // Replaces the quest list with three known quests, one of them complete, and notes how many of
    // the reward item Alice holds before the claim.
    server().withWorld([&](World& world) {
        Character& self = alice(world);
        self.user["QProgress"] = {{"QValues", {{{"Id", 200101}}, {{"Id", 200013}}, {{"Id", 200017}}}},
                                  {"Completed", {true, false, false}}};
        itemsBefore = army::Inventory(self).countOf(8101);
        return 0;
    });
    const json before = post(kGame, "GetUserInfo", {}, alice_).json["User"];
    // Completed was stored as true, false, false. Reading the record brings it up to date, so
    // quest 200013 turns true. The extra parentheses keep the commas inside the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(before["QProgress"]["Completed"], (json{true, true, false})) << "the sawmill stands at level 1";
    EXPECT_EQ(before["QProgress"]["QValues"][2], (json{{"Id", 200017}, {"Obj", 3}, {"V1", 1}}));

    const Reply claimed = post(kGame, "CompleteQuest", {"200101"}, alice_);
    ASSERT_EQ(claimed.json.value("ECode", -1), 0) << claimed.body;
    const json& user = claimed.json["User"];
    // Rewards are checked as differences from the record read before the claim, so the starting
    // amounts do not matter.
    const std::pair<const char*, int> paid[] = {{"Gold", 500}, {"Stone", 120}, {"Iron", 80}, {"Lumber", 200}};
    for (const auto& [resource, amount] : paid)
        EXPECT_EQ(user["Res"][resource].get<std::int64_t>(),
                  before["Res"][resource].get<std::int64_t>() + amount)
            << resource;
    const json& held = user["QProgress"]["QValues"];
    ASSERT_EQ(held.size(), 3u) << "the claimed quest leaves the list and the next one comes";
    // The list goes from 200101, 200013, 200017 to 200013, 200017, 200102: the claimed quest drops
    // out, the others move up and its successor joins at the end. Completed shifts along with it.
    EXPECT_EQ(held[0]["Id"], 200013);
    EXPECT_EQ(held[2], (json{{"Id", 200102}, {"Obj", 1}, {"V1", 0}, {"V2", 0}, {"V3", 0}}));
    EXPECT_EQ(user["QProgress"]["Completed"], (json{true, false, false}));
    // The item count and the claimed list are read from the world itself, since ServerState is not
    // part of the record the client gets.
    server().withWorld([&](World& world) {
        Character& self = alice(world);
        EXPECT_EQ(army::Inventory(self).countOf(8101), itemsBefore + 1) << "the item reward";
        EXPECT_EQ(self.user["ServerState"]["QuestsClaimed"], json{200101}) << "kept with the record";
        return 0;
    });
    // A quest already claimed is no longer held and gets the same code as one that is held but
    // unfinished.
    EXPECT_EQ(post(kGame, "CompleteQuest", {"200101"}, alice_).json.value("ECode", 0),
              ecode::players::QuestNotComplete);
    EXPECT_EQ(post(kGame, "CompleteQuest", {"200017"}, alice_).json.value("ECode", 0),
              ecode::players::QuestNotComplete)
        << "not complete yet";

    // Marks the follow-up quest complete by hand and claims it at once. Its reward is 12 gems,
    // measured against Coin in the reply to the previous claim.
    const Reply gems = [&] {
        server().withWorld([&](World& world) {
            alice(world).user["QProgress"] = {{"QValues", {{{"Id", 200102}}}}, {"Completed", {true}}};
            return 0;
        });
        return post(kGame, "CompleteQuest", {"200102"}, alice_);
    }();
    ASSERT_EQ(gems.json.value("ECode", -1), 0) << gems.body;
    EXPECT_EQ(gems.json["User"]["Coin"].get<std::int64_t>(), user["Coin"].get<std::int64_t>() + 12);
}

}  // namespace
}  // namespace standin::test
