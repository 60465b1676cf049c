/*
 * Checks the named colour table and the lookups built on it. get() is exercised at compile time,
 * find() by name at run time, and the grade and class helpers by number, with find() serving as
 * the reference for itemGrade().
 */
#include "libs/enum/MyColorCode.hpp"

#include <gtest/gtest.h>

#include <set>

namespace libs::enum_ {
namespace {

// These also require get() to stay usable in constant expressions; a wrong colour stops the build
// instead of failing a test.
static_assert(MyColorCode::get("error") == Rgb{255, 55, 55});
static_assert(MyColorCode::get("Desc") == MyColorCode::get("BROWN"));

struct ColorCase {
    std::string_view name;
    Rgb rgb;
};

class NamedColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(NamedColorTest, MatchesTheTable) {
    const ColorCase& c = GetParam();
    // A name that is not found yields an empty result, which never equals an Rgb, so no separate
    // presence check is needed.
    EXPECT_EQ(MyColorCode::find(c.name), c.rgb) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NamedColorTest,
    ::testing::Values(ColorCase{"BLACK", {0, 0, 0}}, ColorCase{"RED", {237, 28, 36}},
                      ColorCase{"GREEN", {141, 198, 63}}, ColorCase{"BEIGE", {239, 225, 172}},
                      ColorCase{"TROOP_AMT", {31, 160, 50}}, ColorCase{"default", {255, 245, 104}},
                      ColorCase{"content", {95, 72, 58}}, ColorCase{"DescName", {254, 245, 0}},
                      ColorCase{"Desc", {123, 46, 0}}, ColorCase{"Basic", {245, 236, 189}},
                      ColorCase{"QuestComplete", {249, 253, 137}}, ColorCase{"error", {255, 55, 55}},
                      ColorCase{"HeroHiredesc3", {242, 147, 28}}, ColorCase{"BuildingDesc2", {213, 102, 49}},
                      ColorCase{"ItemGrade1_B", {0, 0, 0}}, ColorCase{"ItemGrade4", {189, 140, 191}},
                      ColorCase{"ItemGrade2nd4", {128, 0, 255}}, ColorCase{"HeroClass8", {128, 0, 128}},
                      ColorCase{"HeroClass9", {128, 0, 255}}));

TEST(MyColorCode, NamesAreUniqueAndCaseSensitive) {
    std::set<std::string_view> names;
    for (const MyColorCode::NamedColor& color : MyColorCode::kColors) {
        // A duplicate name would leave one of its two colours unreachable by name.
        EXPECT_TRUE(names.insert(color.name).second) << color.name;
    }
    EXPECT_EQ(names.size(), 56u);
    EXPECT_FALSE(MyColorCode::find("Error"));
    EXPECT_FALSE(MyColorCode::find("ERROR"));
}

TEST(MyColorCode, GradeSetsCoverGradesZeroToFive) {
    for (int grade = 0; grade <= 5; ++grade) {
        EXPECT_EQ(MyColorCode::itemGrade(grade), MyColorCode::find("ItemGrade" + std::to_string(grade)));
        // Needed beside the comparison above, which would also pass if both lookups came back
        // empty.
        EXPECT_TRUE(MyColorCode::itemGrade(grade)) << grade;
        EXPECT_TRUE(MyColorCode::itemGrade2nd(grade)) << grade;
    }
    EXPECT_EQ(MyColorCode::itemGrade2nd(2), (Rgb{31, 160, 50}));
    EXPECT_FALSE(MyColorCode::itemGrade(6));
    EXPECT_FALSE(MyColorCode::itemGrade2nd(-1));
}

TEST(MyColorCode, HeroClassColourIsClassIdLessTen) {
    // The class id minus 10 picks the colour, so 18 gives the value listed as HeroClass8, {128, 0,
    // 128}.
    EXPECT_EQ(MyColorCode::heroClass(10), (Rgb{161, 161, 161}));
    EXPECT_EQ(MyColorCode::heroClass(12), (Rgb{31, 160, 50}));
    EXPECT_EQ(MyColorCode::heroClass(18), (Rgb{128, 0, 128}));
    EXPECT_EQ(MyColorCode::heroClass(19), (Rgb{128, 0, 255}));
    // 9 and 20 lie just outside the range, while 15 to 17 are a hole within it.
    for (int classId : {0, 9, 15, 16, 17, 20}) EXPECT_FALSE(MyColorCode::heroClass(classId)) << classId;
}

}  // namespace
}  // namespace libs::enum_
