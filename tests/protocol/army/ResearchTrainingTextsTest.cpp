// Requirement and effect texts of research and training levels, and the training lock over the town.

#include "ArmyServicesFixture.hpp"
#include "support/SqliteFixture.hpp"

namespace armytest {
namespace {

using nlohmann::json;

// Each requirement is a triple of type, id and value. As the expected texts show, type 0 names a
// building, 1 a research, 2 an item and 3 the palace, whose id is 0 because its name comes from a
// UI text. The opttype columns use the same numbers for alternatives. Race 0, level 1 has a type 4
// and level 2 a type 7, which give no text, and the race 1 row has no alternatives.
constexpr const char* kSchema = R"(
CREATE TABLE t_SDText (type TEXT, id TEXT, name TEXT, desc1 TEXT, desc2 TEXT);
INSERT INTO t_SDText VALUES
  ('UI', 'TEXT_PALACE', 'Palace', NULL, NULL), ('UI', 'TEXT_AMOUNT_UNIT', 'pcs', NULL, NULL),
  ('BLDG', '11', 'Academy', NULL, NULL), ('BLDG', '12', 'Barrack', NULL, NULL),
  ('BLDG', '14', 'Training Ground', NULL, NULL), ('RSCH', '1', 'Agriculture', NULL, 'Harvest +{0}%'),
  ('RSCH', '2', 'Masonry', NULL, 'Walls +{0}%'), ('ITEM', '3001', 'Iron Ore', NULL, NULL),
  ('TRAIN', '1', 'Infantry Drill', NULL, 'Infantry +{0}%');
CREATE TABLE t_SDResearch (raceid INTEGER, id INTEGER, lv INTEGER,
  reqtype0 INTEGER, reqid0 INTEGER, reqvalue0 INTEGER, reqtype1 INTEGER, reqid1 INTEGER, reqvalue1 INTEGER,
  reqtype2 INTEGER, reqid2 INTEGER, reqvalue2 INTEGER, reqtype3 INTEGER, reqid3 INTEGER, reqvalue3 INTEGER,
  reqtype4 INTEGER, reqid4 INTEGER, reqvalue4 INTEGER, opttype0 INTEGER, optid0 INTEGER, optvalue0 INTEGER,
  opttype1 INTEGER, optid1 INTEGER, optvalue1 INTEGER, efvalue1 NUMERIC);
INSERT INTO t_SDResearch VALUES
  (0, 1, 1, 0, 11, 2, 1, 1, 1, 2, 3001, 5, 3, 0, 4, 4, 9, 9, 1, 2, 1, 0, 12, 3, -0.15),
  (0, 1, 2, 7, 11, 2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, 0, 12, 3, 0.3),
  (1, 1, 1, 0, 12, 9, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, 5);
CREATE TABLE t_SDTraining (id INTEGER, lv INTEGER,
  reqtype0 INTEGER, reqid0 INTEGER, reqvalue0 INTEGER, reqtype1 INTEGER, reqid1 INTEGER, reqvalue1 INTEGER,
  reqtype2 INTEGER, reqid2 INTEGER, reqvalue2 INTEGER, reqtype3 INTEGER, reqid3 INTEGER, reqvalue3 INTEGER,
  reqtype4 INTEGER, reqid4 INTEGER, reqvalue4 INTEGER, efvalue1 NUMERIC);
INSERT INTO t_SDTraining VALUES
  (1, 1, 0, 14, 2, 1, 1, 5, 2, 3001, 4, 3, 0, 9, 5, 1, 1, 0.05);
)";

struct ResearchTrainingTexts : ArmyServicesFixture {
    void SetUp() override {
        ArmyServicesFixture::SetUp();
        testsupport::writeDatabase(dir.path() / "static.db", kSchema);
        // Research rows are chosen by the user's race, so without this record the research lookups
        // would find nothing.
        masterData.User = {{"RaceId", 0}};
    }
    // Puts a research level (race 0, research 2) and a training level (training 1, level 9) with that effect.
    void effectRows(double efvalue) {
        // The SQL runs on the file that SetUp already filled. The deletes remove the rows of the
        // previous call, so a loop can call this for each case without leaving two rows for one
        // level. The columns not named stay NULL, and training level 1 is not touched.
        testsupport::writeDatabase(
            dir.path() / "static.db",
            "DELETE FROM t_SDResearch WHERE id = 2; DELETE FROM t_SDTraining WHERE lv = 9;"
            "INSERT INTO t_SDResearch (raceid, id, lv, efvalue1) VALUES (0, 2, 1, " +
                std::to_string(efvalue) + "); INSERT INTO t_SDTraining (id, lv, efvalue1) VALUES (1, 9, " +
                std::to_string(efvalue) + ");");
    }
};

TEST_F(ResearchTrainingTexts, ResearchEffectsTakeTheAbsoluteValueAndScaleFractions) {
    struct Case {
        double efvalue;
        const char* text;
    };
    // The magnitude decides the scaling: -0.15 becomes 0.15, is below one and shows as 15, while
    // -2 becomes 2 and shows as 2. The value 0.07 is here because 0.07 * 100 is 7.000000000000001
    // in doubles and the text must still read 7.
    for (const Case c : {Case{-0.15, "Walls +15%"}, Case{-2, "Walls +2%"}, Case{0.3, "Walls +30%"},
                         Case{5, "Walls +5%"}, Case{0.07, "Walls +7%"}, Case{-0.1, "Walls +10%"}}) {
        effectRows(c.efvalue);
        EXPECT_EQ(researchUpgrade.getResearchEffect(2, 1), c.text) << c.efvalue;
    }
}

TEST_F(ResearchTrainingTexts, TrainingEffectsAreAlwaysAHundredfold) {
    struct Case {
        double efvalue;
        const char* text;
    };
    // The value 2 gives 200 here but 2 for a research, because training multiplies by 100 whatever
    // the size. The sign is dropped in both.
    for (const Case c : {Case{0.05, "Infantry +5%"}, Case{2, "Infantry +200%"}, Case{-0.15, "Infantry +15%"},
                         Case{0.07, "Infantry +7%"}}) {
        effectRows(c.efvalue);
        EXPECT_EQ(training.getTrainingEffect(1, 9), c.text) << c.efvalue;
    }
}

TEST_F(ResearchTrainingTexts, ResearchRequirementsListEveryKnownKindInOrder) {
    // The result has two parts: v is the level's row, if there is one, and arr the texts built
    // from its requirement columns.
    const auto info = researchUpgrade.getResourceInfo(1, 1);
    ASSERT_TRUE(info.v);
    EXPECT_EQ((*info.v)["efvalue1"], -0.15);
    // The item amount ends in 개 although TEXT_AMOUNT_UNIT holds pcs, so the research text does not
    // follow that row. Training texts do.
    EXPECT_EQ(info.arr, (std::vector<std::string>{"Academy(Lv.2)", "Agriculture(Lv.1)", "Iron Ore(5개)",
                                                  "Palace(Lv.4)"}))
        << "a requirement of type 4 gives no text; from the research list no alternatives";
}

TEST_F(ResearchTrainingTexts, FromTheSpecializationTreeTheAlternativesMakeOneMoreEntry) {
    // The service holds the fixture's selectedResearch and reads it at the call, so setting the
    // target here is enough to add the alternatives.
    selectedResearch.target = 1;
    // The two alternatives share one entry, joined by the word or, and it comes after the ordinary
    // requirements.
    EXPECT_EQ(researchUpgrade.getResourceInfo(1, 1).arr.back(), "Masonry(Lv.1) or Barrack(Lv.3)");
    // Level 2 has requirement type 7, which yields no text, and its first alternative is NULL.
    // Just the second alternative remains, without a joining word.
    const auto onlySecond = researchUpgrade.getResourceInfo(1, 2);
    EXPECT_EQ(onlySecond.arr, (std::vector<std::string>{"Barrack(Lv.3)"}))
        << "an unknown requirement type gives nothing, and a lone alternative stands alone";
    // The same research and level now find the race 1 row, which asks for the barrack at 9. The
    // target is still set, but an empty pair of alternatives must not add a blank entry.
    masterData.User = {{"RaceId", 1}};
    EXPECT_EQ(researchUpgrade.getResourceInfo(1, 1).arr, (std::vector<std::string>{"Barrack(Lv.9)"}))
        << "no alternatives, no entry; rows of the user's race";
}

TEST_F(ResearchTrainingTexts, ALevelWithoutARowHasNoRequirementsAndKeepsItsPlaceholder) {
    EXPECT_FALSE(researchUpgrade.getResourceInfo(1, 7).v);
    EXPECT_TRUE(researchUpgrade.getResourceInfo(1, 7).arr.empty());
    // With no row there is no value to put in, so the description comes back with its {0} intact.
    EXPECT_EQ(researchUpgrade.getResearchEffect(1, 7), "Harvest +{0}%");
    EXPECT_EQ(training.getTrainingEffect(1, 7), "Infantry +{0}%");
    masterData.User = nullptr;
    EXPECT_FALSE(researchUpgrade.getResourceInfo(1, 1).v) << "no user record, no race";
}

TEST_F(ResearchTrainingTexts, TrainingItemRequirementsEndInTheUnitWord) {
    // The row's fifth requirement has type 5 and gives no text, so four entries remain of five.
    EXPECT_EQ(training.getResourceInfo(1, 1).arr,
              (std::vector<std::string>{"Training Ground(Lv.2)", "Agriculture(Lv.5)", "Iron Ore(4pcs)",
                                        "Palace(Lv.9)"}));
}

TEST_F(ResearchTrainingTexts, OnlyATownBuildingBelowItsRequiredLevelLocksATraining) {
    // Training 1 level 1 needs the training ground (14) at 2, research 1 at 5, 4 iron ore, palace 9.
    const auto site = [](int type, int level) { return json{{"Type", type}, {"MainLv", level}}; };
    struct Case {
        const char* town;
        std::vector<json> sites;
        bool locked;
    };
    // True means locked. The required level is 2, so 1 locks while 2 and 3 do not. A missing
    // building does not lock either, and the unmet palace level of 9 has no effect. With sites at
    // 3 and then 1 the first one is compared, so the second cannot lock.
    const std::vector<Case> cases = {
        {"training ground below", {site(1, 1), site(14, 1)}, true},
        {"training ground at the level", {site(1, 1), site(14, 2)}, false},
        {"training ground above", {site(14, 3)}, false},
        {"no training ground", {site(1, 1), site(12, 1)}, false},
        {"the first such site counts", {site(14, 3), site(14, 1)}, false},
        {"no town", {}, false},
    };
    for (const Case& c : cases) {
        town = c.sites;
        EXPECT_EQ(training.getValidation(1, 1), c.locked) << c.town;
    }
    // This town would lock level 1, so the false result comes from the missing row for level 5.
    town = {site(14, 1)};
    EXPECT_FALSE(training.getValidation(1, 5)) << "a level without a row";
}

}  // namespace
}  // namespace armytest
