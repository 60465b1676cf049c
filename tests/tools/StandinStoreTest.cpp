// The stand-in's gem store keeps honest books: every one-store id is new and credits the pack it was issued
// for, only proofs of its own store or of the desktop stores are credited, a charge whose saving failed
// changes nothing, and no name or number written into a text or a sum breaks it.

#include <limits>

#include "StandinFixture.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/PlayerErrorCode.hpp"

namespace standin::test {
namespace {

namespace code = ecode::players;
using nlohmann::json;

constexpr int kGame = 1;
// Goes as the first value of both CoinChargeTry and CoinCharge2.
constexpr int kTStore = 2;

// Splits a mail's Msg at its commas into the figures the client fills into the text. "a,b" gives
// two factors, and an empty Msg gives one empty factor, never none. It goes by bytes, so only the
// plain ASCII comma splits.
std::vector<std::string> factorsOf(const json& mail) {
    std::vector<std::string> factors{""};
    for (const char c : mail["Msg"].get<std::string>()) {
        if (c == ',')
            factors.emplace_back();
        else
            factors.back() += c;
    }
    return factors;
}

// Plays on game server 1 over a saved state. After restart() the tests enter the game again for a
// new cookie before they go on.
class StandinStoreTest : public SavedStandinTest {
  protected:
    json call(const std::string& cookie, const std::string& command,
              const std::vector<std::string>& values = {}, const std::string& file = "Gateway.ashx") {
        return post(kGame, command, values, cookie, file).json;
    }
    // Lists, bare numbers and texts carry no code and count as success, but an object without
    // ECode counts as 1.
    static int codeOf(const json& reply) { return reply.is_object() ? reply.value("ECode", 1) : 0; }
    std::int64_t coins(const std::string& cookie) {
        return call(cookie, "GetUserInfo")["User"]["Coin"].get<std::int64_t>();
    }
    // A one-store purchase as the client starts it: the id, then the product about to be bought.
    std::string startPurchase(const std::string& cookie, const std::string& productId) {
        // The id must be fetched before CoinChargeTry, which ties the product to the id just
        // issued. The check below is an EXPECT because ASSERT can't be used in a function that
        // returns a value.
        const std::string tid = call(cookie, "GetTId").get<std::string>();
        EXPECT_EQ(codeOf(call(cookie, "CoinChargeTry", {std::to_string(kTStore), productId, ""})), 0);
        return tid;
    }
    // Sends store 2 with whatever proof it is given, so the proofs ending in .s1 and .s5 below are
    // judged by their own text.
    json charge(const std::string& cookie, const std::string& proof) {
        return call(cookie, "CoinCharge2", {std::to_string(kTStore), "", proof}, "Msg.ashx");
    }
};

TEST_F(StandinStoreTest, OneStoreIdsAreNewAfterARestartAndCreditAcrossIt) {
    std::string ann = enterGame(kGame, "ann", "Ann");
    const std::string first = startPurchase(ann, "standin.gem30.s2");
    // A new character has 50 gems, and the pack adds 30.
    EXPECT_EQ(charge(ann, first)["User"]["Coin"], 80);

    // Started but not charged, so the tie between id and pack has to outlive the restart.
    const std::string pending = startPurchase(ann, "standin.gem100.s2");
    restart();
    ann = enterGame(kGame, "ann", "Ann");
    const std::string after = startPurchase(ann, "standin.gem30.s2");
    EXPECT_NE(after, first);
    EXPECT_NE(after, pending);
    // 80 + 100 = 180, although a smaller pack was started after it.
    EXPECT_EQ(charge(ann, pending)["User"]["Coin"], 180)
        << "the id started before the restart credits its pack";
    EXPECT_EQ(charge(ann, after)["User"]["Coin"], 210) << "the id after the restart is no used one";
    EXPECT_EQ(codeOf(charge(ann, pending)), code::ProofUsed);
}

// Starts two purchases and charges them in reverse order. If the server remembered just the last
// product, the lost id would credit 30 and end at 110 instead of 50 + 30 + 100 = 180.
TEST_F(StandinStoreTest, ALostChargeRetriedAfterALaterPurchaseCreditsItsOwnPack) {
    const std::string ann = enterGame(kGame, "ann", "Ann");
    const std::string lost = startPurchase(ann, "standin.gem100.s2");
    const std::string later = startPurchase(ann, "standin.gem30.s2");
    EXPECT_EQ(charge(ann, later)["User"]["Coin"], 80);
    EXPECT_EQ(charge(ann, lost)["User"]["Coin"], 180);
    EXPECT_EQ(coins(ann), 180);
}

TEST_F(StandinStoreTest, OnlyProofsAStoreOfTheGameGaveAreCredited) {
    const std::string ann = enterGame(kGame, "ann", "Ann");
    const std::string bob = enterGame(kGame, "bob", "Bob");
    const std::string bobsId = startPurchase(bob, "standin.gem30.s2");
    // An order without its signature, which the cases add after a tab. Product, order id and token
    // have to be there, and the numbers of the order and the token must agree: 17-1 with 17-2 is
    // refused.
    const std::string order =
        R"({"productId":"standin.gem100.s5","orderId":"desktop-order-17-1","purchaseToken":"desktop-token-17-1"})";
    const struct {
        std::string proof;
        int code;
    } cases[] = {
        {"xgem999999999", code::UnknownProof},
        {"standin.gem30.s1", code::UnknownProof},
        {"desktop-receipt-1-1-xgem999999999", code::UnknownProof},
        {"desktop-receipt-standin.gem30.s1", code::UnknownProof},
        {"desktop-receipt-1-standin.gem30.s1", code::UnknownProof},
        {"TID1000000999", code::UnknownProof},
        {bobsId, code::UnknownProof},
        {order + "\tforged", code::UnknownProof},
        {R"({"productId":"standin.gem100.s5","orderId":"desktop-order-17-1","purchaseToken":"desktop-token-17-2"})"
         "\tdesktop-signature",
         code::UnknownProof},
        {R"({"productId":"standin.gem100.s5","orderId":"desktop-order-17-1"})"
         "\tdesktop-signature",
         code::UnknownProof},
        {"desktop-receipt-1767-3-standin.gem30.s1", 0},
        {order + "\tdesktop-signature", 0},
    };
    // Follows the balance through the accepted proofs alone. Had a refused one credited something,
    // the next accepted reply would carry it and the sum below would be off.
    std::int64_t expected = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proof);
        const json reply = charge(ann, c.proof);
        EXPECT_EQ(codeOf(reply), c.code);
        if (c.code == 0) expected = reply["User"]["Coin"].get<std::int64_t>();
    }
    EXPECT_EQ(expected, 50 + 30 + 100);
    EXPECT_EQ(coins(ann), expected);
    // Ann's attempt with Bob's id was refused and must not use it up: Bob still goes from 50 to
    // 80.
    EXPECT_EQ(charge(bob, bobsId)["User"]["Coin"], 80)
        << "the id still credits the character it was issued to";
}

