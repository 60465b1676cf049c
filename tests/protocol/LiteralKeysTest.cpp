// Every text key and scalar the client's code names by a literal is in the shipped data set, and the columns
// read by name from a row are in their tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "libs/model/StaticDatabase.hpp"

namespace {

namespace fs = std::filesystem;
using libs::model::StaticDatabase;

// The first group of every match of `pattern` in the game code (src/ outside the platform layer).
std::set<std::string> literalsInGameCode(const std::regex& pattern) {
    std::set<std::string> found;
    const fs::path src = fs::path(CLIENT_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".hpp")) continue;
        if (fs::relative(path, src).begin()->string() == "platform") continue;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = text.str();
        for (std::sregex_iterator it(code.begin(), code.end(), pattern), end; it != end; ++it)
            found.insert((*it)[1].str());
    }
    return found;
}

struct LiteralKeysTest : ::testing::Test {
    StaticDatabase db{fs::path(CLIENT_SOURCE_DIR) / "data"};
};

TEST_F(LiteralKeysTest, EveryUiTextKeyOfTheCodeIsInTheTextTable) {
    const auto keys = literalsInGameCode(std::regex(R"re("(TEXT_[A-Z0-9_]+)")re"));
    ASSERT_GT(keys.size(), 20u);
    for (const std::string& key : keys)
        EXPECT_TRUE(db.selectFirst({.from = "t_SDText", .equal = {{"id", key}}})) << key;
}

TEST_F(LiteralKeysTest, EveryScalarTheCodeNamesIsInTheScalarTable) {
    const auto names =
        literalsInGameCode(std::regex(R"re((?:[sS]calar|ScalarNumber)\("([A-Za-z0-9_]+)"\s*[,)])re"));
    ASSERT_GT(names.size(), 5u);
    for (const std::string& name : names)
        EXPECT_TRUE(db.selectFirst({.from = "t_SDScalar", .equal = {{"name", name}}})) << name;
}

TEST_F(LiteralKeysTest, ColumnsReadByNameAreInTheirTables) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> columns = {
        {"t_SDPatrol", {"csid", "rwtype1", "rwvalue1", "V2"}},
    };
    for (const auto& [table, names] : columns) {
        const auto row = db.selectFirst({.from = table});
        ASSERT_TRUE(row) << table;
        for (const std::string& name : names) EXPECT_TRUE(row->contains(name)) << table << "." << name;
    }
}

}  // namespace
