// The plus-friend reward button of the messenger edition: shown while the reward was not received, fixed on
// the screen, and a tap claims the reward and opens the messenger's page.
#include <gtest/gtest.h>

#include "ui/TownPlusFriend.hpp"
#include "ui/town/TownFixture.hpp"

namespace {

using nlohmann::json;
using towntest::TownFixture;

struct TownPlusFriendTest : TownFixture {
    platform::DisplayObject* button() {
        for (const auto& child : loop.stage().root().children())
            if (child->name() == ui::TownPlusFriend::kName && !child->isRemoved()) return child.get();
        return nullptr;
    }
    void storeUser(int64_t oneTime) {
        json record = user(1, {});
        record["OneTime"] = oneTime;
        client.masterData.update(record);
    }
};

TEST_F(TownPlusFriendTest, ShownUntilTappedThenTheRewardIsClaimed) {
    storeUser(0);
    enterTown();
    ASSERT_NE(button(), nullptr);
    EXPECT_DOUBLE_EQ(button()->x(), 85);
    EXPECT_DOUBLE_EQ(button()->y(), 335);
    loop.advance(750);                          // 1000 ms after the town made it
    EXPECT_NEAR(button()->alpha(), 0.5, 0.05);  // it blinks
    loop.advance(1000);
    EXPECT_NEAR(button()->alpha(), 1, 0.05);
    ui::setTalpoPlus(client);  // a second call makes no second button
    tap({100, 350});
    EXPECT_EQ(button(), nullptr);
    EXPECT_EQ(lastBody(), "c=GetReward,1");
    EXPECT_EQ(t.platform().services.messenger.plusFriendPagesOpened(), 1);
    answerLast({{"ECode", -7040}});
    EXPECT_EQ(hud.alreadyEvents, 1);
}

TEST_F(TownPlusFriendTest, NotShownOnceReceivedOrInAnotherStore) {
    storeUser(2);
    enterTown();
    EXPECT_EQ(button(), nullptr);

    client.masterData.User["OneTime"] = 1;
    client.application.constant.STORE_TYPE = 2;
    ui::setTalpoPlus(client);
    EXPECT_EQ(button(), nullptr);
    client.application.constant.STORE_TYPE = 5;
    ui::setTalpoPlus(client);
    ASSERT_NE(button(), nullptr);
    ui::setTalpoPlus(client, true);
    EXPECT_EQ(button(), nullptr);
}

}  // namespace
