#include "ui/control/ComboBox.hpp"

#include <gtest/gtest.h>

#include "ui/control/ControlFixture.hpp"

namespace {

using ui::control::ComboBox;
using uitest::box;

// Width 154, rows 42 high, 4 visible: the box is 202 wide and a row pitch is 68.
struct ComboBoxTest : uitest::ControlFixture {
    std::vector<std::string> chosen;
    std::vector<bool> toggles;  // the backdrop's visibility at each toggle
    std::shared_ptr<ComboBox> combo;

    void SetUp() override {
        combo = loop.stage().root().add(ComboBox::create(
            *context, 100, 50, 154, 42, 4, [this](platform::Shape& b) { toggles.push_back(b.isVisible()); }));
    }
    void addRows(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string name = "row" + std::to_string(i);
            combo->addCombo(name, i, [this, name](const platform::TapEvent&) { chosen.push_back(name); });
        }
    }
    // The screen point of a text row's middle while the list is not scrolled.
    static platform::Point rowPoint(int k) { return {100 + 10 + 50, 50 + 5 + 63.0 * (k + 1) + 20}; }
};

TEST_F(ComboBoxTest, LayoutOfAClosedBox) {
    EXPECT_DOUBLE_EQ(combo->boxWidth(), 202);
    EXPECT_EQ(box(onScreen(combo->face())), box({100, 50, 202, 42}));
    EXPECT_EQ(box(onScreen(combo->arrow().upImage())), box({100 + 153, 50 + 2, 50, 50}));
    EXPECT_EQ(box(onScreen(combo->faceCaption())), box({105, 55, 144, 44}));
    EXPECT_FALSE(combo->isOpen());
    EXPECT_FALSE(combo->list().isVisible());
    // Without rows the arrow is disabled and the box cannot be opened.
    EXPECT_TRUE(combo->arrow().getDisabled());
    tap(278, 70);
    EXPECT_FALSE(combo->isOpen());
    EXPECT_TRUE(toggles.empty());
}

TEST_F(ComboBoxTest, BackdropGrowsWithTheRowsUpToTheVisibleCount) {
    const double heights[] = {146, 214, 282, 350, 350};
    for (int k = 0; k < 5; ++k) {
        addRows(1);
        EXPECT_DOUBLE_EQ(combo->backdrop().height(), heights[k]);
    }
    EXPECT_EQ(combo->getSize(), 5u);
    EXPECT_EQ(combo->faceCaption().text(), "row0");
    EXPECT_FALSE(combo->arrow().getDisabled());
}

TEST_F(ComboBoxTest, ChoosingARowRunsItsFunctionShowsItAndCloses) {
    addRows(3);
    tap(278, 70);  // the arrow
    EXPECT_TRUE(combo->isOpen());
    EXPECT_TRUE(combo->list().isVisible());
    EXPECT_TRUE(combo->catcher().isVisible());
    EXPECT_EQ(box(onScreen(combo->catcher())), box({0, 0, 960, 640}));
    EXPECT_EQ(toggles, std::vector<bool>{false});

    const platform::Point second = rowPoint(1);
    tap(second.x, second.y);
    EXPECT_EQ(chosen, std::vector<std::string>{"row1"});
    EXPECT_EQ(combo->faceCaption().text(), "row1");
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(toggles, (std::vector<bool>{false, true}));

    combo->setFocus(2);
    EXPECT_EQ(combo->faceCaption().text(), "row2");
    combo->setFocus(99);
    EXPECT_EQ(combo->faceCaption().text(), "row2");
}

TEST_F(ComboBoxTest, TapsElsewhereLeaveTheListOpenAndDragsScrollOnlyAFullList) {
    int below = 0;
    auto screen = loop.stage().root().add(platform::Shape::rect(0, 0, 960, 640));
    screen->addTapListener([&](const platform::TapEvent&) { return ++below > 0; });
    screen->toBack();
    addRows(3);
    combo->toggle();
    tap(700, 500);
    EXPECT_EQ(below, 1);  // taps pass through the catcher
    EXPECT_TRUE(combo->isOpen());
    drag(160, 220, 160, 120);
    EXPECT_DOUBLE_EQ(combo->list().contentPosition().y, 0);

    addRows(5);
    drag(160, 220, 160, 120);
    EXPECT_LT(combo->list().contentPosition().y, 0);
}

TEST_F(ComboBoxTest, ObjectRowsSwapWithTheFace) {
    std::vector<std::shared_ptr<platform::Image>> objects;
    std::vector<int> picked;
    for (int i = 0; i < 4; ++i) {
        objects.push_back(images.newImage("obj" + std::to_string(i) + ".png", 0, 0, 60, 30));
        combo->addComboObj(
            objects.back(), i,
            [&picked, i](const platform::TapEvent&, platform::DisplayObject&) { picked.push_back(i); });
    }
    EXPECT_FALSE(combo->faceCaption().isVisible());
    EXPECT_DOUBLE_EQ(combo->backdrop().height(), 68 * 5);
    // The first object on the face, the others in the list below it.
    EXPECT_EQ(box(onScreen(*objects[0])), box({100 + 101 - 30 - 24, 50 + 6, 60, 30}));
    EXPECT_EQ(box(onScreen(*objects[1])), box({110 + 7, 55 + 42 + 15, 60, 30}));

    tap(150, 70);  // the face opens it too
    EXPECT_TRUE(combo->isOpen());
    const platform::Rect third = onScreen(*objects[2]);
    tap(third.x + 30, third.y + 15);
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(box(onScreen(*objects[2])), box({100 + 101 - 30 - 24, 50 + 6, 60, 30}));
    // The list now holds the others in the order they were added, one row apart.
    const double top = 50 + 42 + 5;
    EXPECT_DOUBLE_EQ(onScreen(*objects[0]).y, top);
    EXPECT_DOUBLE_EQ(onScreen(*objects[1]).y, top + 42);
    EXPECT_DOUBLE_EQ(onScreen(*objects[3]).y, top + 84);
    EXPECT_EQ(objects[0]->parent(), &combo->list().content());
}

}  // namespace
