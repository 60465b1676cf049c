// The hero portrait carousel: where each portrait rests around the selection, how taps and drags change the
// selection (telling the owner before and after), how a selection out of range is clamped, and the role
// names of the hardcore corps.
#include <gtest/gtest.h>

#include "cls/utils/MyLabel.hpp"
#include "ui/control/HeroFace.hpp"
#include "ui/heroes/HeroesFixture.hpp"

namespace {

using heroestest::json;
using ui::control::HeroFace;

// From 177 the portraits step 70 to the left and 90 to the right per place, drop by 10 and shrink
// by 0.15: two places on is 177 + 180 = 357, y 20, scale 0.7. Neighbours up to two places away
// have alpha 0.75, the third is invisible. Scale is compared with a tolerance because steps of
// 0.15 are not exact in binary.
TEST(HeroFaceLayout, PortraitsRecedeAndFadeWithDistanceFromTheSelection) {
    struct Case {
        int d;
        HeroFace::Pose pose;
    };
    const Case cases[] = {
        {-3, {-33, 30, 0.55, 0}}, {-2, {37, 20, 0.7, 0.75}},  {-1, {107, 10, 0.85, 0.75}},
        {0, {177, 0, 1, 1}},      {1, {267, 10, 0.85, 0.75}}, {2, {357, 20, 0.7, 0.75}},
        {3, {447, 30, 0.55, 0}},
    };
    for (const Case& c : cases) {
        const HeroFace::Pose pose = HeroFace::restPose(c.d);
        EXPECT_DOUBLE_EQ(pose.x, c.pose.x) << c.d;
        EXPECT_DOUBLE_EQ(pose.y, c.pose.y) << c.d;
        EXPECT_NEAR(pose.scale, c.pose.scale, 1e-12) << c.d;
        EXPECT_DOUBLE_EQ(pose.alpha, c.pose.alpha) << c.d;
    }
    // Eight steps would give 1 - 1.2, a negative scale, so the minimum has to hold.
    EXPECT_DOUBLE_EQ(HeroFace::restPose(-8).scale, HeroFace::kMinScale);
}

struct HeroFaceTest : heroestest::HeroesFixture {
    // The carousel takes this list by pointer and sorts it in place, which is why it is a member
    // and not a local of make.
    json heroes = json::array();
    // Count the owner's two callbacks, the one before a change of selection and the one after it.
    int prepared = 0, updated = 0;
    std::shared_ptr<HeroFace> face;

