/*
 * Checks text, scalar and row lookups against a small SQLite file that is written afresh for each
 * fixture test. SetUp creates static.db in a temporary directory, opens a StaticDatabase on that
 * directory and builds MyText on top of it, so the text tests run through real queries. The select
 * test skips MyText and compares the rows, their order and the generated SQL directly. The last
 * test has no file at all and expects empty results instead of a failure.
 */
#include <gtest/gtest.h>

#include "libs/utils/MyText.hpp"
#include "support/SqliteFixture.hpp"
#include "support/TempDir.hpp"

namespace {

using libs::model::Select;
using libs::model::StaticDatabase;
using nlohmann::json;

// Destruction runs in reverse order, text, then db, then dir, so each member goes before the one
// it was built from.
struct TextLookupTest : ::testing::Test {
    testsupport::TempDir dir;
    std::unique_ptr<StaticDatabase> db;
    std::unique_ptr<libs::utils::MyText> text;

    void SetUp() override {
        testsupport::writeDatabase(dir.path() / "static.db", R"sql(
            CREATE TABLE t_SDText (type TEXT, id TEXT, name TEXT, desc1 TEXT, desc2 TEXT);
            INSERT INTO t_SDText VALUES ('UI', 'FRACTION', '{0}/{1} {0}', 'desc', NULL);
            INSERT INTO t_SDText VALUES ('ERROR', '-1007', 'x', 'Not enough gold', NULL);
            INSERT INTO t_SDText VALUES ('UI', 'QUOTE', 'it''s', NULL, 'second');
            CREATE TABLE t_SDScalar (name TEXT, val NUMERIC);
            INSERT INTO t_SDScalar VALUES ('TOWN_LV_MAX', 60);
            INSERT INTO t_SDScalar VALUES ('GR_REGION', 3);
            CREATE TABLE t_Points (pointid INTEGER, grp INTEGER, label TEXT);
            INSERT INTO t_Points VALUES (3, 1, 'c'), (1, 1, 'a'), (2, 2, 'b');
        )sql");
        db = std::make_unique<StaticDatabase>(dir.path());
        text = std::make_unique<libs::utils::MyText>(libs::model::TextModel(*db, "static"));
    }
};

TEST_F(TextLookupTest, PlaceholdersAndMissingTexts) {
    EXPECT_EQ(text->getName("UI", "FRACTION", {3, 5}), "3/5 3");
    // A null argument leaves its placeholder standing, both times {0} occurs, while {1} is still
    // filled.
    EXPECT_EQ(text->getName("UI", "FRACTION", {nullptr, 5}), "{0}/5 {0}");
    // In doubles 0.07 * 100 is slightly more than 7, yet the text must show 7. No second value is
    // given, so {1} stays.
    EXPECT_EQ(text->getName("UI", "FRACTION", {0.07 * 100}), "7/{1} 7");
    // A missing text is a single space and not an empty string; getText below is the call that
    // tells a missing row apart.
    EXPECT_EQ(text->getName("UI", "NO_SUCH_ID"), " ");
    EXPECT_EQ(text->getDesc2("UI", "FRACTION"), " ");  // the column is NULL
    EXPECT_EQ(text->getDesc2("UI", "QUOTE"), "second");
    EXPECT_EQ(text->getName("UI", "QUOTE"), "it's");
    EXPECT_FALSE(text->getText("UI", "NO_SUCH_ID"));
    EXPECT_EQ(libs::utils::MyText::replace("{1}-{0}", {"a", "b"}), "b-a");
}

TEST_F(TextLookupTest, ErrorTextsByNumberOrTextAndUnknownCodes) {
    // The number is matched with the text id '-1007' of type ERROR, and the message comes from
    // desc1, not from name, which holds 'x'.
    EXPECT_EQ(text->getErrorMsg(-1007), "Not enough gold");
    EXPECT_EQ(text->getErrorMsg("-1007"), text->getErrorMsg(-1007));
    EXPECT_EQ(text->getErrorMsg(-424242), " ");
}

TEST_F(TextLookupTest, ScalarsAreNumbersAndMissingOnesHaveAFallback) {
    EXPECT_EQ(text->getScalar("TOWN_LV_MAX"), json(60));
    EXPECT_TRUE(text->getScalar("NOPE").is_null());
    EXPECT_EQ(text->getScalarNumber("GR_REGION"), 3);
    EXPECT_EQ(text->getScalarNumber("NOPE", 99), 99);
}

TEST_F(TextLookupTest, SelectOrdersFiltersAndBindsEveryValue) {
    // The selects below name no database, so "static" is chosen first.
    db->getDb("static");
    // Joining the labels in row order lets one string check both which rows came and their order.
    auto labels = [](const platform::Rows& rows) {
        std::string out;
        for (const auto& r : rows) out += r["label"].get<std::string>();
        return out;
    };
    EXPECT_EQ(labels(db->select({.from = "t_Points", .asc = {"pointid"}})), "abc");
    EXPECT_EQ(labels(db->select({.from = "t_Points"})), "cab");  // stored order without ORDER BY
    EXPECT_EQ(labels(db->select({.from = "t_Points", .equal = {{"grp", 1}}, .desc = {"pointid"}})), "ca");
    EXPECT_EQ(labels(db->select({.from = "t_Points", .equal = {{"grp", "1"}}})),
              "ca");  // text matches number
    EXPECT_EQ(labels(db->select({.from = "t_Points", .inList = {{"pointid", {1, 2}}}, .asc = {"pointid"}})),
              "ab");
    // The quotes must stay part of one bound value, which equals no label. Pasted into the SQL,
    // the condition would hold for each row.
    EXPECT_TRUE(db->select({.from = "t_Points", .equal = {{"label", "a' OR '1'='1"}}}).empty());

    const auto [sql, params] =
        StaticDatabase::build({.from = "t_SDScalar", .columns = "val", .equal = {{"name", "TOWN_LV_MAX"}}});
    EXPECT_EQ(sql, "SELECT val FROM t_SDScalar WHERE name = ? ;");
    ASSERT_EQ(params.size(), 1u);
}

// The directory is empty, so static.db does not exist; getDb must still return something that can
// be queried.
TEST(StaticDatabaseFailures, MissingFileGivesNoRows) {
    testsupport::TempDir dir;
    StaticDatabase db(dir.path());
    EXPECT_TRUE(db.getDb("static").select({.from = "t_SDText"}).empty());
    libs::utils::MyText text(libs::model::TextModel(db, "static"));
    EXPECT_EQ(text.getName("UI", "ANY"), " ");
}

}  // namespace
