/*
 * Checks read-only SQLite queries against a small database that a helper writes through the raw
 * sqlite3 API, since the class under test refuses writes. The fixture gives a test its own file
 * and connection, and rows come back as JSON objects keyed by column name. Failures are not
 * thrown: a query returns no rows and logs an error, so those tests pair an empty result with a
 * captured log line.
 */
#include "platform/db/Database.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "platform/log/LogCapture.hpp"
#include "platform/store/TempDir.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Builds a small static database: three texts, one with NULL columns, and a scalar table.
fs::path makeFixture(const fs::path& dir) {
    fs::path file = dir / "static.db";
    sqlite3* db = nullptr;
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void and
    // this one returns the path.
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const char* sql = R"(
        CREATE TABLE t_SDText (type TEXT, id TEXT, name TEXT, desc1 TEXT, desc2 TEXT, weight REAL, lv INTEGER);
        INSERT INTO t_SDText VALUES ('UI', 'BUTTON_CONFIRM', '확인', 'Confirm {0}', NULL, 1.5, 3);
        INSERT INTO t_SDText VALUES ('ERROR', '-1007', 'Error', NULL, NULL, NULL, -1007);
        INSERT INTO t_SDText VALUES ('UI', 'it''s', 'quoted', 'd', 'e', 0.25, 0);
        CREATE TABLE t_SDScalar (name TEXT, val INTEGER);
        INSERT INTO t_SDScalar VALUES ('TOWN_LV_MAX', 40);
    )";
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    return file;
}

class DatabaseTest : public ::testing::Test {
  protected:
    // temp_, file_ and db_ must stay declared in this order: file_ is built from temp_ and db_
    // from file_, and db_ is destroyed first, while the directory object still exists.
    DatabaseTest() : file_(makeFixture(temp_.path())), db_(Database::open(file_)) {}

    testing::TempDir temp_;
    fs::path file_;
    Database db_;
};

TEST_F(DatabaseTest, SelectGivesRowsInOrderWithTypedValuesAndNullsAbsent) {
    ASSERT_TRUE(db_.isOpen()) << db_.openError();
    const Rows rows = db_.query("SELECT * FROM t_SDText");

    ASSERT_EQ(rows.size(), 3u);
    // desc2 is NULL in this row, so its key is missing rather than null; an object holding a null
    // desc2 would not compare equal.
    EXPECT_EQ(rows[0], json({{"type", "UI"},
                             {"id", "BUTTON_CONFIRM"},
                             {"name", "확인"},
                             {"desc1", "Confirm {0}"},
                             {"weight", 1.5},
                             {"lv", 3}}));
    // The JSON library compares 3 and 3.0 as equal, so the number types need checks of their own.
    EXPECT_TRUE(rows[0]["lv"].is_number_integer());
    EXPECT_TRUE(rows[0]["weight"].is_number_float());
    EXPECT_EQ(rows[1], json({{"type", "ERROR"}, {"id", "-1007"}, {"name", "Error"}, {"lv", -1007}}));
    EXPECT_EQ(rows[2]["id"], "it's");
}

TEST_F(DatabaseTest, BindsIntegersRealsAndTextsInOrder) {
    const Rows rows =
        db_.query("SELECT name, lv FROM t_SDText WHERE type = ? AND lv >= ? AND weight < ? ORDER BY lv",
                  {std::string("UI"), std::int64_t{0}, 2.0});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], json({{"name", "quoted"}, {"lv", 0}}));
    EXPECT_EQ(rows[1], json({{"name", "확인"}, {"lv", 3}}));
}

// val has integer affinity, so SQLite turns the bound text "40" into a number before comparing.
TEST_F(DatabaseTest, AliasNamesTheColumnAndNumericTextMatchesNumbers) {
    // A number given as text still finds the integer column, as the text lookups rely on.
    const Rows rows = db_.query("SELECT val AS value FROM t_SDScalar WHERE val = ?", {std::string("40")});
    EXPECT_EQ(rows, Rows{json({{"value", 40}})});
}

TEST_F(DatabaseTest, QuotesInValuesCannotChangeTheQuery) {
    // The last value is the escaped spelling of a stored id. Bound as data it keeps both quotes
    // and matches nothing, while it's itself finds its row below.
    for (const std::string hostile : {"' OR '1'='1", "x'; DROP TABLE t_SDText; --", "it''s"}) {
        SCOPED_TRACE(hostile);
        EXPECT_TRUE(db_.query("SELECT * FROM t_SDText WHERE id = ?", {hostile}).empty());
    }
    EXPECT_EQ(db_.query("SELECT name FROM t_SDText WHERE id = ?", {std::string("it's")}),
              Rows{json({{"name", "quoted"}})});
    EXPECT_EQ(db_.query("SELECT count(*) AS n FROM t_SDText"), Rows{json({{"n", 3}})});
}