    // Without selHero the carousel chooses the start itself, the first hero. The group offset and
    // the position differ in every number, so a mix-up would show in the resulting place.
    void make(int count, std::optional<int> selHero = std::nullopt) {
        heroes = json::array();
        for (int i = 1; i <= count; ++i) heroes.push_back(hero(i));
        face = HeroFace::create(client, {.heroData = &heroes,
                                         .selHero = selHero,
                                         .prepareDec = [this] { ++prepared; },
                                         .updateDec = [this](platform::Group*) { ++updated; },
                                         .groupSubX = 100,
                                         .groupSubY = 50,
                                         .posX = 10,
                                         .posY = 20});
        loop.stage().root().insert(face);
    }
    // A drag inside the touch area from its middle, `dx` to the right, in steps of 10 points.
    void drag(double dx) {
        const platform::Rect& a = face->touchArea();
        const double x0 = a.x + a.width / 2, y = a.y + a.height / 2;
        touch(platform::TouchPhase::Began, x0, y);
        // Whole steps only; the end of the touch carries the exact distance, whatever the last
        // move was.
        const int steps = static_cast<int>(std::abs(dx) / 10);
        for (int i = 1; i <= steps; ++i) touch(platform::TouchPhase::Moved, x0 + (dx > 0 ? 10 : -10) * i, y);
        touch(platform::TouchPhase::Ended, x0 + dx, y);
        // The portraits glide to rest after the release, so their places can be checked only when
        // the snap time has passed.
        loop.advance(HeroFace::kSnapMs);
    }
};

// The place is the sum of position and offset: 10 + 100 = 110 and 20 + 50 = 70. The touch area is
// in stage coordinates and starts 20 further right.
TEST_F(HeroFaceTest, ItStandsAtTheOwnersPlaceWithTheTouchAreaOnScreen) {
    make(3);
    EXPECT_DOUBLE_EQ(face->x(), 110);
    EXPECT_DOUBLE_EQ(face->y(), 70);
    EXPECT_DOUBLE_EQ(face->touchArea().x, 130);
    EXPECT_DOUBLE_EQ(face->touchArea().y, 70);
    EXPECT_EQ(face->count(), 3);
    EXPECT_DOUBLE_EQ(face->img()[0]->x(), HeroFace::kCentreX);
    EXPECT_DOUBLE_EQ(face->img()[1]->alpha(), HeroFace::kNearAlpha);
}

// Dragging left goes to later heroes. A change tells the owner once before and once after; a drag
// that snaps back tells nothing, so the owner does not rebuild its details for the same hero.
TEST_F(HeroFaceTest, ADragOfFortyPointsSelectsTheNextHeroAndThirtySnapsBack) {
    make(3);
    drag(-40);
    EXPECT_EQ(face->selHero(), 2);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(updated, 1);
    EXPECT_DOUBLE_EQ(face->img()[1]->x(), HeroFace::kCentreX);

    make(3);
    prepared = updated = 0;
    drag(-30);
    EXPECT_EQ(face->selHero(), 1);
    EXPECT_EQ(prepared, 0);
    EXPECT_EQ(updated, 0);
    EXPECT_DOUBLE_EQ(face->img()[0]->x(), HeroFace::kCentreX);
}

// Sixty points would be enough for a change, so it is the missing earlier hero that holds the
// selection.
TEST_F(HeroFaceTest, DraggingBeforeTheFirstHeroMovesNothingUntilTakenBack) {
    make(3);
    drag(60);  // toward earlier heroes from the first
    EXPECT_EQ(face->selHero(), 1);
    EXPECT_EQ(prepared, 0);
    EXPECT_DOUBLE_EQ(face->img()[0]->x(), HeroFace::kCentreX);
}

// A jump of two places is one change: the callbacks run once, not once per place passed.
TEST_F(HeroFaceTest, ATapOnAPortraitTwoPlacesOnSelectsIt) {
    make(4);
    const auto& third = *face->img()[2];
    const platform::Rect r = third.contentBounds();
    tap(r.x + 10, r.y + 10);
    loop.advance(HeroFace::kSnapMs);
    EXPECT_EQ(face->selHero(), 3);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(updated, 1);
}

// 9 in a list of five becomes 5, 0 becomes 1, and no wish at all starts at 1.
TEST_F(HeroFaceTest, TheSelectionIsClampedToTheList) {
    make(5, 9);
    EXPECT_EQ(face->selHero(), 5);
    make(5, 0);
    EXPECT_EQ(face->selHero(), 1);
    make(5);
    EXPECT_EQ(face->selHero(), 1);
}

// Without heroData the count is 0 and nothing is drawn. With one hero the drag of 60 has nowhere
// to go, and the owner is not told.
TEST_F(HeroFaceTest, NoListShowsNothingAndOneHeroDoesNotDrag) {
    face = HeroFace::create(client, {.prepareDec = [this] { ++prepared; }});
    EXPECT_EQ(face->count(), 0);
    EXPECT_EQ(face->numChildren(), 0u);
    face->remove();
    make(1);
    drag(-60);
    EXPECT_EQ(face->selHero(), 1);
    EXPECT_EQ(prepared, 0);
}

// Higher class goes first, so hero 2 of class 3 leads despite its level 1; heroes 5 and 9 tie on
// class and level, and the lower id wins. The checks read the owner's own list, since that is what
// gets reordered.
TEST_F(HeroFaceTest, HeroesAreSortedByClassLevelAndIdUnlessTheOwnerKeepsItsOrder) {
    json list = json::array({hero(5, 100, 1, 3), hero(2, 100, 3, 1), hero(9, 100, 1, 3)});
    auto sorted = HeroFace::create(client, {.heroData = &list});
    EXPECT_EQ(list[0]["Id"], 2);
    EXPECT_EQ(list[1]["Id"], 5);
    EXPECT_EQ(list[2]["Id"], 9);
    json kept = json::array({hero(5, 100, 1, 3), hero(2, 100, 3, 1)});
    auto unsorted = HeroFace::create(client, {.heroData = &kept, .bSort = false});
    EXPECT_EQ(kept[0]["Id"], 5);
}

// The texts of the labels under a display object.
void labelTexts(const platform::DisplayObject& object, std::vector<std::string>& out) {
    // A label ends the search on its branch, so nothing inside it is looked at; other groups are
    // walked in child order.
    if (const auto* label = dynamic_cast<const cls::utils::Label*>(&object)) {
        out.push_back(label->text());
        return;
    }
    if (const auto* group = dynamic_cast<const platform::Group*>(&object))
        for (const auto& child : group->children()) labelTexts(*child, out);
}

TEST_F(HeroFaceTest, TheCorpsHeroesCarryTheirRoleNamesInTheHardcoreOrigin) {
    client.var.selectedMilPopup.popupList = ui::var::ORIGIN_HARDCORE_CORPS;
    // The role follows the place in the corps list, not the id: hero 2 comes first and is the
    // commander, hero 1 is the aide. Hero 3 is not in the corps.
    client.var.selectedCorps.heroes = json::array({hero(2), hero(1)});
    make(3);
    std::vector<std::string> commander, aide, outsider;
    // The heroes are sorted by id here, so hero 2 is the second portrait and hero 1 the first.
    labelTexts(*face->img()[1], commander);
    labelTexts(*face->img()[0], aide);
    labelTexts(*face->img()[2], outsider);
    // The escapes are the UTF-8 bytes of the word, so this check does not depend on how the source
    // file is read.
    EXPECT_NE(std::find(commander.begin(), commander.end(), "\xEC\x82\xAC\xEB\xA0\xB9\xEA\xB4\x80"),
              commander.end())
        << "사령관, byte for byte";
    EXPECT_NE(std::find(aide.begin(), aide.end(), "부관"), aide.end());
    EXPECT_EQ(outsider, std::vector<std::string>{"3"}) << "only the hidden id label";

    // The corps stays selected; the changed origin alone must take the role names away.
    client.var.selectedMilPopup.popupList = ui::var::ORIGIN_TOWN;
    make(3);
    // labelTexts appends, so the texts of the earlier carousel have to go first.
    commander.clear();
    labelTexts(*face->img()[1], commander);
    EXPECT_EQ(commander, std::vector<std::string>{"2"});
}

}  // namespace
