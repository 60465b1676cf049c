// A purchase and a login at the lowest log level: the log names the commands and holds none of the proofs,
// tokens, guids, passwords or cookies they carry.

#include <gtest/gtest.h>

#include <string>

#include "libs/model/GameModel.hpp"
#include "libs/service/ChargeService.hpp"
#include "libs/service/MainService.hpp"
#include "platform/log/LogCapture.hpp"
#include "platform/log/LogLevel.hpp"
#include "support/TestClient.hpp"

namespace {

using platform::LogLevel;

// Members are built in declaration order: context needs t's client, main and charge need context,
// and before reads the current level ahead of SetUp changing it.
struct SecretLogTest : ::testing::Test {
    testsupport::TestClient t;
    libs::model::ModelContext context = libs::model::ModelContext::of(t.client());
    libs::service::MainService main{context, t.client().masterData};
    libs::service::ChargeService charge{context};
    LogLevel before = platform::minimumLogLevel();
    platform::LogCapture capture;

    void SetUp() override {
        // Debug is the most talkative setting used here, so lines that a higher minimum would hide
        // are captured too. TearDown puts the old level back for the tests that follow.
        platform::setMinimumLogLevel(LogLevel::Debug);
        t.client().application.server.url = "http://game.test/";
    }
    void TearDown() override { platform::setMinimumLogLevel(before); }

    // Answers the posts sent so far (not those the answers chain on).
    void answerSent(const std::string& reply) {
        // The count is taken before the loop because an answer can make a service send another
        // post; reading the size afresh each round would answer those as well.
        const std::size_t sent = t.posts().posts.size();
        for (std::size_t i = 0; i < sent; ++i) t.posts().answer(i, reply);
    }
};

// Secret arguments start with SECRET, so one substring search finds a leak of whichever value.
// Names such as "player" or "acct" are unmarked and may be logged.
TEST_F(SecretLogTest, APurchaseAndALoginLogTheirCommandNamesOnly) {
    const auto ignore = [](const libs::service::ServiceValue&) {};
    main.login("player", "SECRETpassword1", ignore);
    main.loginVX("player", "SECRETpassword2", "SECRETdevice", "android", "12", "app", 1, "SECREToauth",
                 ignore);
    main.loginCheckVX("SECRETguid1", "SECRETtoken1", "SECRETdevice", "phone", "android", "1", ignore);
    main.createAccount("Ann", 1, "SECRETtoken2", 2, "0", ignore);
    main.getUserName("1", "SECRETguid2", ignore);
    charge.coinCharge(1, "SECRETreceipt", "acct", ignore);
    charge.coinCharge2(2, "acct", "SECRETproof1", ignore);
    charge.coinChargeFriend(2, "acct", 42, "SECRETproof2", ignore);
    charge.coinChargeName(2, "acct", "Bob", "SECRETproof3", ignore);
    // The reply has marked values of its own, so the logging of answers is checked along with that
    // of requests.
    answerSent(R"({"ECode":0,"Cookie":"SECRETcookie","AuthToken":"SECRETtoken3","Guid":"SECRETguid3"})");

    for (const char* command : {"Login", "LoginVX", "LoginCheckVX", "Register", "GetUserName", "CoinCharge",
                                "CoinCharge2", "CoinChargeFriend", "CoinChargeName"})
        EXPECT_TRUE(capture.contains(command)) << command;
    for (const auto& line : capture.lines())
        EXPECT_EQ(line.line.find("SECRET"), std::string::npos) << line.line;
}

}  // namespace
