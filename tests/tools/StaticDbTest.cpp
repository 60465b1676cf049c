// The shipped static database: every table the client reads, and a row for every key the client names.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "standin/ErrorCode.hpp"

namespace {

// Checks the SQLite database at STATIC_DB_PATH by running SQL on it: that tables exist and hold
// rows, that columns can be queried, and that ids have their texts in t_SDText. The tests share
// one read-only connection, opened before the first of them and closed after the last, so none can
// change what another sees. Queries mostly go through column(), which returns the first column as
// strings; hasText, expectTexts and expectTextsFor build on it, each calling the one before. A
// last test, outside the fixture, reads the version file instead.
class StaticDb : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        sqlite3* raw = nullptr;
        // Without the create flag, SQLite refuses to open a path that does not exist, so a wrong
        // path fails here instead of yielding a new, empty database.
        ASSERT_EQ(sqlite3_open_v2(STATIC_DB_PATH, &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK)
            << STATIC_DB_PATH;
        db_ = raw;
    }
    static void TearDownTestSuite() {
        // SQLite will not close a connection that still has unfinalized statements, so any test
        // that prepares one itself has to finalize it, as column() does through its unique_ptr.
        sqlite3_close(db_);
        db_ = nullptr;
    }

    // The first column of every row of the query, as text; `bound` fills its "?" in order.
    static std::vector<std::string> column(const std::string& sql,
                                           const std::vector<std::string>& bound = {}) {
        sqlite3_stmt* raw = nullptr;
        // An EXPECT does not stop the function: after bad SQL the failure is recorded with
        // SQLite's message, raw stays null and the caller gets an empty vector. A caller that
        // expects no rows therefore still fails, through this line.
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &raw, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        // Finalizes the statement on every way out. A null statement never reaches the deleter,
        // because unique_ptr skips it.
        std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
        for (std::size_t i = 0; i < bound.size(); ++i) {
            // SQLite numbers parameters from 1, so bound[0] fills the first "?". SQLITE_TRANSIENT
            // makes SQLite take its own copy of the string. Values are bound as text even when
            // they look like numbers, so a match with a numeric column relies on SQLite's column
            // affinity.
            sqlite3_bind_text(raw, static_cast<int>(i + 1), bound[i].c_str(), -1, SQLITE_TRANSIENT);
        }
        std::vector<std::string> values;
        while (raw && sqlite3_step(raw) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(raw, 0);
            // A NULL still adds an entry, as an empty string, so the size of the result is the
            // number of rows. Tests that compare size() with 1 count rows this way.
            values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        return values;
    }

    static bool hasText(const std::string& type, const std::string& id) {
        // Tests that the row exists, not that it says anything: a row with a NULL or empty name
        // counts as present.
        return !column("SELECT name FROM t_SDText WHERE type = ? AND id = ?", {type, id}).empty();
    }

    static void expectTexts(const std::string& type, const std::vector<std::string>& ids) {
        // EXPECT rather than ASSERT lets the loop go on, so one run names each missing id. An
        // empty list passes without checking anything.
        for (const std::string& id : ids) EXPECT_TRUE(hasText(type, id)) << type << " " << id;
    }

    // Every value of `sql` (a list of ids) has a text of `type`.
    static void expectTextsFor(const std::string& type, const std::string& sql) {
        const auto ids = column(sql);
        // Guards against a check that passes because it had nothing to look at: with no rows from
        // the query, expectTexts would loop zero times and succeed.
        EXPECT_FALSE(ids.empty()) << sql;
        // A NULL id arrives here as "" and would need a text with an empty id, which is why
        // queries on columns that may be unset filter with IS NOT NULL.
        expectTexts(type, ids);
    }

    // Static because googletest calls the suite's set-up before any fixture object exists and
    // builds a new object for each test; a plain member could not carry the connection across
    // them.
    static sqlite3* db_;
};

sqlite3* StaticDb::db_ = nullptr;

TEST_F(StaticDb, HasEveryTableTheClientReads) {
    // SQLite matches table names without regard to ASCII case, so the mixed spellings here need
    // not equal those of the schema. The names are joined into the SQL because a "?" can stand for
    // a value but not for a table.
    const char* tables[] = {"t_SDText",         "t_SDScalar",          "t_SDYog",
                            "t_SDGrade",        "t_SDEvent",           "t_SDCoin",
                            "t_SDCoinStore",    "t_SDCoinGift",        "t_sdshopdisplay",
                            "t_sdshopitem",     "t_SDRegionName",      "t_SDVip",
                            "t_SDBuilding",     "t_SDBuildingSub",     "t_SDBuildInfo",
                            "t_SDBuildImg",     "t_SDBless",           "t_SDPatrol",
                            "t_SDWorld",        "t_SDWorldRace",       "t_SDRegionMap",
                            "t_SDExpansionNpc", "t_SDExpansion",       "t_SDNpc",
                            "t_SDHeroClass",    "t_SDQuest",           "t_SDTutorial",
                            "t_SDResearch",     "t_SDResearchInfo",    "t_SDTraining",
                            "t_SDItem",         "t_SDElixir",          "t_SDEnchantRate",
                            "t_SDEnchant",      "t_SDRebirth",         "t_SDRebirthReq",
                            "t_SDRecipe",       "t_SDComposition",     "t_SDDecompositionProb",
                            "t_SDSkill",        "t_SDEffect",          "t_SDMilitary",
                            "t_SDHeroLevel",    "t_SDNamedHero",       "t_SDNamedHeroName",
                            "t_SDBattleSkill",  "t_SDHeroBattleSkill", "t_SDArena",
                            "t_SDBaseWar",      "t_SDChallenge",       "t_SDBigWar",
                            "t_SDchallengeDif", "t_SDBigWarDif"};
    for (const char* table : tables) {
        // count(*) gives one row even for an empty table, so an empty result can only mean that
        // the query failed, as it does when the table is missing.
        EXPECT_FALSE(column("SELECT count(*) FROM " + std::string(table) + " WHERE 1").empty()) << table;
        // Tells an empty table from a filled one. It could not replace the check above, since a
        // missing table yields an empty vector, which also differs from {"0"}.
        EXPECT_NE(column("SELECT count(*) FROM " + std::string(table)), std::vector<std::string>{"0"})
            << table;
    }
}

TEST_F(StaticDb, ColumnsMatchTheReadersQueries) {
    const char* queries[] = {
        "SELECT type, id, name, desc1, desc2 FROM t_SDText",
        "SELECT d.itemid, d.category, i.id, i.item1, i.price, i.saleprice, i.point, i.amount1, i.service "
        "FROM t_sdshopdisplay d JOIN t_sdshopitem i ON d.itemid = i.id",
        "SELECT coin, store1price, store5price, store1id, store5id FROM t_SDCoinStore",
        "SELECT coin, store1price, store5price, store1id, store5id FROM t_SDCoinGift",
        "SELECT raceid, id, mainlv, reqtype0, reqid4, reqvalue4, efvalue1, val2, val6 FROM t_SDBuilding",
        "SELECT raceid, id, lv, reqtype4, opttype0, optid1, optvalue1, efvalue1 FROM t_SDResearch",
        "SELECT id, lv, reqtype0, reqid4, reqvalue4, efvalue1 FROM t_SDTraining",
        "SELECT regionid, bg, feature, featurex, featurey, lumber, stone, iron FROM t_SDWorld",
        "SELECT tutid, typeid, descx, descy, pointx, pointy, invx, invy FROM t_SDTutorial",
        "SELECT id, type, grade, lv, img, effect1, effect2, effect3, sellprice FROM t_SDItem",
        "SELECT lv, offstuff1, offstuff4, offamount4, defstuff4, defamount4 FROM t_SDEnchant",
        "SELECT id, popuvalue, otype, reqid0, reqvalue0, itemid, itemamount FROM t_SDMilitary",
        "SELECT typeid, id, beginhour, beginminute, endhour, endminute, levelmin, levelmax, cost FROM "
        "t_SDArena",
        "SELECT regionid, id, beginhour, beginminute, endhour, endminute, levelmin, levelmax, cost FROM "
        "t_SDBaseWar",
        "SELECT otype, startdt, enddt, rval FROM t_SDEvent",
        "SELECT id, raceid, classid, rate, faceid, stat0, stat1, skill0, challenge, price, pricepoint "
        "FROM t_SDNamedHero",
        "SELECT seq, lv, milcnt, att, def FROM t_SDchallengeDif",
    };
    for (const char* sql : queries) {
        sqlite3_stmt* statement = nullptr;
        // Preparing is enough: SQLite resolves table and column names at this point, so a missing
        // or renamed column fails before any row is read. The statements are never stepped, and
        // the data in the rows plays no part.
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        // After a failed prepare the statement is null, and finalizing null does nothing.
        sqlite3_finalize(statement);
    }
}

TEST_F(StaticDb, CoinTableHoldsEveryActionIdInOrder) {
    const auto types = column("SELECT type FROM t_SDCoin");
    ASSERT_EQ(types.size(), 53u);
    // The query has no ORDER BY, so this compares the order in which SQLite hands out the rows:
    // the first must hold "0", the last "52". A gap, a duplicate or a swapped pair shows up at the
    // first index where it shifts the values.
    for (std::size_t i = 0; i < types.size(); ++i) EXPECT_EQ(types[i], std::to_string(i));
}

TEST_F(StaticDb, HasTheNamedScalarsAndEveryFeatureLevel) {
    std::vector<std::string> names = {"TOWN_LV_MAX",   "TOWN_LV_MAX_EXP", "TOWN_LV_MAX_INIT", "TradeTax",
                                      "TradePriceMax", "TradePriceMin",   "ProduceResetMax"};
    // Gives VipCoin1 to VipCoin10, both ends included.
    for (int lv = 1; lv <= 10; ++lv) names.push_back("VipCoin" + std::to_string(lv));
    for (const char* feature :
         {"REGION",  "WORLD",         "DISPATCH",      "HERO",         "SHOP",     "Religion",
          "UPGRADE", "APPOINT",       "Reincarnation", "RESEARCH",     "TOWNINFO", "NAMEDHERO",
          "Enchant", "UseElixir",     "Alchemize",     "Arena",        "BaseWar",  "Challenge",
          "BigWar",  "Decomposition", "Composition",   "ResearchCity", "Trade",    "Log",
          "Mine",    "Quarry",        "CollectTax",    "Donate",       "Arrange",  "Silk",
          "Gear",    "Steel",         "Powder",        "Book",         "Glass",    "Coal",
          "Liquor",  "Spice",         "Sulfur",        "Fur",          "Carpet",   "Commerce"}) {
        names.push_back(std::string("GR_") + feature);
    }
    for (const std::string& name : names) {
        // Asking for exactly one row catches both mistakes: a missing name gives 0 and a name
        // entered twice gives 2.
        EXPECT_EQ(column("SELECT val FROM t_SDScalar WHERE name = ?", {name}).size(), 1u) << name;
    }
}

TEST_F(StaticDb, HasTheInterfaceTexts) {
    // All keys gathered in this list, including the prefixed ones added further down, are looked
    // up together under the type "UI".
    std::vector<std::string> keys = {
        "BUTTON_CONFIRM", "BUTTON_CANCEL", "BUTTON_BACK", "BUTTON_RETRY", "BUTTON_EXIT",
        "BUTTON_REINCARNATION", "TEXT_EXIT_CONFIRM", "SERVER_DISCONNECT", "TEXT_SERVER_RETRYCONNECT",
        "ALERT_USER_LV_UP", "ALERT_HERO_LV_UP", "TOWNLEVEL_LIMIT_DESC", "TEXT_ACCESS_MENU",
        "TEXT_DONT_ACCESS_CONTENTS", "TEXT_CITY_LEVEL", "TEXT_RACE_EUROPE", "TEXT_RACE_ARAB",
        "TEXT_RACE_CHINA", "REINCARNATION_CELEBRATION", "TEXT_AMOUNT_UNIT", "TEXT_LEVER", "TEXT_USER_LEVEL",
        "TEXT_EXPANSION_REGION", "TEXT_PALACE", "TEXT_LOGOUT", "MAGICGEM_BASE", "MAGICGEM_ARRANGE",
        "MAGICGEM_DONATE", "MAGICGEM_PATROL", "MAGICGEM_STAMINA", "MAGICGEM_AREASEARCH", "MAGICGEM_VISITHERO",
        // Tab captions.
        "TROOP", "ITEM", "EXPANSIONWAR", "TOWN_INFO", "TOWN_BUFF", "VIP", "MAIL_FRIEND", "MAIL_ITEM",
        "MAIL_RECEIVE", "MAIL_SEND", "MAIL_WRITE", "FRIEND_LIST", "TALPOFRIEND_LIST", "FRIEND_REQUEST",
        "CHATL_ALL", "CHATL_GUILD", "CHATL_WHISPER", "SHOP_CITY", "SHOP_BATTLE", "SHOP_HERO", "SHOP_ALCHEMY",
        "SHOP_ETC", "TRADE_BUY", "TRADE_BUY_LIST", "TRADE_SELL", "TRADE_SELL_LIST", "QUEST_COMPLETE",
        "QUEST_PROCEED"};
    // Menu button captions: "BUTTONDATA_" + the record's key (HEROAUDIENCE reads NAMEDHERO).
    for (const char* record : {"EXCHANGE",
                               "BWAR_REGIST",
                               "COMPOSE",
                               "DECOMPOSE",
                               "DONATE",
                               "EXPANSION",
                               "INFORMATION",
                               "LOG",
                               "MINE",
                               "PATROL",
                               "QUARRY",
                               "RESEARCH",
                               "RESEARCH_TOWN",
                               "TAX",
                               "TRADE",
                               "TRAIN",
                               "UPGRADE",
                               "BUILD",
                               "ASSIGN",
                               "ARRANGE",
                               "ARENA",
                               "APPOINT",
                               "ALCHEMY_EXPERIMENT",
                               "ALCHEMY_ENCHANT",
                               "ALCHEMY_ELIXIR",
                               "RELIGION_0",
                               "RELIGION_1",
                               "RELIGION_2",
                               "REGION",
                               "WORLD",
                               "TOWN",
                               "HERO",
                               "NEWS",
                               "OPTION",
                               "QUEST",
                               "SHOP",
                               "SOLDIER",
                               "ROULETTE",
                               "SUTTDA",
                               "SLOTMACHINE",
                               "WAR_NPC",
                               "WAR_PC",
                               "MAP_RESET",
                               "MOVE_REGION",
                               "TOWN_INFO",
                               "GATEWAY",
                               "NAMEDHERO",
                               "HARDCOREGATEWAY",
                               "HERO_ITEM",
                               "BWAR_BATTLE",
                               "BWAR_RANK",
                               "DISPATCH",
                               "DISPATCH_MULTI",
                               "IDLEHERO",
                               "MARCH",
                               "ORDER",
                               "RECRUIT",
                               "TERRINFO",
                               "TRADE_CANCEL",
                               "TRADE_CLOSE",
                               "TRADE_CONFIRM",
                               "TRANSPORT",
                               "BASEWARINFO",
                               "REGIONINFO",
                               "ZEB"}) {
        keys.push_back(std::string("BUTTONDATA_") + record);
    }
    // The numbers are not a full range: 2, 6, 11 and 12 are not asked for as menu captions, while
    // the "BUTTON" texts below are wanted for all of 0 to 16.
    for (const int n : {0, 1, 3, 4, 5, 7, 8, 9, 10, 13, 14, 15, 16}) {
        keys.push_back("BUTTONDATA_SPECIALTY_" + std::to_string(n));
    }
    expectTexts("UI", keys);

    std::vector<std::string> specialties;
    for (int n = 0; n <= 16; ++n) specialties.push_back("SPECIALTY_" + std::to_string(n));
    // A text is found by type and id together, so the same id may occur under several types.
    // SPECIALTY_3 here is a different row from BUTTONDATA_SPECIALTY_3 under "UI".
    expectTexts("BUTTON", specialties);
    expectTexts("DESC", {"ARRANGE"});
    expectTexts("HEROSLOT", {"0", "1", "2", "3", "4", "5", "10", "11", "12", "13", "100", "101", "102"});
}

TEST_F(StaticDb, EveryServerErrorCodeHasItsText) {
    for (const int code : standin::kAllErrorCodes)
        EXPECT_TRUE(hasText("ERROR", std::to_string(code))) << code;
    // Login codes are looked up under a type of their own; a text for the same number under
    // "ERROR" does not satisfy this check.
    for (const int code : standin::kLoginErrorCodes) {
        EXPECT_TRUE(hasText("ERROR_AUTH", std::to_string(code))) << code;
    }
    expectTexts("ERROR", {"-1007", "-2001", "-3011", "-6012", "-8201", "-8202"});
}

TEST_F(StaticDb, EveryTextTypeInUseHasRows) {
    for (const char* type :
         {"UI",       "ERROR",    "ERROR_AUTH", "BUTTON",        "TITLE",         "DESC",
          "MSG",      "TOOLTIP",  "GRADE",      "ITEM",          "SHOPITEM",      "EFFECT",
          "BLDG",     "RSCH",     "TRAIN",      "MTYPE",         "NPC",           "WORLD",
          "RFEATURE", "HEROCLS",  "HEROSKILL",  "HEROSLOT",      "NAMED_HERO",    "VIP",
          "NEWS",     "ARENA",    "BASEWAR",    "PATROL",        "PATROL_REWARD", "BLESS",
          "SQ_STORY", "SQ_QUEST", "TUTORIAL",   "EXPASION_HELP", "ONEOFFEVENT",   "PUSHALERT",
          "PUSHALARM"}) {
        // One row per type is enough here. Whether the right ids are present is checked by the
        // tests that look up single keys or walk the tables.
        EXPECT_FALSE(column("SELECT id FROM t_SDText WHERE type = ?", {type}).empty()) << type;
    }
}

TEST_F(StaticDb, RowsOfEveryTableHaveTheirTexts) {
    // Works from the data to the texts, so a new row without a text fails with no change to the
    // test. DISTINCT matters only for effort: this table repeats an id per race and level, and
    // each repeat would be looked up again.
    expectTextsFor("BLDG", "SELECT DISTINCT id FROM t_SDBuilding");
    expectTextsFor("BLDG", "SELECT DISTINCT id FROM t_SDBuildInfo");
    expectTextsFor("ITEM", "SELECT id FROM t_SDItem");
    expectTextsFor("NPC", "SELECT id FROM t_SDNpc");
    expectTextsFor("MTYPE", "SELECT id FROM t_SDMilitary");
    // A level that opens no new troop type has none.
    expectTextsFor("MTYPE",
                   "SELECT DISTINCT val2 FROM t_SDBuilding WHERE id IN (12, 13) AND val2 IS NOT NULL");
    expectTextsFor("RSCH", "SELECT DISTINCT id FROM t_SDResearch");
    expectTextsFor("TRAIN", "SELECT DISTINCT id FROM t_SDTraining");
    expectTextsFor("TUTORIAL", "SELECT tutid FROM t_SDTutorial");
    expectTextsFor("SHOPITEM", "SELECT itemid FROM t_sdshopdisplay");
    expectTextsFor("PATROL", "SELECT id FROM t_SDPatrol");
    expectTextsFor("PATROL_REWARD", "SELECT DISTINCT rwtype1 FROM t_SDPatrol");
    expectTextsFor("BASEWAR", "SELECT regionid FROM t_SDWorld");
    // Items without a first effect are left out; their NULL would otherwise be looked up as an
    // empty id.
    expectTextsFor("EFFECT", "SELECT DISTINCT effect1 FROM t_SDItem WHERE effect1 IS NOT NULL");
    expectTextsFor("EFFECT", "SELECT effect FROM t_SDElixir");
    expectTextsFor("NAMED_HERO", "SELECT id FROM t_SDNamedHero");
    expectTextsFor("SQ_QUEST", "SELECT id FROM t_SDQuest");
    expectTextsFor("HEROCLS", "SELECT DISTINCT classid FROM t_SDHeroClass");
    // Narrows the shop items to those whose id also has an "RFEATURE" text, and only these need an
    // "ITEM" text. The subset must not be empty, or expectTextsFor fails.
    expectTextsFor(
        "ITEM", "SELECT id FROM t_sdshopitem WHERE id IN (SELECT id FROM t_SDText WHERE type = 'RFEATURE')");
}

TEST_F(StaticDb, EveryQuestTellsItsOwnStoryOverANamedCutScene) {
    expectTextsFor("SQ_STORY", "SELECT id FROM t_SDQuest");
    expectTextsFor("CUTSCENE", "SELECT DISTINCT csid FROM t_SDQuest");
    // UNION drops repeats, so a scene used by both tables is looked up once.
    expectTextsFor("CUTSCENE", "SELECT csid FROM t_SDBless UNION SELECT csid FROM t_SDPatrol");
    // No title, story or mission is a placeholder: a quest's id in it, or a text another quest has too.
    for (const char* part : {"name", "desc1"})
        for (const char* type : {"SQ_QUEST", "SQ_STORY"}) {
            // Builds four queries, one per text column and type, each selecting the offending
            // texts. A title such as "Quest 200013" on quest 200013 is returned, because it
            // contains its own id. The parentheses around the OR are needed: AND binds tighter,
            // and without them the stock phrases would be searched for in all types.
            const std::string sql =
                std::string("SELECT t.") + part +
                " FROM t_SDText t JOIN t_SDQuest q ON t.id = " + "CAST(q.id AS TEXT) WHERE t.type = '" +
                type + "' AND (t." + part + " LIKE '%' || t.id || '%' OR t." + part +
                " IN ('Complete the task.', " + "'Your advisor has a request.'))";
            // Comparing with an empty vector, rather than calling empty(), makes a failure print
            // the texts that were found.
            EXPECT_EQ(column(sql), std::vector<std::string>{}) << type << " " << part;
        }
    // Groups the stories by wording and keeps groups of two or more, so a story shared by three
    // quests is listed once.
    EXPECT_EQ(column("SELECT desc1 FROM t_SDText WHERE type = 'SQ_STORY' AND id IN "
                     "(SELECT CAST(id AS TEXT) FROM t_SDQuest) GROUP BY desc1 HAVING COUNT(*) > 1"),
              std::vector<std::string>{})
        << "every story is its own";
}

TEST_F(StaticDb, TextsThatScreensFillOrFollowWithANumberHaveRoomForIt) {
    // The donation result fills the blessing text of the row's reward kind with the amount.
    for (const std::string& reward : column("SELECT DISTINCT rewardid FROM t_SDBless")) {
        const auto text = column("SELECT desc1 FROM t_SDText WHERE type = 'BLESS' AND id = ?", {reward});
        // ASSERT, because the next line reads text[0]. A reward kind with no text, or with two,
        // ends the test here.
        ASSERT_EQ(text.size(), 1u) << reward;
        EXPECT_NE(text[0].find("{0}"), std::string::npos) << reward;
    }
    // The enemy card and the expansion rows put the value straight after these captions.
    for (const char* caption : {"TEXT_COMMAND", "TEXT_ATTACK", "TEXT_DEFENCE"}) {
        const auto name = column("SELECT name FROM t_SDText WHERE type = 'UI' AND id = ?", {caption});
        ASSERT_EQ(name.size(), 1u) << caption;
        // Without the trailing space the value would run into the caption, as in "Attack12"
        // instead of "Attack 12".
        EXPECT_EQ(name[0].back(), ' ') << caption;
    }
}

TEST_F(StaticDb, LevelledTablesCoverEveryLevelInUse) {
    // The range follows the data: raising TOWN_LV_MAX makes the checks below demand rows for the
    // new levels too. If the scalar is missing, at(0) throws, which googletest reports as a
    // failure of this test.
    const int maxLevel = std::stoi(column("SELECT val FROM t_SDScalar WHERE name = 'TOWN_LV_MAX'").at(0));
    std::vector<std::string> levels;
    for (int lv = 1; lv <= maxLevel; ++lv) levels.push_back(std::to_string(lv));
    expectTexts("GRADE", levels);
    for (const std::string& lv : levels) {
        // Exactly one row per level is wanted, so a level entered twice fails as well as one left
        // out. The same holds for the image and the palace rows below.
        EXPECT_EQ(column("SELECT innerbldgmax FROM t_SDGrade WHERE grade = ?", {lv}).size(), 1u) << lv;
        EXPECT_EQ(column("SELECT img FROM t_SDBuildImg WHERE id = 0 AND mainlv = ?", {lv}).size(), 1u) << lv;
        // Each level needs a palace row for each of the three races; with a maximum level of 10
        // that makes 30 lookups.
        for (const char* race : {"0", "1", "2"}) {
            EXPECT_EQ(
                column("SELECT id FROM t_SDBuilding WHERE raceid = ? AND id = 1 AND mainlv = ?", {race, lv})
                    .size(),
                1u)
                << "palace " << race << " " << lv;
        }
    }
    // Every building level has its cost row (levels stored times 100).
    EXPECT_EQ(column("SELECT count(*) FROM t_SDBuilding b WHERE NOT EXISTS "
                     "(SELECT 1 FROM t_SDBuildingSub s WHERE s.id = b.id AND s.lv = b.mainlv * 100)"),
              std::vector<std::string>{"0"});
}

TEST_F(StaticDb, NumericIdsMatchTextsWhateverTheirForm) {
    // Readers compare ids given as numbers or as texts ("-1007" and -1007 alike).
    EXPECT_EQ(column("SELECT desc1 FROM t_SDText WHERE type = 'ERROR' AND id = -1007").size(), 1u);
    // The opposite case: a quoted id against t_SDItem, followed by a join between the id columns
    // of the two tables, which has to match as well.
    EXPECT_EQ(column("SELECT t.name FROM t_SDItem i JOIN t_SDText t ON t.id = i.id AND t.type = 'ITEM' "
                     "WHERE i.id = '1001'")
                  .size(),
              1u);
}

}  // namespace

namespace {

TEST(VersionFile, HoldsTheClientVersionAsOneNumber) {
    std::ifstream in(VERSION_FILE_PATH);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, the parser returns a discarded value for bad input, and that is
    // not a number. A missing or empty file therefore fails the check instead of throwing, and so
    // does a dotted version such as 1.2.3.
    EXPECT_TRUE(nlohmann::json::parse(text.str(), nullptr, false).is_number()) << text.str();
    // Needs its own check because a JSON parser ignores whitespace around the value: "12" followed
    // by a newline would still pass as a number.
    EXPECT_EQ(text.str().find('\n'), std::string::npos);  // the client shows the whole text
}

}  // namespace
