/*
 * Tests downloads to files against a loopback server: what is stored on success, and what remains
 * after a 404, a timeout, a refused connection, a cancellation or a write failure. Responses
 * arrive while the loop runs. The tests compare folder listings as well as contents, because a
 * running download keeps a temporary file next to its target, which must be gone once it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/net/CurlTransportFixture.hpp"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;
using Server = LoopbackHttpServer;

class CurlDownloadTest : public CurlTransportFixture {
  protected:
    // Returns a set because directory iteration has no fixed order.
    std::set<std::string> filesIn(const fs::path& dir) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(CurlDownloadTest, StoresTheFilesThatArriveAndLeavesTheFailedOneUntouched) {
    // The length is given because the data starts with a zero byte, which would end a C string at
    // once: three bytes and " tail" make 8.
    const std::string binary("\x00\x01\xff tail", 8);
    server_.on("/BGM/town.mp3",
               [](const Server::Request&, Server::Reply& reply) { reply.body = "town tune"; });
    server_.on("/BGM/field.mp3", [&](const Server::Request&, Server::Reply& reply) { reply.body = binary; });
    // The server has no handler for this name and answers 404; the old content must survive that.
    ASSERT_TRUE(files_.write(DirectoryKind::Documents, "bgm/missing.mp3", "kept"));
    std::vector<HttpResponse> responses;
    for (const char* name : {"town.mp3", "missing.mp3", "field.mp3"}) {
        http_->send(HttpRequest::downloadTo(server_.url(std::string("/BGM/") + name),
                                            DirectoryKind::Documents, std::string("bgm/") + name, kPatientMs),
                    [&](const HttpResponse& r) { responses.push_back(r); });
    }

    ASSERT_TRUE(loop_.runUntil([&] { return responses.size() == 3; }, kPatientMs));

    int stored = 0;
    // The three downloads run together and may finish in a different order, so the results are
    // counted, not looked up by position.
    for (const auto& response : responses) {
        if (response.succeeded()) {
            ++stored;
            EXPECT_TRUE(response.storedFile);
            // The bytes went to the file, so the body stays empty.
            EXPECT_TRUE(response.body.empty());
        } else {
            // A 404 is still a reply from the server; the status is what makes it a failure.
            EXPECT_EQ(response.kind, HttpResultKind::Reply);
            EXPECT_EQ(response.status, 404);
            EXPECT_FALSE(response.storedFile);
        }
    }
    EXPECT_EQ(stored, 2);
    EXPECT_EQ(files_.read(DirectoryKind::Documents, "bgm/town.mp3"), "town tune");
    EXPECT_EQ(files_.read(DirectoryKind::Documents, "bgm/field.mp3"), binary);
    EXPECT_EQ(files_.read(DirectoryKind::Documents, "bgm/missing.mp3"), "kept");
    EXPECT_EQ(filesIn(temp_.path() / "docs" / "bgm"),
              (std::set<std::string>{"town.mp3", "missing.mp3", "field.mp3"}));
}

TEST_F(CurlDownloadTest, AFailedOrCancelledDownloadLeavesTheTargetAndNoTemporaryFile) {
    SilentPeer peer;
    const auto refused = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/a.png";
    // Three ways to fail: a 404 reply, silence until the 1,000 ms limit, and a connection that is
    // refused.
    const std::vector<std::pair<const char*, std::string>> sources = {
        {"not found", server_.url("/a.png")}, {"never answers", peer.url("/a.png")}, {"refused", refused}};
    for (const auto& [what, url] : sources) {
        SCOPED_TRACE(what);
        // Written afresh for each source, so a target damaged by one case does not affect the
        // next.
        ASSERT_TRUE(files_.write(DirectoryKind::Temporary, "a.png", "old"));

        const auto response =
            sendAndWait(HttpRequest::downloadTo(url, DirectoryKind::Temporary, "a.png", 1'000));

        EXPECT_FALSE(response.succeeded());
        EXPECT_EQ(files_.read(DirectoryKind::Temporary, "a.png"), "old");
        EXPECT_EQ(filesIn(temp_.path() / "tmp"), std::set<std::string>{"a.png"});
    }

    const auto id =
        http_->send(HttpRequest::downloadTo(peer.url("/a.png"), DirectoryKind::Temporary, "a.png", 1'000),
                    [](const HttpResponse&) { ADD_FAILURE() << "cancelled download completed"; });
    loop_.advance(100);
    EXPECT_EQ(filesIn(temp_.path() / "tmp").size(), 2u);  // the temporary file, while it runs
    EXPECT_TRUE(http_->cancel(id));
    // Runs well past the 1,000 ms limit, so a timeout still pending after the cancel would have
    // time to call back and fail the test.
    loop_.advance(2'000);
    EXPECT_EQ(filesIn(temp_.path() / "tmp"), std::set<std::string>{"a.png"});
}

TEST_F(CurlDownloadTest, AFileThatCannotBeWrittenIsAStoreFailure) {
    // The server's answer is a good one, so the failure has to come from storing the file.
    server_.on("/a.png", [](const Server::Request&, Server::Reply& reply) { reply.body = "png"; });
    // A file where the download's folder should be.
    ASSERT_TRUE(files_.write(DirectoryKind::Temporary, "pictures", "not a folder"));

    const auto response = sendAndWait(HttpRequest::downloadTo(server_.url("/a.png"), DirectoryKind::Temporary,
                                                              "pictures/a.png", kPatientMs));

    EXPECT_EQ(response.kind, HttpResultKind::StoreFailure);
    EXPECT_FALSE(response.error.empty());
}

}  // namespace
}  // namespace platform::testing