TEST_F(StandinStoreTest, AChargeWhoseSaveFailedIsRefusedAndChangesNothing) {
    std::string ann = enterGame(kGame, "ann", "Ann");
    const std::string tid = startPurchase(ann, "standin.gem30.s2");
    // Set after startPurchase, so that the charge is what meets the failure. It holds for one
    // save: the second charge with the same id goes through.
    server().failSaves(1);
    EXPECT_EQ(codeOf(charge(ann, tid)), ecode::InternalError);
    EXPECT_EQ(coins(ann), 50);
    EXPECT_EQ(charge(ann, tid)["User"]["Coin"], 80) << "the proof is not taken for used";

    // A character whose creation could not be saved is not made.
    const auto [guid, token] = loginAccount("cid", "secret");
    const std::string cidCookie =
        post(kGame, "LoginCheckVX", {guid, token, "d", "m", "1", "5"}).json.value("Cookie", "");
    // Set after the login check, so that it is Register whose save fails.
    server().failSaves(1);
    EXPECT_EQ(codeOf(post(kGame, "Register", {"Cid", "0", token, "5", "0"}, cidCookie).json),
              ecode::InternalError);
    EXPECT_FALSE(server().withWorld(
        [](World& world) { return world.state.characterByName(kGame, "Cid") != nullptr; }));

    restart();
    ann = enterGame(kGame, "ann", "Ann");
    // Read from the saved state: 50 + 30 once, where crediting both attempts would give 110.
    EXPECT_EQ(coins(ann), 80) << "credited once";
    EXPECT_EQ(codeOf(charge(ann, tid)), code::ProofUsed);
    // The second id ever issued, so the count went on across the restart and the failed save used
    // up no number.
    EXPECT_EQ(startPurchase(ann, "standin.gem30.s2"), "TID1000000002");
}

