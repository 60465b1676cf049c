#include "libs/factory/StoreTypeFactory.hpp"

#include <gtest/gtest.h>

#include "platform/bridge/RecordingNativeBridge.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/native/DesktopNativeUi.hpp"
#include "platform/render/FontLibrary.hpp"

namespace {

namespace StoreTypeFactory = libs::factory::StoreTypeFactory;

TEST(StoreTypeFactoryTest, EachStoreTypeHasItsVendorReviewTypeAndEdition) {
    struct Row {
        int storeType;
        const char* vendor;
        int reviewType;
        bool google, tstore;
    };
    for (const Row& row : {Row{0, "unknown", 0, false, false}, Row{1, "appstore", 0, false, false},
                           Row{2, "tstore", 2, false, true}, Row{3, "olleh", 0, false, false},
                           Row{4, "uplus", 0, false, false}, Row{5, "google", 0, true, false},
                           Row{6, "unknown", 0, false, false}}) {
        SCOPED_TRACE(row.storeType);
        EXPECT_EQ(StoreTypeFactory::getCPIVendor(row.storeType), row.vendor);
        EXPECT_EQ(StoreTypeFactory::getReviewType(row.storeType), row.reviewType);
        EXPECT_EQ(StoreTypeFactory::isGoogleMarket(row.storeType), row.google);
        EXPECT_EQ(StoreTypeFactory::isTStoreMarket(row.storeType), row.tstore);
    }
}

class GoMarketTest : public ::testing::Test {
  protected:
    GoMarketTest() { ui.setLaunchExternalUrls(false); }

    const StoreTypeFactory::MarketIds ids{"0000000001", "com.example.game"};
    platform::ManualClock clock;
    platform::EventLoop loop{clock, 960, 640};
    platform::FontLibrary fonts;
    platform::DesktopNativeUi ui{loop, fonts};
    platform::RecordingNativeBridge bridge;
};

TEST_F(GoMarketTest, TheTStorePageOpensThroughTheBridgeWhenThereIsOne) {
    StoreTypeFactory::goMarket(StoreTypeFactory::kTStore, ids, nullptr, ui);
    StoreTypeFactory::goMarket(StoreTypeFactory::kTStore, ids, &bridge, ui);
    ASSERT_EQ(bridge.callsNamed("tstoreCheck").size(), 1u);
    EXPECT_EQ(bridge.callsNamed("tstoreCheck")[0].args, nlohmann::json::array({"0000000001"}));
    EXPECT_TRUE(ui.openedUrls().empty());
}

TEST_F(GoMarketTest, GooglePlayOpensTheMarketAddressAndOtherStoresNothing) {
    StoreTypeFactory::goMarket(StoreTypeFactory::kGooglePlay, ids, &bridge, ui);
    for (int other : {StoreTypeFactory::kAppStore, StoreTypeFactory::kOlleh, StoreTypeFactory::kUplus, 0})
        StoreTypeFactory::goMarket(other, ids, &bridge, ui);
    EXPECT_EQ(ui.openedUrls(), std::vector<std::string>{"market://details?id=com.example.game"});
    EXPECT_TRUE(bridge.calls().empty());
}

}  // namespace
