// The stand-in keeps the state of the town, mail, friend, trade and charge commands consistent from one
// command to the next.

#include "StandinFixture.hpp"
#include "standin/PlayerErrorCode.hpp"

namespace standin::test {
namespace {

namespace code = ecode::players;
using nlohmann::json;

// Server number passed with each request of these tests.
constexpr int kGame = 1;

// Each test enters its own characters, sends commands and then reads the state back with further
// commands, so a change has to be stored and not just echoed in a reply.
class PlayerStateTest : public StandinTest {
  protected:
    // Returns the reply whatever its kind: many commands answer with an object holding ECode,
    // while lists and counts come back as a bare array or number. Letters and charges need
    // "Msg.ashx" as the file.
    json call(const std::string& cookie, const std::string& command,
              const std::vector<std::string>& values = {}, const std::string& file = "Gateway.ashx") {
        return post(kGame, command, values, cookie, file).json;
    }
    // Asks the server anew on each call, so a record fetched before a command does not show what
    // that command did.
    json user(const std::string& cookie) { return call(cookie, "GetUserInfo")["User"]; }
    // A reply without an ECode reads as 1, so it is not mistaken for success, which is 0. The
    // reply must be an object, because value() throws on arrays and numbers.
    static int codeOf(const json& reply) { return reply.value("ECode", 1); }
};

TEST_F(PlayerStateTest, BuildingsShowInTheNextUserRecordAndThePalaceIsTheTownLevel) {
    const std::string alice = enterGame(kGame, "alice", "Alice");
    // The values are site and building type: type 101 goes to site 1.
    EXPECT_EQ(codeOf(call(alice, "Build", {"1", "101"})), 0);
    json record = user(alice);
    EXPECT_EQ(record["Buildings"][1]["Type"], 101);
    EXPECT_EQ(record["Buildings"][1]["MainLv"], 1);
    EXPECT_EQ(record["Res"]["Lumber"], 400);  // 500 less the level-1 cost
    // Two separate refusals: the same type at a second, free site, and then another type at the
    // site already in use.
    EXPECT_EQ(codeOf(call(alice, "Build", {"2", "101"})), code::AlreadyBuilt);
    EXPECT_EQ(codeOf(call(alice, "Build", {"1", "201"})), code::SiteTaken);

    // Site 0 holds the palace, and raising it from 1 to 2 raises Lv with it.
    EXPECT_EQ(codeOf(call(alice, "Upgrade", {"0"})), 0);
    record = user(alice);
    EXPECT_EQ(record["Lv"], 2);
    EXPECT_EQ(record["Buildings"][0]["MainLv"], 2);

    // The warehouse's level 2 needs town level 3: the quote says so and still carries the cost.
    const json quote = call(alice, "GetResourceBldgUp", {"1"});
    EXPECT_EQ(codeOf(quote), code::RequirementNotMet);
    // A cost is quoted as a negative change of the resources, here 200 lumber for level 2.
    EXPECT_EQ(quote["Res"]["Lumber"], -200);
    EXPECT_EQ(codeOf(call(alice, "Upgrade", {"1"})), code::RequirementNotMet);
    // The refused upgrade must leave the building at level 1.
    EXPECT_EQ(user(alice)["Buildings"][1]["MainLv"], 1);
}

TEST_F(PlayerStateTest, TakenMailIsMarkedTakenAndItsItemArrives) {
    const std::string alice = enterGame(kGame, "alice", "Alice");
    const json mail = call(alice, "GetNews", {"1", "0", "0"});
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0]["Accepted"], false);
    const std::string id = std::to_string(mail[0]["Id"].get<std::int64_t>());
    // GetItemAmount answers with a bare number, which is compared as a difference after the mail
    // is taken.
    const json before = call(alice, "GetItemAmount", {"100"});