TEST_F(StandinStoreTest, TradeOffersWhoseWorthPassesAWholeNumberAreRefused) {
    const std::string ann = enterGame(kGame, "ann", "Ann");
    const std::string most = std::to_string(std::numeric_limits<std::int64_t>::max());
    // The worth is quantity times price and must fit in an int64. The greatest value divided by
    // 1000 is 9223372036854775, which times 1000 still fits and fails for lack of gold; one more
    // passes the limit and is a BadValue. At a price of 1 the greatest quantity fits as well.
    const struct {
        std::string quantity, price;
        int code;
    } cases[] = {
        {most, "1000", ecode::BadValue},
        {std::to_string(std::numeric_limits<std::int64_t>::max() / 1000 + 1), "1000", ecode::BadValue},
        {std::to_string(std::numeric_limits<std::int64_t>::max() / 1000), "1000", code::NotEnoughGold},
        {most, "1", code::NotEnoughGold},
        {"0", "1000", ecode::BadValue},
        {"1", "0", code::BadPrice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity + " at " + c.price);
        EXPECT_EQ(codeOf(call(ann, "RegisterTradeSell", {c.quantity, c.price, "1", "1", "1", "100"})),
                  c.code);
    }
}

TEST_F(StandinStoreTest, ANameWithACommaForgesNoFigureOfTheNewsThatNamesIt) {
    const std::string giver = enterGame(kGame, "eve", "Eve,9999");
    const std::string bob = enterGame(kGame, "bob", "Bob");
    // Eve buys a gift pack for Bob, whose news then has two factors: her name and the number of
    // gems.
    EXPECT_EQ(codeOf(call(giver, "CoinChargeName",
                          {"5", "", "Bob", "desktop-receipt-1-1-standin.gift.gem30.s5"}, "Msg.ashx")),
              0);
    const json news = call(bob, "GetNews", {"0", "0", "0"});
    ASSERT_TRUE(news.is_array());
    ASSERT_FALSE(news.empty());
    const std::vector<std::string> factors = factorsOf(news[0]);
    // With the comma left in the name there would be three factors, "Eve", "9999" and "30", and
    // the forged 9999 would stand where the gems belong.
    ASSERT_EQ(factors.size(), 2u) << news[0]["Msg"];
    // The bytes are the full-width comma U+FF0C, which looks like a comma but doesn't split. The
    // literal is in two pieces because a hex escape takes in all hex digits after it, so 9999
    // would become part of \x8c.
    EXPECT_EQ(factors[0],
              "Eve\xef\xbc\x8c"
              "9999")
        << "the name reads as it was written";
    EXPECT_EQ(factors[1], "30");

    const json welcome = call(giver, "GetNews", {"0", "0", "0"});
    ASSERT_FALSE(welcome.empty());
    // The last entry of the giver's own news must split into two factors as well, though it was
    // written for a name with a comma.
    EXPECT_EQ(factorsOf(welcome.back()).size(), 2u) << welcome;
}

}  // namespace
}  // namespace standin::test
