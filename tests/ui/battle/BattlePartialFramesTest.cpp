// A battle replay drawn as the running client draws it, only what changed, with the painter's check mode on:
// every partial frame of the field with its units, effects and floating texts must match a whole frame.
#include <gtest/gtest.h>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/LongBattle.hpp"
#include "support/PartialFrameCheck.hpp"
#include "support/TestClient.hpp"
#include "ui/Scenes.hpp"

namespace {

TEST(BattlePartialFrames, EveryPartialFrameOfAReplayMatchesAWholeFrame) {
    testsupport::TestClient t;
    Client& client = t.client();
    ui::registerScenes(client);
    testsupport::PartialFrameCheck check(t.loop(), t.platform().fonts);
    ASSERT_TRUE(check.ready());
    client.var.battleData.data = testsupport::longBattle();
    client.myLink.goBattle();
    t.loop().advance(6'000);

    EXPECT_GT(check.stats().partialFrames + check.stats().wholeFrames, 300);
    EXPECT_GT(check.stats().partialFrames, 50);
    EXPECT_EQ(check.stats().checkedFrames, check.stats().partialFrames);
    EXPECT_EQ(check.stats().mismatchedFrames, 0);
}

}  // namespace
