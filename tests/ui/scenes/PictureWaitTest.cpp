// Work that waits for the pictures decoding ahead on workers, on a clock that stands still: the loop runs
// frames far faster than a picture decodes, and the wait still ends only when the decode has.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/TestClient.hpp"
#include "ui/Logo.hpp"
#include "ui/PictureWait.hpp"

namespace {

struct PictureWaitTest : ::testing::Test {
    testsupport::TestClient t;
    Client& client = t.client();

    // Frames without the clock moving, until `done` holds or ten seconds of real time have passed.
    bool runFramesUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < giveUp) t.loop().advance(0);
        return done();
    }
};

TEST_F(PictureWaitTest, RunsOnlyOnceTheDecodesAreDoneHoweverManyFramesPassMeanwhile) {
    client.platform.images.prefetch(ui::Logo::kMakerLogo, ui::Logo::kSceneName);
    std::optional<bool> decodingWhenRun;
    ui::whenPicturesDecoded(
        client, [] { return true; }, [&] { decodingWhenRun = client.platform.images.prefetching(); });
    ASSERT_TRUE(runFramesUntil([&] { return decodingWhenRun.has_value(); }));
    EXPECT_FALSE(*decodingWhenRun);
    EXPECT_TRUE(client.platform.images.isPrefetched(ui::Logo::kMakerLogo)) << "left for the load to take";
}

TEST_F(PictureWaitTest, WorkNoLongerWantedDoesNotRun) {
    client.platform.images.prefetch(ui::Logo::kMakerLogo, ui::Logo::kSceneName);
    bool wanted = true, ran = false;
    ui::whenPicturesDecoded(
        client, [&] { return wanted; }, [&] { ran = true; });
    wanted = false;
    ASSERT_TRUE(runFramesUntil([&] { return !client.platform.images.prefetching(); }));
    t.loop().advance(ui::kMostMsWaitingForPictures + 100);
    EXPECT_FALSE(ran);
}

}  // namespace
