// The named heroes' and the rebirths' requirements come from their static rows: a data set with other rows
// makes other requirements.

#include <sqlite3.h>

#include "RulesFixture.hpp"
#include "standin/ArmyErrorCode.hpp"

namespace standin::test {
namespace {

using nlohmann::json;

// Each test here runs against a private copy of the static database in which three rows were
// changed, so the numbers it expects can only come from those rows and not from constants in the
// rules.
class DataRowRules : public RulesTest {
  protected:
    void SetUp() override {
        // The qualified call goes straight to SavedStandinTest, so a SetUp that RulesTest itself
        // has would not run here.
        SavedStandinTest::SetUp();
        const std::filesystem::path db = dir_ / "static.db";
        std::filesystem::copy_file(STATIC_DB_PATH, db);
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
        const char* changes =
            "UPDATE t_SDNamedHero SET challenge = 3, pricepoint = 50, faceid = 777 WHERE id = 2;"
            "UPDATE t_SDNamedHeroName SET hname = 'Aldric' WHERE id = 2;"
            "UPDATE t_SDRebirthReq SET lv = 12, point = 40 WHERE classid = 1 AND rebirth = 0;";
        // All three statements run in one call. An UPDATE that matches no row also returns
        // SQLITE_OK, so it is the values expected in the tests that prove the rows were hit.
        EXPECT_EQ(sqlite3_exec(raw, changes, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
        // The path has to be in options_ before restartAndLogin, or the tests would still see the
        // unchanged rows.
        options_.staticDb = db;
        restartAndLogin();
    }
};

TEST_F(DataRowRules, ANamedHeroAsksForWhatItsRowSays) {
    // The 60 points already cover the price of 50, so the refusal below can only come from the
    // score of 2 against the row's 3.
    onCharacter([](Character& character) {
        character.user["ChallengeHiScore"] = 2;
        character.user["Point"] = 60;
    });
    EXPECT_EQ(code(send("HireNamedHero", {"2"})), ecode::army::Locked) << "the row's challenge is 3";
    onCharacter([](Character& character) { character.user["ChallengeHiScore"] = 3; });
    const json hired = send("HireNamedHero", {"2"});
    ASSERT_EQ(code(hired), 0) << hired;
    // 60 points less the row's price of 50.
    EXPECT_EQ(hired["User"]["Point"], 10);
    const json& hero = hired["Heroes"].back();
    EXPECT_EQ(hero["Name"], "Aldric");
    EXPECT_EQ(hero["FaceId"], 777);
}

TEST_F(DataRowRules, ARebirthAsksForTheLevelAndPointsOfItsRow) {
    // Level 11 is one short of the row's 12, while 45 points cover its 40. After the level is
    // raised, 45 - 40 leaves 5.
    onCharacter([](Character& character) {
        character.heroes[0]["ClassId"] = 1;
        character.heroes[0]["Lv"] = 11;
        character.user["Point"] = 45;
    });
    const std::string hero = heroId();
    EXPECT_EQ(code(send("Rebirth", {hero})), ecode::army::Locked) << "the row's level is 12";
    onCharacter([](Character& character) { character.heroes[0]["Lv"] = 12; });
    const json reborn = send("Rebirth", {hero});
    ASSERT_EQ(code(reborn), 0) << reborn;
    EXPECT_EQ(reborn["User"]["Point"], 5);
    EXPECT_EQ(reborn["Heroes"][0]["Rebirth"], 1);
}

}  // namespace
}  // namespace standin::test