    // Mail that still holds its item cannot be deleted, so the item is not lost by accident. The
    // same call succeeds further down, once the item is taken.
    EXPECT_EQ(codeOf(call(alice, "DeleteNews", {"1", id})), code::AttachmentNotTaken);
    EXPECT_EQ(codeOf(call(alice, "TakeItem", {id})), 0);
    EXPECT_EQ(call(alice, "GetNews", {"1", "0", "0"})[0]["Accepted"], true);
    EXPECT_EQ(call(alice, "GetItemAmount", {"100"}), before.get<std::int64_t>() + 5);
    // Taken mail stays in the list marked as accepted, so a second attempt finds it and is refused
    // without adding another 5 pieces.
    EXPECT_EQ(codeOf(call(alice, "TakeItem", {id})), code::AlreadyTaken);
    EXPECT_EQ(codeOf(call(alice, "DeleteNews", {"1", id})), 0);
    EXPECT_TRUE(call(alice, "GetNews", {"1", "0", "0"}).empty());
}

TEST_F(PlayerStateTest, LettersComeInPagesOfTenNewestFirst) {
    const std::string alice = enterGame(kGame, "alice", "Alice");
    const std::string bob = enterGame(kGame, "bob", "Bob");
    for (int i = 0; i < 25; ++i)
        call(bob, "SendMsgName", {"Alice", "T::s::" + std::to_string(i)}, "Msg.ashx");
    // Entry 2 of NewsCnt counts unread letters.
    EXPECT_EQ(user(alice)["NewsCnt"][2], 25);

    const auto ids = [](const json& page) {
        std::vector<std::int64_t> list;
        for (const auto& entry : page) list.push_back(entry["Id"].get<std::int64_t>());
        return list;
    };
    // An id of "0" asks for the newest page. If the letters had ids 1 to 25, this page would hold
    // 25 down to 16, the second 15 to 6 and the third 5 to 1.
    const auto first = ids(call(alice, "GetLetter", {"2", "0", "0"}));
    ASSERT_EQ(first.size(), 10u);
    // Ascending order when read backwards means the newest letter comes first.
    EXPECT_TRUE(std::is_sorted(first.rbegin(), first.rend()));
    // Opening the first page clears the whole count, including the 15 letters not yet shown.
    EXPECT_EQ(user(alice)["NewsCnt"][2], 0);

    // The last value gives the direction: "1" fetches letters older than the given id, "0" newer
    // ones. The id itself is not included, so paging passes the last id seen.
    const auto second = ids(call(alice, "GetLetter", {"2", std::to_string(first.back()), "1"}));
    ASSERT_EQ(second.size(), 10u);
    EXPECT_LT(second.front(), first.back());
    // Going back from the top of the second page must return the first page unchanged and in the
    // same order.
    EXPECT_EQ(ids(call(alice, "GetLetter", {"2", std::to_string(second.front()), "0"})), first);
    const auto third = ids(call(alice, "GetLetter", {"2", std::to_string(second.back()), "1"}));
    EXPECT_EQ(third.size(), 5u);
    // Paging past either end gives an empty list, not an error and not the last page again.
    EXPECT_TRUE(call(alice, "GetLetter", {"2", std::to_string(third.back()), "1"}).empty());
    EXPECT_TRUE(call(alice, "GetLetter", {"2", std::to_string(first.front()), "0"}).empty());
    // The sender keeps the letters as sent, with the receiver's name.
    EXPECT_EQ(call(bob, "GetLetter", {"3", "0", "0"})[0]["SenderName"], "Alice");
}

