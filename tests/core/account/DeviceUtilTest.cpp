/*
 * Runs one table of platform names, with and without a native bridge, through the device helper.
 * Empty answers are expected on iOS even with a bridge, and on other platforms when the bridge is
 * null.
 */
#include "libs/utils/DeviceUtil.hpp"

#include <gtest/gtest.h>

#include "platform/bridge/RecordingNativeBridge.hpp"
#include "platform/device/DeviceInfo.hpp"

namespace {

TEST(DeviceUtilTest, TheBridgeAnswersTheDeviceQuestionsOnlyOffIos) {
    platform::RecordingNativeBridge bridge;
    bridge.puid = "puid-1";
    bridge.account = "player@example.com";
    struct Case {
        const char* platformName;
        platform::NativeBridge* bridge;
        bool iOS;
        const char* puid;
        const char* email;
    };
    for (const Case& c : {Case{"iPhone OS", &bridge, true, "", ""},
                          Case{"Android", &bridge, false, "puid-1", "player@example.com"},
                          Case{"Android", nullptr, false, "", ""}, Case{"Linux", nullptr, false, "", ""}}) {
        SCOPED_TRACE(std::string(c.platformName) + (c.bridge ? " with bridge" : ""));
        platform::DeviceInfo device;
        device.setPlatformName(c.platformName);
        const libs::utils::DeviceUtil util(device, c.bridge);
        EXPECT_EQ(util.isiPhoneOS(), c.iOS);
        EXPECT_EQ(util.getPUID(), c.puid);
        EXPECT_EQ(util.getGoogleEmail(), c.email);
    }
    // Both bridge rows share this object, so the count covers them together: none from the iOS
    // row, and one puid and one account request from the Android row.
    EXPECT_EQ(bridge.calls().size(), 2u) << "asked once for each value, on Android only";
}

}  // namespace
