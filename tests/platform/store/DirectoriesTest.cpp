/*
 * Checks where the desktop directories are placed and how the writable ones are created. The
 * layout tests override environment variables through a scoped guard before asking for the
 * directories, since the answer depends on them. The creation tests work on real folders in a
 * temporary directory and inspect the resulting modes.
 */
#include "platform/store/Directories.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/store/TempDir.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the scope of a test and puts the old value back.
class ScopedEnv {
  public:
    // The old value is copied into a string before the change, because setenv may invalidate the
    // pointer getenv returned. The name is kept as a bare pointer, so it must outlive the guard;
    // string literals do.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    // An empty optional means the variable was unset before, which differs from being set to an
    // empty string.
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DirectoriesTest, DesktopLayoutFollowsTheUsersDirectories) {
    const ScopedEnv data("XDG_DATA_HOME", "/home/someone/.data");
    const ScopedEnv tmp("TMPDIR", "/var/tmp");

    const Directories dirs = Directories::desktop("/opt/client");

    EXPECT_EQ(dirs.resourceDir, "/opt/client");
    EXPECT_EQ(dirs.documentsDir, "/home/someone/.data/vkt");
    EXPECT_EQ(dirs.temporaryDir, "/var/tmp/vkt-" + std::to_string(getuid()));
    EXPECT_EQ(dirs.of(DirectoryKind::Documents), dirs.documentsDir);
}

TEST(DirectoriesTest, RelativeOrMissingXdgDataHomeFallsBackToHome) {
    // A relative value is ignored, and the path is built from HOME instead.
    const ScopedEnv data("XDG_DATA_HOME", "relative/dir");
    const ScopedEnv home("HOME", "/home/someone");
    EXPECT_EQ(Directories::desktop().documentsDir, "/home/someone/.local/share/vkt");
}

TEST(DirectoriesTest, DefaultResourceDirectoryHoldsTheSourceTree) {
    EXPECT_EQ(Directories::desktop().resourceDir, fs::path(CLIENT_SOURCE_DIR));
}

TEST(DirectoriesTest, WritableDirectoriesAreMadeOwnerOnly) {
    testing::TempDir temp;
    const Directories dirs{temp.path() / "res", temp.path() / "a" / "docs", temp.path() / "tmp"};
    fs::create_directories(dirs.temporaryDir);
    // One directory already exists with wider permissions and must be tightened to 0700, while the
    // other lacks its parent too and must be created.
    chmod(dirs.temporaryDir.c_str(), 0755);

    ASSERT_TRUE(createWritableDirectories(dirs));

    for (const auto& dir : {dirs.documentsDir, dirs.temporaryDir}) {
        struct stat status {};
        ASSERT_EQ(stat(dir.c_str(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0700u) << dir;
    }
    EXPECT_FALSE(fs::exists(dirs.resourceDir));
}

TEST(DirectoriesTest, SymlinkInPlaceOfTheTemporaryDirectoryIsRefused) {
    testing::TempDir temp;
    fs::create_directories(temp.path() / "elsewhere");
    // The link points at a real directory, so a check that follows links would accept it.
    fs::create_directory_symlink(temp.path() / "elsewhere", temp.path() / "tmp");
    const Directories dirs{temp.path() / "res", temp.path() / "docs", temp.path() / "tmp"};

    EXPECT_FALSE(createWritableDirectories(dirs));
}

}  // namespace
}  // namespace platform
