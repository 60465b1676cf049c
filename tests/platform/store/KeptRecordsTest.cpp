// What the desktop stores keep across runs, and what interrupted writes leave behind.
#include "platform/store/KeptRecords.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/store/AtomicFile.hpp"
#include "platform/store/TempDir.hpp"

namespace platform {
namespace {

using nlohmann::json;

// The directory is declared first because the file path is built from it.
struct KeptRecordsTest : ::testing::Test {
    testing::TempDir dir;
    std::filesystem::path file = dir.path() / "kept.json";
};

// The inner scope destroys the first keeper, so the second can only know the records from the
// file.
TEST_F(KeptRecordsTest, RecordsOutliveTheirKeeperInAnOwnerOnlyFileUntilRemoved) {
    {
        KeptRecords kept(file);
        kept.add({{"id", 1}});
        kept.add({{"id", 2}});
        EXPECT_TRUE(kept.onDisk());
    }
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    KeptRecords next(file);
    ASSERT_EQ(next.records().size(), 2u);
    // The result tells whether a record matched: id 1 is there, id 7 is not. A third keeper then
    // reads the file, which shows that the removal was written and not just applied in memory.
    EXPECT_TRUE(next.removeIf([](const json& record) { return record["id"] == 1; }));
    EXPECT_FALSE(next.removeIf([](const json& record) { return record["id"] == 7; }));
    EXPECT_EQ(KeptRecords(file).records(), std::vector<json>{json({{"id", 2}})});
}

TEST_F(KeptRecordsTest, AFileThatCannotBeWrittenHoldsTheRecordsInMemoryAndIsWrittenOnceItCan) {
    // A directory at the file's path makes the write fail without needing a full disk.
    std::filesystem::create_directories(file);  // the write fails, as on a full disk
    KeptRecords kept(file);
    kept.add({{"id", 1}});
    EXPECT_FALSE(kept.onDisk());
    EXPECT_EQ(kept.records().size(), 1u);
    std::filesystem::remove(file);
    // Adding the second record writes the whole list, so the record held back by the failed write
    // reaches the disk with it.
    kept.add({{"id", 2}});
    EXPECT_TRUE(kept.onDisk());
    EXPECT_EQ(KeptRecords(file).records().size(), 2u) << "the one held in memory is written too";
}

// The broken text must survive under the ".unreadable" name even after a new record is added, so
// damaged data can still be recovered by hand.
TEST_F(KeptRecordsTest, AFileThatDoesNotParseIsSetAsideNotWrittenOver) {
    std::ofstream(file) << "{half";
    KeptRecords kept(file);
    EXPECT_TRUE(kept.records().empty());
    kept.add({{"id", 1}});
    std::ifstream aside(file.string() + ".unreadable");
    std::string text((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{half");
}

TEST_F(KeptRecordsTest, TheTemporaryFilesOfInterruptedWritesAreSweptAndNothingElse) {
    std::filesystem::create_directories(dir.path() / "data");
    // A name with ".writing-" goes even without its target beside it: there is no "auth.json"
    // here. The older form, which ends in a dot and six characters, goes only if its target
    // exists, as "options.json" does.
    const std::vector<std::string> leftovers = {
        ".auth.json.writing-a1B2c3", "data/.box.writing-Zz9yX8",
        ".options.json.Q1w2E3"};  // an earlier build's, beside its file
    // ".notes.backup" also ends in a dot and six characters, but stays because there is no "notes"
    // beside it.
    const std::vector<std::string> kept = {"options.json", ".hidden", ".notes.backup", "data/box",
                                           ".gone.json.Q1w2E3"};  // no file of that name beside it
    for (const auto& name : leftovers) std::ofstream(dir.path() / name) << "half";
    // These must exist before the sweep, since "options.json" decides the fate of one leftover.
    for (const auto& name : kept) std::ofstream(dir.path() / name) << "whole";
    EXPECT_EQ(sweepInterruptedWrites(dir.path()), 3);
    for (const auto& name : leftovers) EXPECT_FALSE(std::filesystem::exists(dir.path() / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;

    std::string error;
    ASSERT_TRUE(writeFileAtomically(dir.path() / "options.json", "new", error));
    EXPECT_EQ(sweepInterruptedWrites(dir.path()), 0) << "a finished write leaves nothing";
}

}  // namespace
}  // namespace platform
