#include "platform/render/GraphicsDevice.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/render/RenderTestSupport.hpp"

namespace {

using platform::onlySoftwareRasterisers;

// A window decides on SDL's software renderer before any graphics driver is loaded where no device could
// rasterise: no render node this process may open, or Mesa told to draw in software.
TEST(GraphicsDeviceTest, OnlyARenderNodeToOpenLetsAGraphicsDriverBeTried) {
    platform::test::TempDir dri("graphics-device");
    EXPECT_TRUE(onlySoftwareRasterisers(dri.path() / "none", nullptr)) << "no device folder";
    EXPECT_TRUE(onlySoftwareRasterisers(dri.path(), nullptr)) << "an empty one";
    std::ofstream(dri.path() / "card0") << "";
    EXPECT_TRUE(onlySoftwareRasterisers(dri.path(), nullptr)) << "a display node is not a render node";
    std::ofstream(dri.path() / "renderD128") << "";
    EXPECT_FALSE(onlySoftwareRasterisers(dri.path(), nullptr));
    for (const char* no : {"0", "false", ""}) EXPECT_FALSE(onlySoftwareRasterisers(dri.path(), no)) << no;
    for (const char* yes : {"1", "true"}) EXPECT_TRUE(onlySoftwareRasterisers(dri.path(), yes)) << yes;
}

}  // namespace
