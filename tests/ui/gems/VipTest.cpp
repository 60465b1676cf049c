// The VIP screen: the gauge against the next grade, the effect lists of the current and the paged grade, the
// paging limits, and a purchase that redraws the screen at the new grade.
#include <gtest/gtest.h>

#include "ui/gems/GemsFixture.hpp"
#include "ui/popup/Vip.hpp"

namespace {

using gemstest::json;
using ui::popup::Vip;

// Opens the VIP screen on a chosen grade and charged amount, then reads its gauge, effect lists
// and paging state. The upper grade of the pair, `slot2Grade`, starts one above the current grade,
// stays within 1 to 7 and is set anew when a purchase reports back. The purchase links are
// replaced by stubs, so a test decides when a purchase is done.
struct VipTest : gemstest::GemsFixture {
    Vip& vip(int grade, int64_t charged) {
        json record = user(50);
        record["Vip"] = grade;
        record["CoinCharge"] = charged;
        // The record goes in before the link opens the screen, so the first drawing already uses
        // these figures.
        client().masterData.update(record);
        client().myLink.goVip();
        loop().advance(500);
        auto* screen = dynamic_cast<Vip*>(loop().scenes().scene(Vip::kSceneName));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    std::string vipText(const std::string& id, const libs::model::TextValues& values = {}) {
        return client().text.getDesc("VIP", id, values);
    }
};

TEST_F(VipTest, GradeZeroShowsTheEmptyGaugeTheSevenStartTextsAndPagesFromOne) {
    Vip& screen = vip(0, 0);
    EXPECT_EQ(screen.nextLabel(), "VIP1");
    EXPECT_EQ(screen.fillWidth(), 0);
    EXPECT_EQ(screen.gaugeText(), "0젬/100젬");
    ASSERT_EQ(screen.currentList().size(), 7u);
    EXPECT_EQ(screen.currentList()[0], vipText("VIP_EFFECT_0_1"));
    EXPECT_EQ(screen.data().slot2Grade, 1);
    EXPECT_TRUE(screen.leftButton()->getDisabled());
    EXPECT_FALSE(screen.rightButton()->getDisabled());
    // Grade 1 has the effects 6, 7 and 14 only (value 0 elsewhere).
    EXPECT_EQ(screen.pagedList(),
              (std::vector<std::string>{vipText("VIP_EFFECT_6", {"20"}), vipText("VIP_EFFECT_7", {"1"}),
                                        vipText("VIP_EFFECT_14")}));
    // Called directly although the left button is disabled: the lower limit is kept by the method
    // too.
    screen.pageLeft();
    EXPECT_EQ(screen.data().slot2Grade, 1);
}

TEST_F(VipTest, GradeSevenShowsNoNextGradeAndPagingStopsAtSeven) {
    // With no grade above 7 the gauge is empty and without text, whatever was charged, and the
    // paged grade is 7 itself instead of 8.
    Vip& screen = vip(7, 5000);
    EXPECT_TRUE(screen.nextLabel().empty());
    EXPECT_EQ(screen.fillWidth(), 0);
    EXPECT_TRUE(screen.gaugeText().empty());
    EXPECT_EQ(screen.data().slot2Grade, 7);
    EXPECT_TRUE(screen.rightButton()->getDisabled());
    EXPECT_EQ(screen.currentList(), screen.effectTexts(7));
    screen.pageRight();
    EXPECT_EQ(screen.data().slot2Grade, 7);
    // Six steps lead from 7 to 1; the other three must change nothing.
    for (int i = 0; i < 9; ++i) screen.pageLeft();
    EXPECT_EQ(screen.data().slot2Grade, 1);
    EXPECT_GT(screen.effectTexts(7).size(), screen.effectTexts(1).size()) << "rows of value 0 are left out";
}

TEST_F(VipTest, AChargeBeyondTheNextGradeFillsTheBarAndShowsBothNumbers) {
    // 450 is over the 400 needed for grade 2: the bar stops at its full width while the text keeps
    // the real amount.
    Vip& screen = vip(1, 450);
    EXPECT_EQ(screen.fillWidth(), Vip::kFillWidth);
    EXPECT_EQ(screen.gaugeText(), "450젬/400젬");
}

TEST_F(VipTest, APurchaseRedrawsTheScreenAtTheNewGrade) {
    Vip& screen = vip(0, 0);
    std::function<void()> charged, gifted;
    // Keeps the follow-up instead of opening the charge popup, so the record can change before it
    // runs.
    client().myLink.goCharge.bind([&charged](std::function<void()> onDone) { charged = std::move(onDone); });
    client().myLink.goChargeGift.bind(
        [&gifted](std::function<void()> onDone) { gifted = std::move(onDone); });
    client().var.chargeInfo.type = ui::var::ChargeInfo::kForFriend;
    // Moves the paged grade from 1 to 2. The 3 expected after the purchase is then the new grade 2
    // plus one, not the page left standing.
    screen.pageRight();
    screen.charge();
    EXPECT_EQ(client().var.chargeInfo.type, ui::var::ChargeInfo::kForOneself);
    ASSERT_TRUE(charged);
    json record = client().masterData.User;
    record["Vip"] = 2;
    record["CoinCharge"] = 400;
    client().masterData.update(record);
    // The follow-up takes no arguments, so the new grade must already be in the master data when
    // it runs.
    charged();
    EXPECT_EQ(screen.data().nowGrade, 2);
    EXPECT_EQ(screen.data().slot2Grade, 3) << "paging starts at the next grade again";
    EXPECT_EQ(screen.gaugeText(), "400젬/900젬");
    EXPECT_EQ(screen.currentList(), screen.effectTexts(2));
    screen.gift();
    ASSERT_TRUE(gifted);
    // Only the grade changes here, to show that the gift's follow-up redraws the screen as the
    // charge's does.
    record["Vip"] = 3;
    client().masterData.update(record);
    gifted();
    EXPECT_EQ(screen.data().nowGrade, 3);
}

}  // namespace
