// The field music of every region of the shipped data: the region's background picks a music list.

#include <gtest/gtest.h>

#include "libs/enum/StreamType.hpp"
#include "support/TestClient.hpp"

namespace {

struct FieldMusicTest : ::testing::Test {
    testsupport::TestClient test;
    Client& client = test.client();

    void SetUp() override {
        client.masterData.update({{"Id", 42}, {"Lv", 3}});
        client.option.init();
        client.option.setBGM(true);
    }
};

TEST_F(FieldMusicTest, EveryRegionHasABackgroundWithAMusicList) {
    for (int region = 0; region <= 16; ++region) {
        SCOPED_TRACE(region);
        client.var.selectedRegion().selMapId = region;
        EXPECT_TRUE(client.stream.play_field());
        const std::optional<int> background = client.stream.fieldBackground();
        ASSERT_TRUE(background);
        EXPECT_FALSE(libs::enum_::StreamType::field(*background).empty()) << "background " << *background;
    }
}

TEST_F(FieldMusicTest, NoRegionShownPlaysNothing) {
    client.var.selectedRegion().selMapId.reset();
    EXPECT_FALSE(client.stream.play_field());
    EXPECT_FALSE(client.stream.fieldBackground());
}

}  // namespace
