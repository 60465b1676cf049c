/*
 * Registers the scenes on a test client, opens one of them through its myLink entry and expects it
 * to be current 300 ms later.
 */
#include "ui/Scenes.hpp"

#include <gtest/gtest.h>

#include "libs/utils/myLink.hpp"
#include "support/TestClient.hpp"

namespace {

TEST(Scenes, ThePlatformPageOpensThroughItsNavigationEntry) {
    testsupport::TestClient t;
    ui::registerScenes(t.client());
    EXPECT_TRUE(t.loop().scenes().isRegistered("ui.popup.TolvarWebView"));
    t.client().myLink.goTolvarWebView();
    t.loop().advance(300);
    EXPECT_EQ(t.loop().scenes().currentSceneName(), "ui.popup.TolvarWebView");
}

}  // namespace
