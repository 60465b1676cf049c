/*
 * Checks the stored login record against real files in a temporary documents folder. Tests write
 * the file as raw text, load a record from it, change it through setters and read the file back,
 * so memory and disk are compared separately. Setters change only memory until a save, while
 * clearing the login writes the file itself. Several tests also watch the log, because the record
 * holds tokens that must not appear there.
 */
#include "libs/utils/MyAuth.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "config.hpp"
#include "platform/log/LogCapture.hpp"
#include "support/TempDir.hpp"
#include "support/TestClient.hpp"

namespace {

namespace fs = std::filesystem;
using libs::utils::MyAuth;
using nlohmann::json;

class MyAuthTest : public ::testing::Test {
  protected:
    // The folder must exist first: an output stream creates no directories and would fail without
    // a word.
    MyAuthTest() { fs::create_directories(directories.documentsDir); }

    fs::path file() const { return directories.documentsDir / std::string(MyAuth::kFileName); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // caller loads it.
    void writeFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    std::string readFile() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Each call reads the file anew, so `load().data()` shows what is stored and not what another
    // record holds in memory.
    MyAuth load() const {
        return MyAuth(platform::Files(directories),
                      config::buildApplication(testsupport::developmentSettings(), "Desktop").auth);
    }

    testsupport::TempDir dir;
    platform::Directories directories{dir.path() / "res", dir.path() / "documents", dir.path() / "tmp"};
};

// Nested braces of pairs starting with a string become JSON objects, so the user list here is a
// map from "1" and "3" to names. `futureKey` stands for a key the class has no accessor for.
const json kStored = {{"GUID", "guid-1"},
                      {"AUTHTOKEN", "token-secret-1"},
                      {"USERID", "player1"},
                      {"TALPOID", "1000000000001"},
                      {"TALPOACCESSTOKEN", "talpo-secret-1"},
                      {"USERLIST", {{"1", "Knight"}, {"3", "Rider"}}},
                      {"SELECTSERVERID", 3},
                      {"APPID", "AB12CD34-1111-2222-3333-444455556666"},
                      {"serverNotificationVer", 7},
                      {"futureKey", {{"nested", true}}}};

TEST_F(MyAuthTest, ARecordSurvivesARoundTripWithItsUnknownKeysInAnOwnerOnlyFile) {
    writeFile(kStored.dump());
    MyAuth auth = load();
    EXPECT_EQ(auth.GUID(), "guid-1");
    EXPECT_EQ(auth.AUTHTOKEN(), "token-secret-1");
    EXPECT_EQ(auth.USERID(), "player1");
    EXPECT_EQ(auth.TALPOID(), "1000000000001");
    EXPECT_EQ(auth.TALPOACCESSTOKEN(), "talpo-secret-1");
    EXPECT_EQ(auth.USERLIST(), kStored["USERLIST"]);
    EXPECT_EQ(auth.SELECTSERVERID(), 3);
    EXPECT_EQ(auth.APPID(), "AB12CD34-1111-2222-3333-444455556666");
    EXPECT_EQ(auth.serverNotificationVer(), 7);

    auth.setSELECTSERVERID(4);
    ASSERT_TRUE(auth.save());
    // Only the changed key may differ; the unknown one must come back with its nested value
    // intact.
    json expected = kStored;
    expected["SELECTSERVERID"] = 4;
    EXPECT_EQ(json::parse(readFile()), expected);
    EXPECT_EQ(load().data(), expected);
    // Masking with `perms::all` leaves the nine read, write and execute bits, so exactly owner
    // read and write must remain.
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(MyAuthTest, SavingOverAFileOthersCouldReadLeavesItOwnerOnly) {
    writeFile(kStored.dump());
    // Starts from mode 0644, so a save that kept the existing file's permissions would fail the
    // check below.
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    ASSERT_TRUE(load().save());
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(MyAuthTest, ClearingTheStoredLoginKeepsTheInstallServerAndNoticeKeys) {
    writeFile(kStored.dump());
    MyAuth auth = load();
    // No save follows, so the file read below shows that clearing also writes.
    ASSERT_TRUE(auth.clearStoredLogin());
    // Six of the ten keys go: the account id, its token and user id, the messenger id and token,
    // and the user list.
    const json expected = {{"SELECTSERVERID", 3},
                           {"APPID", "AB12CD34-1111-2222-3333-444455556666"},
                           {"serverNotificationVer", 7},
                           {"futureKey", {{"nested", true}}}};
    EXPECT_EQ(json::parse(readFile()), expected);
    EXPECT_EQ(auth.data(), expected);
}

TEST_F(MyAuthTest, AFileThatIsNotAJsonObjectGivesAnEmptyRecordAndStaysUntilTheNextSave) {
    // Nested deeper than any record is: walking it would run out of stack.
    const std::string deep = "{\"AUTHTOKEN\": \"token-secret-1\", \"x\": " + std::string(200'000, '[') +
                             std::string(200'000, ']') + "}";
    // The five texts are plain words, an array, a string, an object without its closing brace and
    // the deep nesting. Each contains the token, so the log check below means something for every
    // one.
    for (const std::string& bad :
         {std::string("not json at all AUTHTOKEN=token-secret-1"), std::string("[\"token-secret-1\"]"),
          std::string("\"token-secret-1\""), std::string("{\"AUTHTOKEN\": \"token-secret-1\""), deep}) {
        // Shortened because the deep text is over 400,000 characters long.
        SCOPED_TRACE(bad.substr(0, 40));
        writeFile(bad);
        // The capture must begin before loading, since the warning is logged while the record is
        // built.
        platform::LogCapture logs;
        MyAuth auth = load();
        EXPECT_TRUE(auth.data().empty()) << auth.data().dump();
        EXPECT_FALSE(auth.AUTHTOKEN());
        EXPECT_FALSE(auth.USERLIST());
        EXPECT_FALSE(auth.SELECTSERVERID());
        EXPECT_TRUE(logs.contains("not a JSON object", platform::LogLevel::Warn));
        EXPECT_FALSE(logs.contains("token-secret-1"));
        EXPECT_EQ(readFile(), bad) << "loading does not write";
        // The unreadable text is also kept in a second file, because the save below overwrites the
        // first. Each round must replace the copy of the round before.
        EXPECT_EQ(
            platform::Files(directories).read(platform::DirectoryKind::Documents, "vkt_auth.txt.damaged"),
            bad);

        auth.setAPPID("AB12CD34-1111-2222-3333-444455556666");
        ASSERT_TRUE(auth.save());
        // Nothing of the damaged text may reach the new file, only the key set since.
        EXPECT_EQ(json::parse(readFile()), (json{{"APPID", "AB12CD34-1111-2222-3333-444455556666"}}));
    }
}

TEST_F(MyAuthTest, AMissingOrEmptyFileGivesAnEmptyRecordWithoutWritingOne) {
    EXPECT_TRUE(load().data().empty());
    EXPECT_FALSE(fs::exists(file()));
    // A file of length zero counts the same as no file.
    writeFile("");
    EXPECT_TRUE(load().data().empty());
}

TEST_F(MyAuthTest, MistypedValuesReadAsAbsentAndAbsentSettersRemoveKeys) {
    // A flat pair of strings becomes an array here, not a map, so the user list has the wrong
    // type. The server id is the text "3" and is not converted to a number.
    writeFile(
        json{{"GUID", 42}, {"USERLIST", {"1", "Knight"}}, {"SELECTSERVERID", "3"}, {"AUTHTOKEN", nullptr}}
            .dump());
    MyAuth auth = load();
    EXPECT_FALSE(auth.GUID());
    EXPECT_FALSE(auth.USERLIST());
    EXPECT_FALSE(auth.SELECTSERVERID());
    EXPECT_FALSE(auth.AUTHTOKEN());

    // Setting replaces the old value whatever its type: the number 42 gives way to "guid-2".
    auth.setAUTH("guid-2", "token-2");
    EXPECT_EQ(auth.GUID(), "guid-2");
    EXPECT_EQ(auth.AUTHTOKEN(), "token-2");
    auth.setAUTH(std::nullopt, std::nullopt);
    // An array is not a user map, so this setter removes the key just as an absent value would.
    auth.setUSERLIST(json::array({"not", "a", "map"}));
    EXPECT_FALSE(auth.data().contains("GUID"));
    EXPECT_FALSE(auth.data().contains("AUTHTOKEN"));
    EXPECT_FALSE(auth.data().contains("USERLIST"));
}

TEST_F(MyAuthTest, SavingLogsNoValueOfTheRecord) {
    MyAuth auth = load();
    auth.setAUTH("guid-3", "token-secret-3");
    auth.setTALPOACCESSTOKEN("talpo-secret-3");
    // One capture spans a successful and a failed save, so the messages of both are searched for
    // values.
    platform::LogCapture logs;
    ASSERT_TRUE(auth.save());
    // The file from the first save has to go, or no folder could be made under its name.
    fs::remove(file());
    fs::create_directory(file());  // a folder in the file's place: the write fails
    EXPECT_FALSE(auth.save());
    EXPECT_TRUE(logs.contains("not saved", platform::LogLevel::Error));
    for (const auto& line : logs.lines()) {
        // Both tokens contain "secret", so one search covers them; the account id does not and
        // needs its own.
        EXPECT_EQ(line.line.find("secret"), std::string::npos) << line.line;
        EXPECT_EQ(line.line.find("guid-3"), std::string::npos) << line.line;
    }
}

}  // namespace