TEST_F(DatabaseTest, CachedStatementIsReboundOnEveryRun) {
    // One shared SQL text lets the runs meet the same cached statement. The run without parameters
    // must not fall back on the previous binding, which would return the BUTTON_CONFIRM row.
    const std::string sql = "SELECT name FROM t_SDText WHERE id = ?";
    EXPECT_EQ(db_.query(sql, {std::string("-1007")}), Rows{json({{"name", "Error"}})});
    EXPECT_EQ(db_.query(sql, {std::string("BUTTON_CONFIRM")}), Rows{json({{"name", "확인"}})});
    // A run that fails on binding leaves the statement usable.
    EXPECT_TRUE(db_.query(sql).empty());
    EXPECT_EQ(db_.query(sql, {std::string("-1007")}), Rows{json({{"name", "Error"}})});
}

TEST_F(DatabaseTest, FailuresGiveNoRowsAndALogLine) {
    struct Case {
        std::string sql;
        SqlParams params;
        std::string logged;
    };
    const std::vector<Case> cases{
        {"SELEC * FROM t_SDText", {}, "syntax error"},
        {"SELECT * FROM t_SDMissing", {}, "no such table"},
        {"SELECT * FROM t_SDText WHERE id = ?", {}, "takes 1 parameters, given 0"},
        {"SELECT * FROM t_SDText", {std::int64_t{1}}, "takes 0 parameters, given 1"},
        {"SELECT 1; DELETE FROM t_SDText", {}, "more than one statement"},
        {"", {}, "no statement"},
        {"DELETE FROM t_SDText", {}, "readonly"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        // A capture per case keeps a line logged by an earlier case from satisfying this one.
        LogCapture capture;
        EXPECT_TRUE(db_.query(c.sql, c.params).empty());
        EXPECT_TRUE(capture.contains(c.logged, LogLevel::Error));
    }
    // Two cases tried to delete, so the count shows that neither got through.
    EXPECT_EQ(db_.query("SELECT count(*) AS n FROM t_SDText"), Rows{json({{"n", 3}})});
}

TEST_F(DatabaseTest, TrailingSemicolonIsOneStatement) {
    EXPECT_EQ(db_.query("SELECT val FROM t_SDScalar WHERE name = ? ;\n", {std::string("TOWN_LV_MAX")}),
              Rows{json({{"val", 40}})});
}

TEST_F(DatabaseTest, ClosedDatabaseGivesNoRows) {
    db_.close();
    // Starts after close(), so the line it finds comes from using the closed database, not from
    // closing it.
    LogCapture capture;
    EXPECT_FALSE(db_.isOpen());
    EXPECT_TRUE(db_.query("SELECT * FROM t_SDText").empty());
    EXPECT_TRUE(capture.contains("closed", LogLevel::Error));
}

TEST_F(DatabaseTest, MovedDatabaseKeepsItsConnection) {
    Database moved = std::move(db_);
    EXPECT_EQ(moved.query("SELECT val FROM t_SDScalar"), Rows{json({{"val", 40}})});
}

TEST(DatabaseOpenTest, MissingFileOrNotADatabaseIsAClearError) {
    testing::TempDir temp;
    // The temporary stream closes at the end of this statement, so the text is written out before
    // open() reads the file.
    std::ofstream(temp.path() / "text.db")
        << "this is not an SQLite database, only some text that is long enough";

    for (const auto& [name, error] :
         {std::pair{"absent.db", "no database file"}, std::pair{"text.db", "not a database"},
          std::pair{".", "no database file"}}) {
        SCOPED_TRACE(name);
        LogCapture capture;
        Database db = Database::open(temp.path() / name);
        EXPECT_FALSE(db.isOpen());
        EXPECT_NE(db.openError().find(error), std::string::npos) << db.openError();
        EXPECT_TRUE(capture.contains(error, LogLevel::Error));
        EXPECT_TRUE(db.query("SELECT 1").empty());
    }
    // Opening read-only never creates the file.
    EXPECT_FALSE(fs::exists(temp.path() / "absent.db"));
}

}  // namespace
}  // namespace platform
