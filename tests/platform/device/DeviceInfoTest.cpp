/*
 * Checks the device description both as read from the running Linux machine and as filled in by
 * hand to pose as another device. It also covers the memory probes, which are optional callbacks,
 * and the garbage collection hooks, which run in the order they were added until removed.
 */
#include "platform/device/DeviceInfo.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(DeviceInfoTest, DesktopDescribesThisMachine) {
    const DeviceInfo info = DeviceInfo::desktop();
    EXPECT_EQ(info.platformName(), "Linux");
    EXPECT_EQ(info.environment(), "device");
    // These vary by machine, so the test asks just that they are filled in.
    EXPECT_FALSE(info.osVersion().empty());
    EXPECT_FALSE(info.architecture().empty());
    // A stable id that does not show the system's machine id.
    EXPECT_EQ(info.deviceId().size(), 40u);
    EXPECT_EQ(info.deviceId(), DeviceInfo::desktop().deviceId());
}

TEST(DeviceInfoTest, TestsCanPoseAsAnotherDevice) {
    DeviceInfo info;
    info.setPlatformName("iPhone OS");
    info.setModel("iPad");
    info.setOsVersion("6.1");
    info.setDeviceId("abc");
    info.setEnvironment("simulator");
    info.setScriptMemoryProbe([] { return std::size_t{2048}; });
    info.setTextureMemoryProbe([] { return std::size_t{4096}; });

    EXPECT_EQ(info.model(), "iPad");
    EXPECT_TRUE(info.isSimulator());
    // The probe reports bytes: 2048 / 1024 gives 2.0, while the texture figure stays in bytes.
    EXPECT_DOUBLE_EQ(info.scriptMemoryKilobytes(), 2.0);
    EXPECT_EQ(info.textureMemoryBytes(), 4096u);
}

TEST(DeviceInfoTest, WithoutProbesMemoryReadsZero) {
    const DeviceInfo info;
    EXPECT_EQ(info.textureMemoryBytes(), 0u);
    EXPECT_EQ(info.scriptMemoryKilobytes(), 0.0);
}

TEST(DeviceInfoTest, CollectionRunsEveryHookAndHooksMayUnregisterThemselves) {
    DeviceInfo info;
    std::vector<std::string> released;
    DeviceInfo::HookId once = 0;
    info.addCollectHook([&] { released.push_back("textures"); });
    // The hook reads once when it runs, not when it is registered, so once is captured by
    // reference and holds its id by then. Removing itself during the first pass must not upset
    // that pass, and the second finds just the textures hook.
    once = info.addCollectHook([&] {
        released.push_back("once");
        info.removeCollectHook(once);
    });
    const auto removed = info.addCollectHook([&] { released.push_back("removed"); });
    info.removeCollectHook(removed);

    info.collectGarbage();
    info.collectGarbage();

    EXPECT_EQ(released, (std::vector<std::string>{"textures", "once", "textures"}));
}

TEST(DeviceInfoTest, SwitchesAreRecorded) {
    DeviceInfo info;
    info.setConsoleUnbuffered(true);
    info.setStatusBarHidden(true);
    info.setIdleTimerDisabled(true);
    EXPECT_TRUE(info.consoleUnbuffered());
    EXPECT_TRUE(info.statusBarHidden());
    EXPECT_TRUE(info.idleTimerDisabled());
}

}  // namespace
}  // namespace platform
