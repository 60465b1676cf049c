#include <gtest/gtest.h>

#include <filesystem>

#include "StandinFixture.hpp"
#include "standin/Crypto.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/PlayerErrorCode.hpp"

namespace standin::test {
namespace {

// A reply that is no object, or an object without ECode, counts as 1, so a missing code can't pass
// for the 0 of success. A bare number such as GetVerC's answer therefore gives 1 too, and is
// compared by its body instead.
int code(const Reply& reply) {
    return reply.json.is_object() ? reply.json.value("ECode", 1) : 1;
}

// The token with its first digit changed.
std::string corrupted(const std::string& token) {
    // The result differs from the token whatever it starts with, and keeps its length: "0ab"
    // becomes "1ab", "fab" becomes "0ab". The token must not be empty, as substr(1) throws on an
    // empty string.
    return (token.starts_with('0') ? "1" : "0") + token.substr(1);
}

TEST_F(StandinTest, LoginServerListsTheGameServersWithUsableUrls) {
    const Reply reply = post(0, "GetServerList");
    ASSERT_TRUE(reply.json.is_array()) << reply.body;
    // Asserted rather than expected, because the loop below indexes both entries.
    ASSERT_EQ(reply.json.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const auto& entry = reply.json[static_cast<std::size_t>(i)];
        // The list is in order of server id and starts at 1, as the login server itself is not in
        // it: entry 0 is server 1.
        EXPECT_EQ(entry.value("Id", 0), i + 1);
        EXPECT_EQ(entry.value("Status", 0), 1);
        EXPECT_EQ(entry.value("Url", ""), server().gameBase(i + 1));
        EXPECT_TRUE(entry.value("Url", "").ends_with("/"));
    }
    // A changed status shows in the next answer without a restart. Index 1 is server 2, and the
    // default of -1 keeps a missing field from passing for 0.
    server().setServerStatus(2, 0);
    EXPECT_EQ(post(0, "GetServerList").json[1].value("Status", -1), 0);
}

TEST_F(StandinTest, LoginServerAnswersTheVersionAsABareNumber) {
    const Reply reply = post(0, "GetVerC");
    // Compared as raw text, so quotes or an object around the number would fail.
    EXPECT_EQ(reply.body, "100");
}

TEST_F(StandinTest, GameCommandsNeedACookieOfThatServer) {
    const std::string cookie = enterGame(1, "alice", "Alice");
    EXPECT_EQ(code(post(1, "GetUserInfo", {}, cookie)), 0);

    EXPECT_EQ(code(post(1, "GetUserInfo")), ecode::NotLoggedIn);
    EXPECT_EQ(code(post(1, "GetUserInfo", {}, "forged")), ecode::NotLoggedIn);
    // The whole cookie has to match; a valid one with a character added is as unknown as a made-up
    // one.
    EXPECT_EQ(code(post(1, "GetUserInfo", {}, cookie + "0")), ecode::NotLoggedIn);
    // The same cookie was accepted by server 1 above, so the refusal comes from the server it is
    // shown to.
    EXPECT_EQ(code(post(2, "GetUserInfo", {}, cookie)), ecode::NotLoggedIn);
    EXPECT_EQ(code(post(1, "CoinAction", {"0"})), ecode::NotLoggedIn);
}

TEST_F(StandinTest, NewAccountEntersThroughCharacterCreation) {
    const auto [guid, token] = loginAccount("bob", "secret");
    // The token follows from the account's guid and the configured key alone, which is why the
    // test can work it out again.
    EXPECT_EQ(token, hmacSha256Hex(testOptions().settings.authTokenKey, "account:" + guid));

    // An account without a character passes the check but gets no User. Its cookie still stands
    // for the account: GetUserInfo answers NoCharacter with it, not NotLoggedIn, and Register
    // accepts it.
    const Reply check = post(1, "LoginCheckVX", {guid, token, "digest", "model", "1", "5"});
    EXPECT_EQ(code(check), 0);
    EXPECT_FALSE(check.json.contains("User"));
    const std::string checkCookie = check.json.value("Cookie", "");
    ASSERT_FALSE(checkCookie.empty());
    EXPECT_EQ(code(post(1, "GetUserInfo", {}, checkCookie)), ecode::NoCharacter);

    const Reply created = post(1, "Register", {"Bob", "1", token, "5", "0"}, checkCookie);
    EXPECT_EQ(code(created), 0) << created.body;
    // Register answers with a cookie of its own, and the requests that follow use that one.
    const std::string cookie = created.json.value("Cookie", "");

    const Reply info = post(1, "GetUserInfo", {}, cookie);
    EXPECT_EQ(code(info), 0);
    EXPECT_EQ(info.json["User"].value("Name", ""), "Bob");
    EXPECT_EQ(info.json["User"].value("RaceId", -1), 1);
    // Regions is a set of bits; a new character has bit 7 alone, which is 128.
    EXPECT_EQ(info.json["User"].value("Regions", 0), 1 << 7);
    EXPECT_EQ(info.json["User"]["Buildings"].size(), 23u);
    ASSERT_EQ(info.json["Heroes"].size(), 1u);
    // The two defaults differ, so the check fails when both ids are missing instead of comparing
    // equal.
    EXPECT_EQ(info.json["User"].value("DefHeroId", 0), info.json["Heroes"][0].value("Id", -1));
    EXPECT_EQ(info.json.value("Att", 0), 1 << 2);  // a Wednesday
    // The digits read as year, month, day, hour, minute and second, so this is 10:30:00 on the
    // Wednesday whose bit is checked above. It can match only while the server's clock is held
    // still. The default is an int64 because the number is far beyond 32 bits.
    EXPECT_EQ(info.json.value("Time", std::int64_t{0}), 20260107103000);

    const Reply again = post(1, "LoginCheckVX", {guid, token, "digest", "model", "1", "5"});
    EXPECT_EQ(again.json["User"].value("Name", ""), "Bob");
    EXPECT_EQ(post(1, "GetUserName", {"5", guid}).json, "Bob");
    // The guid belongs to the account, the name to a character on one server: server 2 knows no
    // character for it and answers an empty name.
    EXPECT_EQ(post(2, "GetUserName", {"5", guid}).json, "");
}

TEST_F(StandinTest, RegisterRefusesBadCharacters) {
    // Carol has to exist before the table runs, as its first case expects her name to be taken.
    enterGame(1, "carol", "Carol");
    const auto [guid, token] = loginAccount("dave", "secret");
    const std::string cookie =
        post(1, "LoginCheckVX", {guid, token, "d", "m", "1", "5"}).json.value("Cookie", "");

    struct Case {
        std::vector<std::string> values;
        int expected;
    };
    // One cookie serves for the whole table because a refused Register makes no character; had one
    // been made, the successful Register below would answer CharacterExists. The name cases cover
    // a taken, a forbidden and an empty name and one with a line break. Race 3 is refused, while
    // race 2 is accepted below.
    const Case cases[] = {
        {{"Carol", "0", token, "5", "0"}, ecode::NameTaken},
        {{"theadminguy", "0", token, "5", "0"}, ecode::ForbiddenName},
        {{"", "0", token, "5", "0"}, ecode::BadName},
        {{"Dave\n", "0", token, "5", "0"}, ecode::BadName},
        {{"Dave", "3", token, "5", "0"}, ecode::BadValue},
        {{"Dave", "x", token, "5", "0"}, ecode::BadValue},
    };
    for (const Case& c : cases)
        EXPECT_EQ(code(post(1, "Register", c.values, cookie)), c.expected) << c.values[0];

    // The same values fail without the cookie and succeed with it, although "0" stands where the
    // token was: the cookie tells which account registers.
    EXPECT_EQ(code(post(1, "Register", {"Dave", "2", "0", "5", "0"})), ecode::NotLoggedIn);
    EXPECT_EQ(code(post(1, "Register", {"Dave", "2", "0", "5", "0"}, cookie)), 0);
    // A new name doesn't help, as the account already has its character on this server.
    EXPECT_EQ(code(post(1, "Register", {"Dave2", "2", "0", "5", "0"}, cookie)), ecode::CharacterExists);
}

TEST_F(StandinTest, LoginChecksPasswordsAndTokens) {
    const auto [guid, token] = loginAccount("erin", "secret");
    EXPECT_EQ(code(post(0, "LoginVX", {"erin", "wrong", "d", "1", "12", "app", "5", ""})),
              ecode::WrongPassword);
    // With neither a password nor a token text the answer is BadToken, not WrongPassword.
    EXPECT_EQ(code(post(0, "LoginVX", {"erin", "", "d", "1", "12", "app", "5", ""})), ecode::BadToken);

    const std::string clientId = testOptions().settings.messengerClientId;
    const auto oauth = [](const std::string& text) { return base64Encode(text); };
    // Logs in without a password: the last value is a base64 text of access_token, user_id and
    // client_id, and the token is the one an earlier login gave. The "6" before it selects this
    // way of logging in.
    const auto autoLogin = [&](const std::string& accessToken, const std::string& client) {
        return post(0, "LoginVX",
                    {"erin", "", "d", "1", "12", "app", "6",
                     oauth("access_token=" + accessToken + "&user_id=erin&client_id=" + client)});
    };
    const Reply automatic = autoLogin(token, clientId);
    EXPECT_EQ(code(automatic), 0);
    EXPECT_EQ(automatic.json.value("gUid", ""), guid);
    // A wrong token and a wrong client id are told apart by their codes; the text that isn't
    // base64 counts as a bad token.
    EXPECT_EQ(code(autoLogin(corrupted(token), clientId)), ecode::BadToken);
    EXPECT_EQ(code(autoLogin(token, "other-client")), ecode::BadClientId);
    EXPECT_EQ(code(post(0, "LoginVX", {"erin", "", "d", "1", "12", "app", "6", "not base64!"})),
              ecode::BadToken);

    // Uses the same text as autoLogin but sends "1" before it, and here "tp", which no login of
    // this test gave, is accepted as the token. The user id decides the account, so the same id
    // twice gives the same guid.
    const auto messenger = [&](const std::string& userId) {
        return post(0, "LoginVX",
                    {userId, "", "d", "1", "12", "app", "1",
                     oauth("access_token=tp&user_id=" + userId + "&client_id=" + clientId)});
    };
    const Reply first = messenger("talpo42");
    EXPECT_EQ(code(first), 0);
    // The defaults "" and "-" differ, so two replies without a guid don't count as equal.
    EXPECT_EQ(messenger("talpo42").json.value("gUid", ""), first.json.value("gUid", "-"));
    EXPECT_NE(first.json.value("gUid", ""), guid);

    // The game server checks the token itself and doesn't rely on the login server having done so.
    EXPECT_EQ(code(post(1, "LoginCheckVX", {guid, corrupted(token), "d", "m", "1", "5"})), ecode::BadToken);
}

TEST_F(StandinTest, DevelopmentLoginGivesACookieForEveryGameServer) {
    // The first Login of an unknown user makes the account with this password. It answers
    // NoCharacter but still hands out a cookie, which Register needs.
    const Reply first = post(0, "Login", {"frank", "pw"});
    EXPECT_EQ(code(first), ecode::NoCharacter);
    const std::string cookie = first.json.value("Cookie", "");
    // The cookie came from server 0 and is used on server 2, unlike the cookies of enterGame,
    // which hold for one game server.
    EXPECT_EQ(code(post(2, "Register", {"Frank", "2", "0", "5", "0"}, cookie)), 0);
    EXPECT_EQ(code(post(0, "Login", {"frank", "pw"})), 0);
    // The password of the first Login was kept, so another one is now refused.
    EXPECT_EQ(code(post(0, "Login", {"frank", "other"})), ecode::WrongPassword);
}

TEST_F(StandinTest, LogoutEndsTheCookie) {
    const std::string cookie = enterGame(1, "gina", "Gina");
    EXPECT_EQ(code(post(1, "LogoutVX", {}, cookie)), 0);
    EXPECT_EQ(code(post(1, "GetUserInfo", {}, cookie)), ecode::NotLoggedIn);
    // Logging out without a cookie succeeds as well, so a client may repeat it.
    EXPECT_EQ(code(post(1, "LogoutVX")), 0);
}

TEST_F(StandinTest, BadInputGetsAnErrorCodeAndTheServerKeepsServing) {
    // The cases are sent with a valid cookie of server 1, so that the codes below come from the
    // body and not from a missing login.
    const std::string cookie = enterGame(1, "hank", "Hank");
    struct Case {
        int serverId;
        std::string body;
        std::string file;
        int expected;
    };
    // Bodies that can't be parsed come first, among them %z1, which is no percent escape. Then an
    // unknown command, and known commands sent to a server or file that doesn't take them, which
    // is WrongServer and not UnknownCommand. The last four have missing, non-numeric or unfit
    // values.
    const Case cases[] = {
        {0, "", "Gateway.ashx", ecode::MalformedBody},
        {0, "hello", "Gateway.ashx", ecode::MalformedBody},
        {1, "c=GetUserInfo,%z1", "Gateway.ashx", ecode::MalformedBody},
        {0, "c=NoSuchCommand,", "Gateway.ashx", ecode::UnknownCommand},
        {1, "c=GetVerC,", "Gateway.ashx", ecode::WrongServer},
        {0, "c=GetUserInfo,", "Gateway.ashx", ecode::WrongServer},
        {1, "c=GetUserInfo,", "Msg.ashx", ecode::WrongServer},
        {1, "c=CoinAction,", "Gateway.ashx", ecode::BadValue},
        {1, "c=CoinAction,abc", "Gateway.ashx", ecode::BadValue},
        {1, "c=CoinActionPrm,49", "Gateway.ashx", ecode::BadValue},
        {1, "c=CoinActionPrm,50,999", "Gateway.ashx", ecode::BadValue},
    };
    for (const Case& c : cases) {
        const Reply reply = postBody(c.serverId, c.body, cookie, c.file);
        // A refused command is still HTTP status 200, with the error in ECode. Only a server id
        // that doesn't exist, as 9 below, gives a 404.
        EXPECT_EQ(reply.status, 200) << c.body;
        EXPECT_EQ(code(reply), c.expected) << c.body;
    }
    EXPECT_EQ(postBody(9, "c=GetUserInfo,", cookie).status, 404);
    // Shows that the server still answers after the bad requests.
    EXPECT_EQ(post(0, "GetVerC").body, "100");
}

TEST_F(StandinTest, GemActionsChargeTheCoinTableAndApplyTheirEffect) {
    const std::string cookie = enterGame(1, "ivy", "Ivy");
    const nlohmann::json user = post(1, "GetUserInfo", {}, cookie).json["User"];
    const int coin = user.value("Coin", 0);

    const Reply full = post(1, "CoinAction", {"8"}, cookie);  // StaminaFull, 10 gems
    ASSERT_EQ(code(full), 0) << full.body;
    EXPECT_EQ(full.json["User"].value("Coin", 0), coin - 10);
    // StaminaMax is taken from the user read before the action. The defaults 0 and -1 differ, so
    // missing fields fail.
    EXPECT_EQ(full.json["User"]["Res"].value("Stamina", 0), user["Res"].value("StaminaMax", -1));
    EXPECT_TRUE(full.json.contains("Heroes"));

    const Reply pack = post(1, "CoinAction", {"25"}, cookie);  // second gathering pack: 8 gems, 10 orders
    // Compared with the user read at the start, which holds only because the stamina action before
    // it left Gather alone.
    EXPECT_EQ(pack.json["User"]["Res"].value("Gather", 0), user["Res"].value("Gather", 0) + 10);

    const Reply produce = post(1, "CoinActionPrm", {"49", "74"}, cookie);
    EXPECT_EQ(produce.json["User"]["CoolTimeProduce"]["74"].value("Remain", -1), 0);

    // 99 is no action of the table, while 50 is refused for its value rather than as unknown.
    EXPECT_EQ(code(post(1, "CoinAction", {"99"}, cookie)), ecode::UnknownAction);
    EXPECT_EQ(code(post(1, "CoinAction", {"50"}, cookie)), ecode::BadValue);
    // Sets the gems to 3, below the price of 10 of action 8. The refused action must then leave
    // all 3.
    server().withWorld([](World& world) { return world.state.characterByName(1, "Ivy")->user["Coin"] = 3; });
    EXPECT_EQ(code(post(1, "CoinAction", {"8"}, cookie)), ecode::NotEnoughGems);
    EXPECT_EQ(post(1, "GetUserInfo", {}, cookie).json["User"].value("Coin", 0), 3);
}

TEST_F(StandinTest, NamesAndIdsAreFoundOnTheirServerOnly) {
    const std::string cookie = enterGame(1, "jack", "Jack");
    const std::int64_t id = post(1, "GetUserInfo", {}, cookie).json["User"].value("Id", std::int64_t{0});
    EXPECT_EQ(post(1, "GetUserId", {"Jack"}, cookie).json, id);
    // An unknown name gives the bare number 0 and no error code. Jack, asked for on server 2
    // below, gives the same.
    EXPECT_EQ(post(1, "GetUserId", {"Nobody"}, cookie).json, 0);
    const std::string other = enterGame(2, "kim", "Kim");
    EXPECT_EQ(post(2, "GetUserId", {"Jack"}, other).json, 0);
}

TEST_F(StandinTest, ResetAndDeleteUserActOnThisServer) {
    const std::string cookie = enterGame(1, "lena", "Lena", 2);
    // Level 9 is written straight into the world, so that the fall to 1 can be seen. Reset keeps
    // the name, the race and the cookie.
    server().withWorld([](World& world) { return world.state.characterByName(1, "Lena")->user["Lv"] = 9; });
    EXPECT_EQ(code(post(1, "Reset", {}, cookie)), 0);
    const nlohmann::json user = post(1, "GetUserInfo", {}, cookie).json["User"];
    EXPECT_EQ(user.value("Lv", 0), 1);
    EXPECT_EQ(user.value("Name", ""), "Lena");
    EXPECT_EQ(user.value("RaceId", -1), 2);

    EXPECT_EQ(code(post(1, "DeleteUser", {}, cookie)), 0);
    // The cookie ends with the character: the answer is NotLoggedIn, not the NoCharacter of an
    // account that has yet to register.
    EXPECT_EQ(code(post(1, "GetUserInfo", {}, cookie)), ecode::NotLoggedIn);
    // The same account may make a character again, and the name is free.
    const std::string again = enterGame(1, "lena", "Lena");
    EXPECT_EQ(code(post(1, "GetUserInfo", {}, again)), 0);
}

TEST_F(StandinTest, RequestLogKeepsWhatTheClientSent) {
    const std::string cookie = enterGame(1, "mia", "Mia");
    // Entering the game was logged as well; without clearing, entries 0 and 1 would not be the two
    // requests below.
    server().requestLog().clear();
    post(1, "CoinAction", {"8"}, cookie);
    postBody(0, "garbage");
    const auto entries = server().requestLog().entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].serverId, 1);
    EXPECT_EQ(entries[0].endpoint, "Gateway.ashx");
    EXPECT_EQ(entries[0].command, "CoinAction");
    EXPECT_EQ(entries[0].values, std::vector<std::string>{"8"});
    EXPECT_EQ(entries[0].cookie, cookie);
    // A body that can't be parsed is logged too, with an empty command and its raw text.
    EXPECT_EQ(entries[1].command, "");
    EXPECT_EQ(entries[1].body, "garbage");
    // A request without a cookie has no value here, rather than an empty string.
    EXPECT_FALSE(entries[1].cookie.has_value());
}

