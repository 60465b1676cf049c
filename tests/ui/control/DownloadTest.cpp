#include "ui/control/Download.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "doubles/FakeHttpTransport.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/TempDir.hpp"

namespace {

using platform::DirectoryKind;
using ui::control::Download;

struct DownloadTest : ::testing::Test {
    testsupport::TempDir dir;
    platform::ManualClock clock;
    platform::EventLoop loop{clock, 960, 640};
    platform::Files files{{dir.path() / "res", dir.path() / "docs", dir.path() / "tmp"}};
    platform::FakeHttpTransport http{loop, files};
    Download download{http, files};
    int successes = 0;
    std::vector<Download::Failure> errors;
    const std::string base = "http://cdn.test/BGM/";

    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "docs");
        download.OnSuccess = [this] { ++successes; };
        download.OnError = [this](const Download::Failure& failure) { errors.push_back(failure); };
    }
    void request(std::initializer_list<const char*> names) {
        for (const char* name : names) download.request(base, name, DirectoryKind::Documents);
    }
    bool exists(const std::string& name) const { return files.exists(DirectoryKind::Documents, name); }
    std::vector<std::string> fetched() const {
        std::vector<std::string> urls;
        for (const auto& logged : http.requests()) urls.push_back(logged.request.url);
        return urls;
    }
    void settle() { loop.advance(100); }
};

TEST_F(DownloadTest, TheSecondOfThreeAnswering404EndsTheRun) {
    request({"a.mp3", "b.mp3", "c.mp3"});
    http.queueReply(200, "first track");
    http.queueReply(404, "not here");
    http.queueReply(200, "third track");
    download.start();
    settle();

    EXPECT_EQ(*files.read(DirectoryKind::Documents, "a.mp3"), "first track");
    EXPECT_FALSE(exists("a.mp3.tmp"));
    EXPECT_FALSE(exists("b.mp3"));
    EXPECT_FALSE(exists("b.mp3.tmp"));
    EXPECT_FALSE(exists("c.mp3"));
    EXPECT_EQ(fetched(), (std::vector<std::string>{base + "a.mp3", base + "b.mp3"}));
    EXPECT_EQ(http.requests()[0].request.download->name, "a.mp3.tmp");
    EXPECT_EQ(successes, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].status, 404);
    EXPECT_EQ(download.queued(), 0u);
    EXPECT_FALSE(download.isActive());
}

TEST_F(DownloadTest, NetworkFailureReportsNoStatus) {
    request({"a.mp3", "b.mp3"});
    http.queueTransportFailure();
    download.start();
    settle();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(errors[0].status);
    EXPECT_EQ(fetched().size(), 1u);
    EXPECT_EQ(download.queued(), 0u);
}

TEST_F(DownloadTest, StopDuringATransferLetsItFinishAndFetchesNoMore) {
    request({"a.mp3", "b.mp3", "c.mp3"});
    download.start();
    http.queueReply(200, "1");
    loop.advance(0);
    loop.advance(0);
    ASSERT_EQ(successes, 1);
    ASSERT_TRUE(download.isTransferring());
    download.stop();
    http.queueReply(200, "2");
    settle();
    EXPECT_EQ(successes, 2);
    EXPECT_TRUE(exists("b.mp3"));
    EXPECT_EQ(fetched().size(), 2u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DownloadTest, RequestingAgainQueuesNothingTwice) {
    // A refused download followed by a new attempt: the waiting entries are not queued again.
    request({"a.mp3", "b.mp3"});
    request({"a.mp3", "b.mp3"});
    EXPECT_EQ(download.queued(), 2u);
    EXPECT_FALSE(download.request(base, "../escape.mp3", DirectoryKind::Documents));
    EXPECT_EQ(download.queued(), 2u);
    download.stop();
    EXPECT_EQ(download.queued(), 0u);

    download.start();  // an empty queue does nothing and reports nothing
    settle();
    EXPECT_TRUE(fetched().empty());
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DownloadTest, AFailedMoveIsAnErrorAndKeepsWhatWasThere) {
    request({"a.mp3", "b.mp3"});
    const auto old = dir.path() / "docs" / "a.mp3";
    std::filesystem::create_directories(old);  // the move cannot replace it, and it must survive
    http.queueReply(200, "bytes");
    download.start();
    settle();
    EXPECT_EQ(successes, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(errors[0].status);
    EXPECT_FALSE(exists("a.mp3.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(old));
    EXPECT_EQ(fetched().size(), 1u);
    EXPECT_EQ(download.queued(), 0u);
}

TEST_F(DownloadTest, MissingMusicFilesAreThoseNotInTheDocuments) {
    EXPECT_EQ(ui::control::missingMusicFiles(files).size(), 24u);
    ASSERT_TRUE(files.write(DirectoryKind::Documents, "t_arab01.mp3", "x"));
    const auto missing = ui::control::missingMusicFiles(files);
    EXPECT_EQ(missing.size(), 23u);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "t_arab01.mp3"), 0);
}

}  // namespace