TEST_F(PlayerStateTest, FriendsAskAcceptAndGiftOnceADay) {
    const std::string alice = enterGame(kGame, "alice", "Alice");
    const std::string bob = enterGame(kGame, "bob", "Bob");
    EXPECT_EQ(codeOf(call(alice, "FrRequest", {"Nobody"})), code::NoSuchPlayer);
    EXPECT_EQ(codeOf(call(alice, "FrRequest", {"Alice"})), code::SelfTarget);
    EXPECT_EQ(codeOf(call(alice, "FrRequest", {"Bob"})), 0);
    EXPECT_EQ(codeOf(call(alice, "FrRequest", {"Bob"})), code::AlreadyRequested);
    // Entry 3 of NewsCnt counts friend requests waiting for an answer; accepting the request
    // brings it back to 0.
    EXPECT_EQ(user(bob)["NewsCnt"][3], 1);

    // List "2" holds the requests received and list "3" the friends. FriendId is the other
    // player's id in both, which is how Bob learns Alice's.
    const json requests = call(bob, "FrGet", {"2", "0", "0"});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["LordName"], "Alice");
    const std::string aliceId = std::to_string(requests[0]["FriendId"].get<std::int64_t>());
    EXPECT_EQ(codeOf(call(bob, "FrAccept", {aliceId})), 0);
    EXPECT_EQ(user(bob)["NewsCnt"][3], 0);
    // Read from Alice's side although Bob accepted, so the friendship must be entered for both
    // players.
    const json friends = call(alice, "FrGet", {"3", "0", "0"});
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0]["LordName"], "Bob");
    EXPECT_EQ(friends[0]["Tradable"], true);

    const std::string bobId = std::to_string(friends[0]["FriendId"].get<std::int64_t>());
    EXPECT_EQ(codeOf(call(alice, "FrTrade", {bobId})), 0);
    // One gift per friend and day. The refused repeat is not counted, so CountAct stays at 1
    // below.
    EXPECT_EQ(codeOf(call(alice, "FrTrade", {bobId})), code::AlreadyToday);
    EXPECT_EQ(call(alice, "FrGet", {"3", "0", "0"})[0]["Tradable"], false);
    EXPECT_EQ(user(alice)["CountAct"][0]["Count"], 1);
    EXPECT_EQ(codeOf(call(alice, "FrDelete", {bobId})), 0);
    // Deleting a friend on one side removes the entry on the other side too.
    EXPECT_TRUE(call(bob, "FrGet", {"3", "0", "0"}).empty());
}

TEST_F(PlayerStateTest, ASaleCostsCommissionAndCaravansAndATradePaysTheSellerAndMailsTheBuyer) {
    const std::string seller = enterGame(kGame, "seller", "Seller");
    const std::string buyer = enterGame(kGame, "buyer", "Buyer");
    const std::string mailId =
        std::to_string(call(seller, "GetNews", {"1", "0", "0"})[0]["Id"].get<std::int64_t>());
    // The mail brings 5 pieces of good 100, the seller's whole stock, so the offer of 9 below is
    // too many.
    call(seller, "TakeItem", {mailId});
    EXPECT_EQ(codeOf(call(seller, "RegisterTradeSell", {"9", "10", "1", "1", "1", "100"})),
              code::NotEnoughGoods);
    EXPECT_EQ(codeOf(call(seller, "RegisterTradeSell", {"4", "0", "1", "1", "1", "100"})), code::BadPrice);
    // Offers 4 pieces at 100 each; the last value is the good. The commission is taken at once,
    // and 4 pieces need one caravan of the ten.
    const json registered = call(seller, "RegisterTradeSell", {"4", "100", "1", "1", "1", "100"});
    EXPECT_EQ(codeOf(registered), 0);
    EXPECT_EQ(registered["User"]["Res"]["Gold"], 1000 - 20);  // 4 × 100 × 5 %, rounded up
    EXPECT_EQ(registered["User"]["Caravans"], 9);
    EXPECT_EQ(call(buyer, "GetTradeSellCount", {"100"}), 1);
    const json offer = call(buyer, "SearchTradeSell", {"100", "1"})[0];
    EXPECT_EQ(offer["userName"], "Seller");
    EXPECT_EQ(offer["amount"], 4);
    const std::string offerId = std::to_string(offer["id"].get<std::int64_t>());

    EXPECT_EQ(codeOf(call(seller, "ConcludeTradeSell", {offerId, "1"})), code::OwnOffer);
    // The offer has 4 pieces, so asking for 5 is refused outright and not cut down to 4.
    EXPECT_EQ(codeOf(call(buyer, "ConcludeTradeSell", {offerId, "5"})), code::NotEnoughGoods);
    EXPECT_EQ(codeOf(call(buyer, "ConcludeTradeSell", {offerId, "3"})), 0);
    EXPECT_EQ(user(buyer)["Res"]["Gold"], 1000 - 300);
    // The seller gets the full 3 × 100, because the commission was already paid when the offer was
    // registered.
    EXPECT_EQ(user(seller)["Res"]["Gold"], 980 + 300);
    // The goods arrive as item mail, which comes first in the list as the newest. Msg holds the
    // good and the number of pieces.
    const json goods = call(buyer, "GetNews", {"1", "0", "0"})[0];
    EXPECT_EQ(goods["Msg"], "100,3");
    // A partial purchase leaves the offer open with the remaining 4 - 3 = 1 piece.
    EXPECT_EQ(call(buyer, "SearchTradeSell", {"100", "1"})[0]["amount"], 1);
    // Both sides keep a record of the trade, and each one names the other party.
    EXPECT_EQ(call(seller, "ViewTradeSellConclusion", {"1"})[0]["otherName"], "Buyer");
    EXPECT_EQ(call(buyer, "ViewTradeBuyConclusion", {"1"})[0]["otherName"], "Seller");
    EXPECT_EQ(call(buyer, "GetTradeBuyConclusionCount"), 1);
    // Withdrawing the rest of the offer frees the caravan, which brings the count back to 10.
    EXPECT_EQ(codeOf(call(seller, "UnregisterTradeSell", {offerId})), 0);
    EXPECT_EQ(call(buyer, "GetTradeSellCount", {"100"}), 0);
    const json after = user(seller);
    EXPECT_EQ(after["Caravans"], 10);
    EXPECT_EQ(after["Res"]["Gold"], 1280);  // the commission is not refunded
}