TEST(StandinStateFile, CharactersSurviveARestart) {
    // The process id in the name keeps test runs at the same time from sharing a file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("standin-state-" + std::to_string(::getpid()) + ".json");
    // A file left by a run that broke off would otherwise be loaded as the first server's state.
    std::filesystem::remove(file);
    ServerOptions options = testOptions();
    options.stateFile = file;
    {
        // The inner block destroys this server before the second one loads the same file.
        StandinServer first(options);
        StandinClient(first.start(0)).enterGame(1, "nora", "Nora");
    }
    ASSERT_TRUE(std::filesystem::exists(file));
    // The file holds the accounts with their password hashes, so other users of the machine must
    // not read it.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);

    StandinServer second(options);
    const bool found =
        second.withWorld([](World& world) { return world.state.characterByName(1, "Nora") != nullptr; });
    EXPECT_TRUE(found);
    const bool passwordKept = second.withWorld([](World& world) {
        const Account* account = world.state.accountByUserId("nora");
        // The hash must be there and must not contain the password as text.
        return account && account->passwordHash.find("secret") == std::string::npos &&
               !account->passwordHash.empty();
    });
    EXPECT_TRUE(passwordKept);
    std::filesystem::remove(file);
}

TEST(StandinStateFile, AClaimedQuestStaysClaimedAfterARestart) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("standin-quests-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    ServerOptions options = testOptions();
    options.stateFile = file;
    std::int64_t gold = 0;
    {
        StandinServer first(options);
        StandinClient client(first.start(0));
        const std::string cookie = client.enterGame(1, "nora", "Nora");
        // Puts two quests into the progress without playing them. QValues and Completed go by the
        // same index, so 200103 is complete and 200106 is not.
        first.withWorld([](World& world) {
            world.state.characterByName(1, "Nora")->user["QProgress"] = {
                {"QValues", {{{"Id", 200103}}, {{"Id", 200106}}}}, {"Completed", {true, false}}};
            return 0;
        });
        const Reply claimed = client.post(1, "CompleteQuest", {"200103"}, cookie);
        ASSERT_EQ(claimed.json.value("ECode", -1), 0) << claimed.body;
        // Read after the claim, so it includes the reward; the restarted server must show the same
        // amount.
        gold = claimed.json["User"]["Res"]["Gold"].get<std::int64_t>();
    }
    StandinServer second(options);
    StandinClient client(second.start(0));
    const std::string cookie = client.enterGame(1, "nora", "Nora");
    const nlohmann::json user = client.post(1, "GetUserInfo", {}, cookie).json["User"];
    EXPECT_EQ(user["Res"]["Gold"].get<std::int64_t>(), gold) << "the reward was kept";
    const nlohmann::json& held = user["QProgress"]["QValues"];
    // The claimed quest has gone, the open one moved to the front, and two were given in its
    // place: 2 - 1 + 2 = 3.
    ASSERT_EQ(held.size(), 3u) << held;
    EXPECT_EQ(held[0], (nlohmann::json{{"Id", 200106}}));
    EXPECT_EQ(held[1]["Id"], 200107) << "the quests after the claimed one were given";
    // Claiming once more is refused. The default is 0 here, so a reply without a code fails the
    // test.
    EXPECT_EQ(client.post(1, "CompleteQuest", {"200103"}, cookie).json.value("ECode", 0),
              ecode::players::QuestNotComplete);
    const bool kept = second.withWorld([](World& world) {
        // json{200103} in braces is an array with one element, so this compares with the list
        // [200103].
        return world.state.characterByName(1, "Nora")->user["ServerState"]["QuestsClaimed"] ==
               nlohmann::json{200103};
    });
    EXPECT_TRUE(kept);
    std::filesystem::remove(file);
}

