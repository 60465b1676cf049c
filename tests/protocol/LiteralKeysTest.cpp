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

// The groups of every match of `pattern` in the game code (src/ outside the platform layer), joined by a
// space.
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
        for (std::sregex_iterator it(code.begin(), code.end(), pattern), end; it != end; ++it) {
            std::string groups = (*it)[1].str();
            for (std::size_t group = 2; group < it->size(); ++group) groups += " " + (*it)[group].str();
            found.insert(groups);
        }
    }
    return found;
}

struct LiteralKeysTest : ::testing::Test {
    StaticDatabase db{std::filesystem::path(STATIC_DB_PATH).parent_path()};
};

TEST_F(LiteralKeysTest, EveryUiTextKeyOfTheCodeIsInTheTextTable) {
    const auto keys = literalsInGameCode(std::regex(R"re("(TEXT_[A-Z0-9_]+)")re"));
    ASSERT_GT(keys.size(), 20u);
    for (const std::string& key : keys)
        EXPECT_TRUE(db.selectFirst({.from = "t_SDText", .equal = {{"id", key}}})) << key;
}

// Every text the code looks up by literals (`getName`, `getDesc`, `getDesc2` of a type and a key) is a row
// of that type; a literal key under a type the code computes is a row of some type. (A key the code builds,
// as "VIP_EFFECT_0_" + grade, is not a literal key.)
TEST_F(LiteralKeysTest, EveryLiteralKeyOfATextLookupIsInTheTextTable) {
    const auto lookups = literalsInGameCode(std::regex(
        R"re(\bget(?:Name|Desc|Desc2)\(\s*("[A-Za-z0-9_]+"|[A-Za-z_][A-Za-z0-9_:.]*)\s*,\s*"([A-Za-z0-9_]+)"\s*[,)])re"));
    ASSERT_GT(lookups.size(), 200u);
    std::size_t withoutTextPrefix = 0;
    for (const std::string& lookup : lookups) {
        const std::string type = lookup.substr(0, lookup.find(' '));
        const std::string key = lookup.substr(lookup.find(' ') + 1);
        if (key.rfind("TEXT_", 0) != 0) ++withoutTextPrefix;
        if (type.front() == '"')
            EXPECT_TRUE(db.selectFirst(
                {.from = "t_SDText", .equal = {{"type", type.substr(1, type.size() - 2)}, {"id", key}}}))
                << type << " " << key;
        else
            EXPECT_TRUE(db.selectFirst({.from = "t_SDText", .equal = {{"id", key}}})) << type << " " << key;
    }
    EXPECT_GT(withoutTextPrefix, 50u) << "the keys without the TEXT_ prefix are checked too";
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
