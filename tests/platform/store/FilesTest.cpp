/*
 * Checks reading, writing and removing files by a directory kind plus a relative name. The fixture
 * gives the file layer three folders under a temporary directory and creates only the resource
 * one, with a version file in it, so writes must make their own folders. Tests go through the file
 * layer and then often look at the disk directly for modes, leftovers or escaped files.
 */
#include "platform/store/Files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/log/LogCapture.hpp"
#include "platform/store/TempDir.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
  protected:
    FilesTest() : files_({temp_.path() / "res", temp_.path() / "docs", temp_.path() / "tmp"}) {
        fs::create_directories(temp_.path() / "res" / "data");
        std::ofstream(temp_.path() / "res" / "data" / "ver.txt") << "1.0.3";
    }

    // Returns just the permission bits. If stat fails, the test is marked failed and the zeroed
    // struct yields 0.
    static mode_t modeOf(const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(stat(path.c_str(), &status), 0);
        return status.st_mode & 0777;
    }

    // Must be declared before the file layer, whose initializer uses its path.
    testing::TempDir temp_;
    Files files_;
};

TEST_F(FilesTest, RefusesNamesThatLeaveTheDirectory) {
    // Each of these would reach a file outside the documents directory, or the directory itself.
    for (const char* name : {"", "/etc/passwd", "..", "../outside.txt", "a/../../outside.txt", "a/..", ".",
                             "./", "sub/../..", "//x"}) {
        SCOPED_TRACE(name);
        // A fresh capture for each name, so a message logged for an earlier name cannot satisfy
        // the check.
        LogCapture capture;
        EXPECT_FALSE(files_.pathOf(DirectoryKind::Documents, name));
        EXPECT_FALSE(files_.write(DirectoryKind::Documents, name, "x"));
        EXPECT_FALSE(files_.read(DirectoryKind::Documents, name));
        EXPECT_FALSE(files_.remove(DirectoryKind::Documents, name));
        EXPECT_TRUE(capture.contains("refused", LogLevel::Error));
    }
    EXPECT_FALSE(fs::exists(temp_.path() / "outside.txt"));
    // The explicit length keeps the zero byte; a plain literal would end at "a" and be a valid
    // name.
    EXPECT_FALSE(files_.pathOf(DirectoryKind::Documents, std::string("a\0b", 3)));
}

TEST_F(FilesTest, AcceptsNamesInSubfoldersAndDotsInsideNames) {
    // Two dots are refused only as a whole path component, so "town..mp3" passes. The leading "./"
    // in the next name is dropped from the result.
    EXPECT_EQ(files_.pathOf(DirectoryKind::Documents, "bgm/town..mp3"),
              temp_.path() / "docs" / "bgm" / "town..mp3");
    EXPECT_EQ(files_.pathOf(DirectoryKind::Resource, "./data/ver.txt"),
              temp_.path() / "res" / "data" / "ver.txt");
}

TEST_F(FilesTest, WritesWholeFilesOwnerOnlyWithoutLeftovers) {
    // The first text is the longer one, so overwriting in place without truncating would leave its
    // tail behind the second.
    ASSERT_TRUE(files_.write(DirectoryKind::Documents, "sub/auth.txt", "first version, longer"));
    ASSERT_TRUE(files_.write(DirectoryKind::Documents, "sub/auth.txt", "second"));

    EXPECT_EQ(files_.read(DirectoryKind::Documents, "sub/auth.txt"), "second");
    EXPECT_EQ(modeOf(temp_.path() / "docs" / "sub" / "auth.txt"), 0600u);
    // Only the file itself is left: the temporary file was renamed over it.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp_.path() / "docs" / "sub"), fs::directory_iterator()),
              1);
}

TEST_F(FilesTest, ReplacingAFileMakesItOwnerOnly) {
    const fs::path path = temp_.path() / "tmp" / "shared.txt";
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "old";
    // The replaced file's wider mode must not carry over to the new one.
    chmod(path.c_str(), 0644);

    ASSERT_TRUE(files_.write(DirectoryKind::Temporary, "shared.txt", "new"));
    EXPECT_EQ(modeOf(path), 0600u);
}

TEST_F(FilesTest, ReadsEmptyAndBinaryFiles) {
    // The length of 4 is needed because the text starts with a zero byte.
    const std::string binary("\0\xff\n\r", 4);
    ASSERT_TRUE(files_.write(DirectoryKind::Documents, "empty", ""));
    ASSERT_TRUE(files_.write(DirectoryKind::Documents, "binary", binary));
    // An empty file reads as a present, empty string, unlike a missing file, which gives no value.
    EXPECT_EQ(files_.read(DirectoryKind::Documents, "empty"), "");
    EXPECT_EQ(files_.read(DirectoryKind::Documents, "binary"), binary);
}

TEST_F(FilesTest, MissingFilesAndFoldersAreNotReadable) {
    EXPECT_FALSE(files_.exists(DirectoryKind::Documents, "none.txt"));
    EXPECT_FALSE(files_.read(DirectoryKind::Documents, "none.txt"));
    // The folder exists, yet reading it as a file gives no value.
    EXPECT_FALSE(files_.read(DirectoryKind::Resource, "data"));
}

TEST_F(FilesTest, ResourceDirectoryIsReadOnly) {
    EXPECT_EQ(files_.read(DirectoryKind::Resource, "data/ver.txt"), "1.0.3");
    EXPECT_FALSE(files_.write(DirectoryKind::Resource, "data/ver.txt", "9.9.9"));
    EXPECT_FALSE(files_.remove(DirectoryKind::Resource, "data/ver.txt"));
    // Reading again shows that the refused write and removal left the content alone.
    EXPECT_EQ(files_.read(DirectoryKind::Resource, "data/ver.txt"), "1.0.3");
}

TEST_F(FilesTest, RemoveDeletesAndToleratesMissingFiles) {
    ASSERT_TRUE(files_.write(DirectoryKind::Temporary, "a.bin", "x"));
    EXPECT_TRUE(files_.exists(DirectoryKind::Temporary, "a.bin"));
    EXPECT_TRUE(files_.remove(DirectoryKind::Temporary, "a.bin"));
    EXPECT_FALSE(files_.exists(DirectoryKind::Temporary, "a.bin"));
    // Removing a file that is already gone counts as success, whereas a refused name returns
    // false.
    EXPECT_TRUE(files_.remove(DirectoryKind::Temporary, "a.bin"));
}

}  // namespace
}  // namespace platform
