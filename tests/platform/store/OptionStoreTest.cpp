/*
 * Checks named boxes of JSON options, each stored in its own file under the documents directory. A
 * test loads a box from the store, changes it in memory and saves it; nothing reaches the disk
 * before the save. Building a new store over the same folders stands in for a restart. Helpers
 * read and write the box files directly, to plant damaged content and to see what the store left
 * there.
 */
#include "platform/store/OptionStore.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/log/LogCapture.hpp"
#include "platform/store/TempDir.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class OptionStoreTest : public ::testing::Test {
  protected:
    // Each call builds a new file layer over the same folders, so stores made from separate calls
    // share only what is on disk.
    Files files() const { return Files({temp_.path() / "res", temp_.path() / "docs", temp_.path() / "tmp"}); }
    fs::path boxFile(const std::string& name) const {
        return temp_.path() / "docs" / "options" / (name + ".json");
    }

    // A missing file also gives an empty string, since the stream then yields no characters.
    static std::string contentOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Goes around the store so that a test can plant text no box would save, and creates the
    // folder because no save may have done so yet.
    void writeRaw(const std::string& name, const std::string& text) const {
        fs::create_directories(boxFile(name).parent_path());
        std::ofstream(boxFile(name), std::ios::binary) << text;
    }

    testing::TempDir temp_;
};

TEST_F(OptionStoreTest, SavedBoxSurvivesARestart) {
    {
        OptionStore store(files());
        OptionBox box = store.load("1234");
        EXPECT_TRUE(box.values().empty());
        box.set("BGM", true);
        box.set("LANG", 2);
        box.set("NICK", "플레이어");
        box.set("HELP", json::array({true, true, false}));
        box.set("FRIENDBONUS", {{"88", {{"tradeTime", 20240131}}}});
        ASSERT_TRUE(box.save());
    }

    const OptionBox reloaded = OptionStore(files()).load("1234");
    EXPECT_EQ(reloaded.values(), json({{"BGM", true},
                                       {"LANG", 2},
                                       {"NICK", "플레이어"},
                                       {"HELP", {true, true, false}},
                                       {"FRIENDBONUS", {{"88", {{"tradeTime", 20240131}}}}}}));
    EXPECT_FALSE(reloaded.loadedFromDamagedFile());
}

TEST_F(OptionStoreTest, ChangesInPlaceAreKeptOnlyAfterSave) {
    OptionStore store(files());
    OptionBox box = store.load("checkData");
    box.set("HELP", json::array({true, true}));
    ASSERT_TRUE(box.save());

    (*box.find("HELP"))[1] = false;
    // The change went through the pointer into the box's own values, so loading again still shows
    // the saved state until the next save.
    EXPECT_EQ(store.load("checkData").values()["HELP"], json({true, true}));
    ASSERT_TRUE(box.save());
    EXPECT_EQ(store.load("checkData").values()["HELP"], json({true, false}));

    box.erase("HELP");
    EXPECT_FALSE(box.contains("HELP"));
    EXPECT_EQ(box.find("HELP"), nullptr);
}

TEST_F(OptionStoreTest, BoxesAreSeparateAndOwnerOnly) {
    OptionStore store(files());
    OptionBox first = store.load("1");
    OptionBox agreement = store.load("checkData");
    first.set("SOUND", false);
    agreement.set("playAgree", true);
    ASSERT_TRUE(first.save());
    ASSERT_TRUE(agreement.save());

    EXPECT_EQ(store.load("1").values(), json({{"SOUND", false}}));
    EXPECT_EQ(store.load("checkData").values(), json({{"playAgree", true}}));
    struct stat status {};
    ASSERT_EQ(stat(boxFile("1").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(OptionStoreTest, ClearAllRemovesEveryBox) {
    OptionStore store(files());
    for (const char* name : {"1", "2", "checkData"}) {
        OptionBox box = store.load(name);
        box.set("k", 1);
        ASSERT_TRUE(box.save());
    }
    // A box that does not parse must be cleared too, so clearing cannot depend on loading each
    // one.
    writeRaw("broken", "{");
    ASSERT_TRUE(files().write(DirectoryKind::Documents, "vkt_auth.txt", "{}"));

    ASSERT_TRUE(store.clearAll());

    for (const char* name : {"1", "2", "checkData", "broken"}) {
        EXPECT_TRUE(OptionStore(files()).load(name).values().empty()) << name;
        EXPECT_FALSE(fs::exists(boxFile(name))) << name;
    }
    // Only the boxes go; other documents stay.
    EXPECT_TRUE(files().exists(DirectoryKind::Documents, "vkt_auth.txt"));
    // Clearing when no boxes are left still succeeds.
    EXPECT_TRUE(store.clearAll());
}

TEST_F(OptionStoreTest, DamagedFileLoadsEmptyAndIsKeptUntilExplicitSave) {
    // Truncated, not JSON at all, JSON that is not an object, an object nested deeper than any box is.
    std::string deep;
    // Builds 200,000 nested objects, about 1.2 million characters. Code that recursed once per
    // level could run out of stack here instead of reporting damage.
    for (int i = 0; i < 200'000; ++i) deep += R"({"a":)";
    deep += "1" + std::string(200'000, '}');
    // The empty string stands for a file that exists with no bytes, which counts as damaged rather
    // than as a new box.
    for (const std::string& damaged : {std::string(R"({"BGM": true, "LANG)"), std::string("\x01\x02garbage"),
                                       std::string(R"([1, 2])"), std::string(), deep}) {
        // Cut to 40 characters so that the deeply nested case does not flood a failure message.
        SCOPED_TRACE(damaged.substr(0, 40));
        writeRaw("1234", damaged);
        LogCapture capture;

        OptionBox box = OptionStore(files()).load("1234");

        EXPECT_TRUE(box.values().empty());
        EXPECT_TRUE(box.loadedFromDamagedFile());
        EXPECT_TRUE(capture.contains("damaged", LogLevel::Error));
        box.set("BGM", false);
        // Loading, changing and loading again never writes over the file.
        (void)OptionStore(files()).load("1234");
        EXPECT_EQ(contentOf(boxFile("1234")), damaged);

        // An explicit save moves the damaged text to a ".damaged" file and clears the flag. Every
        // round uses the same box name, so the copy from the round before must be replaced for the
        // comparison below to hold.
        ASSERT_TRUE(box.save());
        EXPECT_EQ(OptionStore(files()).load("1234").values(), json({{"BGM", false}}));
        EXPECT_EQ(contentOf(boxFile("1234").string() + ".damaged"), damaged);
        EXPECT_FALSE(box.loadedFromDamagedFile());
    }
}

TEST_F(OptionStoreTest, NamesThatLeaveTheStoreCannotBeSaved) {
    OptionStore store(files());
    for (const std::string& name :
         std::vector<std::string>{"", ".", "..", "../../escape", "a/b", std::string("a\0b", 3)}) {
        SCOPED_TRACE(name);
        LogCapture capture;
        OptionBox box = store.load(name);
        // Loading under a bad name still gives a box that can be changed; the refusal comes at the
        // save.
        box.set("k", 1);
        EXPECT_FALSE(box.save());
        EXPECT_TRUE(capture.contains("invalid", LogLevel::Error));
    }
    // From the options folder, "../../escape" would land beside the documents folder; the next
    // check covers one level less.
    EXPECT_FALSE(fs::exists(temp_.path() / "escape.json"));
    EXPECT_FALSE(fs::exists(temp_.path() / "docs" / "escape.json"));
}

}  // namespace
}  // namespace platform