TEST_F(PlayerStateTest, ASaleIsRefusedWithoutTheCommissionOrACaravanPerStartedTenPieces) {
    const std::string seller = enterGame(kGame, "seller", "Seller");
    const std::string mailId =
        std::to_string(call(seller, "GetNews", {"1", "0", "0"})[0]["Id"].get<std::int64_t>());
    call(seller, "TakeItem", {mailId});  // 5 pieces of good 100
    // Changes the stored record directly, as no command sets these amounts. Gold lies inside Res,
    // while other fields such as Caravans sit at the top of the record.
    const auto set = [this](const char* field, int value) {
        server().withWorld([&](World& world) {
            json& record = world.state.characterByName(kGame, "Seller")->user;
            (std::string(field) == "Gold" ? record["Res"]["Gold"] : record[field]) = value;
            return 0;
        });
    };
    set("Gold", 19);  // 4 × 100 × 5 % = 20
    EXPECT_EQ(codeOf(call(seller, "RegisterTradeSell", {"4", "100", "1", "1", "1", "100"})),
              code::NotEnoughGold);
    set("Gold", 1000);
    set("Caravans", 0);
    // Even one piece takes a whole caravan. Gold is restored first, so that the commission cannot
    // be the reason for the refusal.
    EXPECT_EQ(codeOf(call(seller, "RegisterTradeSell", {"1", "10", "1", "1", "1", "100"})),
              code::NotEnoughCaravans);
    // Both refusals must come before anything is deducted, so goods and gold are as they were.
    EXPECT_EQ(call(seller, "GetItemAmount", {"100"}), 5);
    EXPECT_EQ(user(seller)["Res"]["Gold"], 1000);
}

