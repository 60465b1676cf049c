/*
 * Pins the icon path of each listed resource and the results of CollectedType's position lookups
 * to literal values. The tests share no state and can run in any order.
 */
#include "libs/enum/CollectedType.hpp"

#include <gtest/gtest.h>

namespace libs::enum_ {
namespace {

TEST(CollectedType, IconsAreTheirImagePaths) {
    EXPECT_EQ(CollectedType::Farmhouse.id, "res/image/ui/ingame/ingame_icon_gold.png");
    EXPECT_EQ(CollectedType::Furnace.id, "res/image/ui/ingame/ingame_icon_ingot.png");
    EXPECT_EQ(CollectedType::Coin.id, "res/image/ui/ingame/ingame_icon_coin.png");
    EXPECT_EQ(CollectedType::Patrol.id, "res/img/icon/item/20071.jpg");
    EXPECT_EQ(CollectedType::Gather.id, "res/img/icon/item/20061.jpg");
    EXPECT_EQ(CollectedType::War.id, "res/img/icon/item/20081.jpg");
}

// Each source numbers its rewards in its own order: Sawmill is position 2 for arrangeReward, 0 for
// gatherResource and 3 in kQuestRewards.
TEST(CollectedType, RewardKindsMapByPosition) {
    EXPECT_EQ(CollectedType::arrangeReward(1), CollectedType::Farmhouse);
    EXPECT_EQ(CollectedType::arrangeReward(2), CollectedType::Sawmill);
    EXPECT_EQ(CollectedType::arrangeReward(4), CollectedType::Furnace);
    // arrangeReward counts from 1, so 0 is already outside, whereas gatherResource below accepts
    // 0.
    EXPECT_FALSE(CollectedType::arrangeReward(0));
    EXPECT_FALSE(CollectedType::arrangeReward(5));

    EXPECT_EQ(CollectedType::gatherResource(0), CollectedType::Sawmill);
    EXPECT_EQ(CollectedType::gatherResource(3), CollectedType::Farmhouse);
    EXPECT_FALSE(CollectedType::gatherResource(4));

    EXPECT_EQ(CollectedType::kQuestRewards[1], CollectedType::Quarry);
    EXPECT_EQ(CollectedType::kQuestRewards[3], CollectedType::Sawmill);
    EXPECT_EQ(CollectedType::kQuestRewards[4], CollectedType::Stamina);
}

}  // namespace
}  // namespace libs::enum_