TEST(StandinStateFile, AStoreProofCreditedBeforeARestartCreditsNothingAfterIt) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("standin-proofs-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    ServerOptions options = testOptions();
    options.stateFile = file;
    // Both servers get exactly the same values, so the refusal after the restart can come only
    // from the saved record of used proofs.
    const std::vector<std::string> charge{"1", "", "desktop-receipt-1-1-standin.gem30.s1"};
    {
        StandinServer first(options);
        StandinClient client(first.start(0));
        const std::string cookie = client.enterGame(1, "nora", "Nora");
        EXPECT_EQ(client.post(1, "CoinCharge2", charge, cookie, "Msg.ashx").json.value("ECode", 1), 0);
    }
    StandinServer second(options);
    StandinClient client(second.start(0));
    const std::string cookie = client.enterGame(1, "nora", "Nora");
    EXPECT_EQ(client.post(1, "CoinCharge2", charge, cookie, "Msg.ashx").json.value("ECode", 0),
              ecode::players::ProofUsed);
    std::filesystem::remove(file);
}

TEST(StandinStateFile, TheTradeMarketSurvivesARestart) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("standin-market-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    ServerOptions options = testOptions();
    options.stateFile = file;
    std::string offerId;
    {
        StandinServer first(options);
        StandinClient client(first.start(0));
        const std::string cookie = client.enterGame(1, "nora", "Nora");
        const auto mail = client.post(1, "GetNews", {"1", "0", "0"}, cookie).json;
        // TakeItem wants the id of the mail, which is why the list is read first; at() throws if
        // there is no mail.
        client.post(1, "TakeItem", {std::to_string(mail.at(0).at("Id").get<std::int64_t>())}, cookie);
        // Offers a quantity of 2 at a price of 10. The final "100" is the value the buyer's count
        // asks for after the restart.
        ASSERT_EQ(client.post(1, "RegisterTradeSell", {"2", "10", "1", "1", "1", "100"}, cookie)
                      .json.value("ECode", -1),
                  0);
        // The offer's id is read from the seller's own list and used on the second server, so ids
        // must stay the same across the restart.
        offerId = std::to_string(
            client.post(1, "ViewTradeMySell", {"1"}, cookie).json.at(0).at("id").get<std::int64_t>());
    }
    StandinServer second(options);
    StandinClient client(second.start(0));
    const std::string buyer = client.enterGame(1, "olga", "Olga");
    EXPECT_EQ(client.post(1, "GetTradeSellCount", {"100"}, buyer).json, 1);
    // The buyer takes the whole quantity of 2, and the deal then counts among her concluded
    // purchases.
    EXPECT_EQ(client.post(1, "ConcludeTradeSell", {offerId, "2"}, buyer).json.value("ECode", -1), 0);
    EXPECT_EQ(client.post(1, "GetTradeBuyConclusionCount", {}, buyer).json, 1);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace standin::test
