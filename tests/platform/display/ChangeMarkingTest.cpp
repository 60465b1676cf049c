/*
 * Checks when a change to a display object raises the change flag at the root of its tree. A
 * change that shows reaches the root from two levels down; one that sets the value already held,
 * sits outside the tree or lies under a hidden object does not. The tests therefore clear the
 * root's flag, act on an object below and read the flag at the root. The last test checks that
 * group bounds follow such changes too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/display/Text.hpp"
#include "platform/render/FontLibrary.hpp"

namespace platform {
namespace {

// A tree of root > group > shape and a text, with the root's change flag cleared.
struct ChangeMarkingTest : ::testing::Test {
    // Declared first because the text is created with it.
    FontLibrary fonts;
    std::shared_ptr<Group> root = Group::create();
    std::shared_ptr<Group> group = root->add(Group::create());
    std::shared_ptr<Shape> shape = group->add(Shape::rect(0, 0, 10, 10));
    std::shared_ptr<Text> text = group->add(Text::create(fonts, {.text = "gold"}));

    // Building the tree marks it, so the flag is cleared to leave a test with its own changes.
    ChangeMarkingTest() { root->clearChanges(); }
};

TEST_F(ChangeMarkingTest, EveryChangeThatShowsMarksTheTopOfTheTree) {
    // The changes pile up on one tree, so their order matters. The shape's own setters come before
    // its removal, since a removed object ignores them, and toFront() runs while the text still
    // lies above the shape.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"x", [&] { shape->setX(3); }},
        {"scale", [&] { shape->setScale(2, 2); }},
        {"rotation", [&] { group->setRotation(10); }},
        {"alpha", [&] { shape->setAlpha(0.5); }},
        {"tint",
         [&] {
             shape->setTint({1, 0, 0, 1});
         }},
        {"fill",
         [&] {
             shape->setFillColor({0, 1, 0, 1});
         }},
        {"stroke", [&] { shape->setStrokeWidth(2); }},
        {"size", [&] { shape->setSize(20, 20); }},
        {"reference point", [&] { shape->setReferencePoint(ReferencePoint::Center); }},
        {"order", [&] { shape->toFront(); }},
        {"insert", [&] { group->add(Shape::rect(0, 0, 1, 1)); }},
        {"remove", [&] { shape->removeSelf(); }},
        {"text", [&] { text->setText("silver"); }},
        {"text colour",
         [&] {
             text->setColor({1, 0, 0, 1});
         }},
        {"mask",
         [&] {
             group->setMask({.size = {5, 5}});
         }},
        {"visible", [&] { text->setVisible(false); }},  // last: changes under a hidden object show nothing
    };
    for (const auto& [name, change] : changes) {
        root->clearChanges();
        change();
        EXPECT_TRUE(root->hasChanges()) << name;
    }
}

TEST_F(ChangeMarkingTest, SettingWhatIsAlreadyThereChangesNothing) {
    shape->setPosition(0, 0);
    shape->setAlpha(1);
    shape->setVisible(true);
    text->setText("gold");
    EXPECT_FALSE(root->hasChanges());
}

TEST_F(ChangeMarkingTest, ChangesOffTheTreeMarkOnlyWhenTheyJoinIt) {
    auto loose = Shape::rect(0, 0, 4, 4);
    loose->setX(8);
    EXPECT_FALSE(root->hasChanges());
    group->insert(loose);
    EXPECT_TRUE(root->hasChanges());
}

TEST_F(ChangeMarkingTest, ChangesUnderAHiddenObjectMarkOnlyWhenItShowsAgain) {
    const std::vector<std::pair<std::string, std::function<void(bool)>>> hiders = {
        {"invisible", [&](bool hidden) { group->setVisible(!hidden); }},
        {"transparent", [&](bool hidden) { group->setAlpha(hidden ? 0 : 1); }},
    };
    for (const auto& [name, hide] : hiders) {
        hide(true);
        EXPECT_TRUE(root->hasChanges()) << name << ": hiding shows";
        root->clearChanges();
        // Both edits build on the current value, so the second pass changes something again: x
        // goes up by one more and "gold!" becomes "gold!!".
        shape->setX(shape->x() + 1);
        text->setText(text->text() + "!");
        shape->setVisible(false);
        shape->setVisible(true);
        EXPECT_FALSE(root->hasChanges()) << name;
        hide(false);
        EXPECT_TRUE(root->hasChanges()) << name << ": showing again shows";
        root->clearChanges();
    }
    shape->setAlpha(0);
    root->clearChanges();
    shape->setX(50);
    EXPECT_FALSE(root->hasChanges()) << "a transparent leaf's move";
}

TEST_F(ChangeMarkingTest, AGroupsBoundsFollowAGrandchildThatMoves) {
    auto inner = group->add(Group::create());
    auto far = inner->add(Shape::rect(100, 0, 10, 10));
    // The far box spans 100 to 110 and the first shape starts at 0, hence 110. Reading the width
    // between steps gives any stored bounds a chance to go stale, so the later reads show that a
    // change three levels down refreshes them.
    EXPECT_DOUBLE_EQ(root->width(), 110);
    far->setX(200);
    EXPECT_DOUBLE_EQ(root->width(), 210);
    far->setSize(20, 10);
    EXPECT_DOUBLE_EQ(root->width(), 220);
    far->removeSelf();
    EXPECT_DOUBLE_EQ(root->width(), std::max(10.0, text->width()));
}

}  // namespace
}  // namespace platform
