#include "ui/control/MyButton.hpp"

#include <gtest/gtest.h>

#include "ui/control/ControlFixture.hpp"

namespace {

namespace EffectType = libs::enum_::EffectType;
using ui::control::CaptionAlign;
using ui::control::MyButton;
using ui::control::MyButtonType;
using uitest::box;

struct MyButtonTest : uitest::ControlFixture {
    std::shared_ptr<MyButton> button(MyButtonType kind, const std::string& caption = "",
                                     CaptionAlign align = CaptionAlign::Center) {
        auto b = loop.stage().root().add(MyButton::create(*context, kind, caption, align));
        b->setPosition(100, 100);
        return b;
    }
};

TEST_F(MyButtonTest, EverySkinDrawsItsThreeImagesAtItsSize) {
    for (const auto& skin : libs::enum_::buttonSkins()) {
        SCOPED_TRACE(skin.offImage());
        auto b = button(skin.kind);
        b->setActivity(true);
        b->setDisable(true);
        draw();
        const std::string images[] = {skin.offImage(), skin.onImage(), skin.disabledImage()};
        ASSERT_EQ(renderer.count(platform::DrawRecord::Kind::Image), 3u);
        for (int i = 0; i < 3; ++i) {
            const auto& record = renderer.records()[static_cast<std::size_t>(i)];
            EXPECT_EQ(record.path, images[i]);
            EXPECT_TRUE(record.missing);  // no art: a placeholder of the skin's size
            EXPECT_EQ(box(record.dest), box({100, 100, double(skin.w), double(skin.h)}));
        }
        b->removeSelf();
    }
    EXPECT_THROW(MyButton::create(*context, static_cast<MyButtonType>(999)), std::invalid_argument);
}

TEST_F(MyButtonTest, TheCaptionChoosesTheClickSound) {
    const struct {
        std::string caption;
        std::vector<int> sound;
    } cases[] = {
        {uitest::kConfirm, {EffectType::C_YES}},
        {uitest::kCancel, {EffectType::C_NO}},
        {uitest::kBack, {EffectType::C_NO}},
        {"Upgrade", {EffectType::COMMONBUTTON}},
        {" ", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("caption '" + c.caption + "'");
        auto b = button(MyButtonType::GREEN_NORMAL, c.caption);
        touch(platform::TouchPhase::Began, 180, 128);
        EXPECT_TRUE(playedEffects().empty());
        touch(platform::TouchPhase::Ended, 180, 128);  // no tap listener needed
        EXPECT_EQ(playedEffects(), c.sound);
        b->removeSelf();
    }
}

TEST_F(MyButtonTest, CaptionAlignments) {
    auto centred = button(MyButtonType::GREEN_NORMAL, "Go");
    const auto c = onScreen(centred->txt());
    EXPECT_DOUBLE_EQ(c.x + c.width / 2, 100 + 83);
    EXPECT_DOUBLE_EQ(c.y + c.height / 2, 100 + 28);
    EXPECT_EQ(centred->txt().textObject().color(), platform::Color::rgb255(255, 255, 255));
    EXPECT_DOUBLE_EQ(centred->txt().textObject().fontSize(), 27);
    centred->update("A longer caption");
    EXPECT_EQ(centred->getLabel(), "A longer caption");
    const auto after = onScreen(centred->txt());
    EXPECT_DOUBLE_EQ(after.x + after.width / 2, 100 + 83);

    const auto left = onScreen(button(MyButtonType::LIST, "Left", CaptionAlign::Left)->txt());
    EXPECT_DOUBLE_EQ(left.x, 120);
    EXPECT_DOUBLE_EQ(left.y + left.height / 2, 125);
    const auto right = onScreen(button(MyButtonType::LIST, "Right", CaptionAlign::Right)->txt());
    EXPECT_DOUBLE_EQ(right.right(), 100 + 340 - 20);
    EXPECT_DOUBLE_EQ(right.y, 105);
}

TEST_F(MyButtonTest, TouchesAreSwallowedAndThePressedLookNeedsTheInset) {
    int below = 0;
    auto under = loop.stage().root().add(platform::Shape::rect(0, 0, 960, 640));
    under->addTouchListener([&](const platform::TouchEvent&) { return ++below > 0; });
    under->toBack();
    auto b = button(MyButtonType::GREEN);  // 106 x 56 at (100, 100)
    int taps = 0;
    b->addTapListener([&](const platform::TapEvent&) { return ++taps > 0; });

    touch(platform::TouchPhase::Began, 103, 130);  // 3 px inside: no pressed look
    EXPECT_FALSE(b->downImage().isVisible());
    touch(platform::TouchPhase::Ended, 103, 130);
    EXPECT_EQ(taps, 1);
    touch(platform::TouchPhase::Began, 106, 106);  // 6 px inside
    EXPECT_TRUE(b->downImage().isVisible());
    touch(platform::TouchPhase::Moved, 107, 107);
    EXPECT_FALSE(b->downImage().isVisible());
    touch(platform::TouchPhase::Ended, 107, 107);
    EXPECT_EQ(below, 0);

    b->setIsTabBtn(true);
    touch(platform::TouchPhase::Began, 150, 130);
    EXPECT_FALSE(b->downImage().isVisible());
    touch(platform::TouchPhase::Ended, 150, 130);
    b->setIsTabBtn(false);

    b->setActivity(true);
    touch(platform::TouchPhase::Began, 150, 130);
    touch(platform::TouchPhase::Ended, 150, 130);
    EXPECT_TRUE(b->downImage().isVisible());
    b->setActivity(false);
    EXPECT_FALSE(b->downImage().isVisible());
}

TEST_F(MyButtonTest, ADisabledButtonLooksDisabledPlaysNothingAndItsTapListenerDoesNotHearIt) {
    auto b = button(MyButtonType::GREEN_NORMAL, uitest::kConfirm);
    int taps = 0;
    b->addTapListener([&](const platform::TapEvent&) { return ++taps > 0; });
    EXPECT_FALSE(b->getDisabled());
    b->setDisable(true);
    EXPECT_TRUE(b->getDisabled());
    EXPECT_TRUE(b->disableImage().isVisible());
    touch(platform::TouchPhase::Began, 180, 128);
    EXPECT_FALSE(b->downImage().isVisible());
    touch(platform::TouchPhase::Ended, 180, 128);
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_EQ(taps, 0);

    b->setDisable(false);
    EXPECT_FALSE(b->disableImage().isVisible());
    touch(platform::TouchPhase::Began, 180, 128);
    EXPECT_TRUE(b->downImage().isVisible());
    touch(platform::TouchPhase::Ended, 180, 128);
    EXPECT_EQ(playedEffects(), std::vector<int>{EffectType::C_YES});
    EXPECT_EQ(taps, 1) << "enabled again, it is heard again";
}

TEST_F(MyButtonTest, BlinkSwapsEverySecondAndStopsAtTheNextStep) {
    auto b = button(MyButtonType::HELP);
    b->setBlink(true);
    loop.advance(999);
    EXPECT_FALSE(b->downImage().isVisible());
    loop.advance(1);
    EXPECT_TRUE(b->downImage().isVisible());
    EXPECT_FALSE(b->upImage().isVisible());
    loop.advance(1000);
    EXPECT_FALSE(b->downImage().isVisible());
    EXPECT_TRUE(b->upImage().isVisible());

    b->setBlink(true);  // already blinking: nothing changes
    loop.advance(300);
    b->setBlink(false);
    b->setBlink(true);
    b->setBlink(false);
    loop.advance(699);
    EXPECT_FALSE(b->downImage().isVisible());
    loop.advance(1);  // the step after the stop: normal look, and no further step
    EXPECT_TRUE(b->upImage().isVisible());
    EXPECT_FALSE(b->downImage().isVisible());
    EXPECT_EQ(loop.timers().activeCount(), 0u);
    loop.advance(3000);
    EXPECT_TRUE(b->upImage().isVisible());
    EXPECT_FALSE(b->downImage().isVisible());
}

TEST_F(MyButtonTest, NewIconCentresTheIconOnItsLooks) {
    auto normal = images.newImage("a.png", 0, 0, 100, 80);
    auto pressed = images.newImage("b.png", 0, 0, 100, 80);
    auto icon = images.newImage("c.png", 0, 0, 40, 20);
    auto group = MyButton::newIcon(normal, pressed, icon);
    EXPECT_FALSE(pressed->isVisible());
    EXPECT_EQ(box(onScreen(*icon)), box({30, 30, 40, 20}));
    EXPECT_EQ(group->icon.get(), icon.get());
    EXPECT_FALSE(group->hasTouchListeners());
}

}  // namespace
