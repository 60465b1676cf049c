// Work that waits for the pictures decoding ahead on workers, on a clock that stands still: the loop runs
// frames far faster than a picture decodes, and the wait still ends only when the decode has (or, waiting for
// given pictures, when theirs have).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/TestClient.hpp"
#include "ui/Logo.hpp"
#include "ui/PictureWait.hpp"

namespace {

// A picture whose decode lasts until `finish`: a named pipe nothing writes to, which its worker waits to
// open. Its path is absolute, which the resource directory leaves as it is.
class StalledPicture {
  public:
    explicit StalledPicture(const std::filesystem::path& folder) : path_((folder / "stalled.png").string()) {
        EXPECT_EQ(mkfifo(path_.c_str(), 0600), 0);
    }
    ~StalledPicture() { finish(); }
    const std::string& path() const { return path_; }
    // Opens the pipe for writing, once its worker has it open for reading, and closes it: the worker reads an
    // empty file, and its decode ends.
    void finish() {
        if (finished_) return;
        finished_ = true;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int pipe = -1;
        while ((pipe = open(path_.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
        ASSERT_GE(pipe, 0) << "no worker opened the pipe";
        close(pipe);
    }

  private:
    std::string path_;
    bool finished_ = false;
};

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

TEST_F(PictureWaitTest, WaitingForGivenPicturesRunsWhileAnotherStillDecodes) {
    auto& images = client.platform.images;
    StalledPicture other(t.directories().temporaryDir);
    images.prefetch(other.path(), ui::Logo::kSceneName);
    images.prefetch(ui::Logo::kMakerLogo, ui::Logo::kSceneName);
    std::optional<bool> givenDecodingWhenRun, anyDecodingWhenRun;
    ui::whenPicturesDecoded(
        client, {ui::Logo::kMakerLogo}, [] { return true; },
        [&] {
            givenDecodingWhenRun = images.prefetching(ui::Logo::kMakerLogo);
            anyDecodingWhenRun = images.prefetching();
        });
    ASSERT_TRUE(runFramesUntil([&] { return givenDecodingWhenRun.has_value(); }));
    EXPECT_FALSE(*givenDecodingWhenRun);
    EXPECT_TRUE(*anyDecodingWhenRun) << "the other picture is still decoding";
    EXPECT_TRUE(images.isPrefetched(ui::Logo::kMakerLogo)) << "left for the load to take";
}

TEST_F(PictureWaitTest, WaitingForGivenPicturesWaitsForThemHoweverManyFramesPass) {
    StalledPicture given(t.directories().temporaryDir);
    client.platform.images.prefetch(given.path(), ui::Logo::kSceneName);
    bool ran = false;
    ui::whenPicturesDecoded(
        client, {given.path()}, [] { return true; }, [&] { ran = true; });
    for (int frame = 0; frame < 30; ++frame) t.loop().advance(0);
    EXPECT_FALSE(ran);
    given.finish();
    EXPECT_TRUE(runFramesUntil([&] { return ran; }));
}

}  // namespace