TEST_F(PlayerStateTest, AOneStoreIdCreditsThePurchaseItWasIssuedForOnce) {
    const std::string alice = enterGame(kGame, "alice", "Alice");
    const std::string tid = call(alice, "GetTId").get<std::string>();
    // A refusal for want of a started purchase does not use up the id: the same one is credited
    // further down.
    EXPECT_EQ(codeOf(call(alice, "CoinCharge2", {"2", "", tid}, "Msg.ashx")), code::NoPurchaseStarted);
    EXPECT_EQ(codeOf(call(alice, "CoinChargeTry", {"2", "nothing", ""})), code::UnknownProduct);
    EXPECT_EQ(codeOf(call(alice, "CoinChargeTry", {"2", "standin.gem100.s2", ""})), 0);
    const json charged = call(alice, "CoinCharge2", {"2", "", tid}, "Msg.ashx");
    // 50 gems at the start plus the 100 bought. CoinCharge counts bought gems alone, and it is
    // what the Vip level is measured by.
    EXPECT_EQ(charged["User"]["Coin"], 150);
    EXPECT_EQ(charged["User"]["CoinCharge"], 100);
    EXPECT_EQ(charged["User"]["Vip"], 1);  // "VipCoin1" is 100
    EXPECT_EQ(codeOf(call(alice, "CoinCharge2", {"2", "", tid}, "Msg.ashx")), code::ProofUsed)
        << "a credited proof is told as used, also with no purchase started since";
    // Starting another purchase does not make a used id valid again, so one proof cannot pay for
    // two purchases.
    call(alice, "CoinChargeTry", {"2", "standin.gem30.s2", ""});
    EXPECT_EQ(codeOf(call(alice, "CoinCharge2", {"2", "", tid}, "Msg.ashx")), code::ProofUsed);
}

TEST_F(PlayerStateTest, ADesktopReceiptCreditsTheProductItNamesOnceWithoutAStartedPurchase) {
    const std::string alice = enterGame(kGame, "alice", "Alice");
    // The product is read from the end of the receipt, here "standin.gem30.s1", which is why no
    // CoinChargeTry is needed. 50 gems at the start plus 30 give 80.
    const std::string receipt = "desktop-receipt-1767000000-1-standin.gem30.s1";
    EXPECT_EQ(call(alice, "CoinCharge2", {"1", "", receipt}, "Msg.ashx")["User"]["Coin"], 80);
    EXPECT_EQ(codeOf(call(alice, "CoinCharge2", {"1", "", receipt}, "Msg.ashx")), code::ProofUsed);
    EXPECT_EQ(call(alice, "GetUserInfo")["User"]["Coin"], 80) << "a replayed proof credits nothing";
}

TEST_F(PlayerStateTest, ActionsNeedTheirBuildingAndOrders) {
    const std::string alice = enterGame(kGame, "alice", "Alice");
    // The values are the kind and the number of orders to spend. Kind 0 needs building 201, which
    // is built next.
    EXPECT_EQ(codeOf(call(alice, "Gather", {"0", "1"})), code::NoSuchBuilding);
    call(alice, "Build", {"1", "201"});
    // Refused as a whole, since 9 orders are more than the 5 available; none are spent, as the
    // next call shows.
    EXPECT_EQ(codeOf(call(alice, "Gather", {"0", "9"})), code::NoOrders);
    const json gathered = call(alice, "Gather", {"0", "2"});
    // Two orders at 100 lumber each for a level 1 building, leaving 5 - 2 = 3 orders.
    EXPECT_EQ(gathered["Res"]["Lumber"], 200);
    EXPECT_EQ(gathered["User"]["Res"]["Gather"], 3);
    EXPECT_EQ(codeOf(call(alice, "Religion")), code::NoSuchBuilding);
    // Without a blessing the list of effects is empty; the refused call above must not have added
    // one.
    EXPECT_TRUE(call(alice, "GetTownEffects").empty());
    call(alice, "Build", {"2", "51"});
    EXPECT_EQ(codeOf(call(alice, "Religion")), 0);
    const json effects = call(alice, "GetTownEffects");
    // Ends the test before the first entry is read if the blessing did not show up as exactly one
    // effect.
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]["Id"], 9);
}

}  // namespace
}  // namespace standin::test
