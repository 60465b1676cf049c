// The cool-time icons on the town map: a tap takes the icon away at once, sends its command and shows what
// came back; an error shows its text and a later pass brings the icon back.
#include <gtest/gtest.h>

#include "ui/town/TownFixture.hpp"

namespace {

using nlohmann::json;
using towntest::TownFixture;

struct TownCooltimeTest : TownFixture {
    ui::Town* town = nullptr;

    void SetUp() override {
        json record = user(2, {{1, {101, 1}}, {2, {51, 1}}, {3, {74, 1}}});
        record["CoolTimeProduce"] = {{"74", {{"Remain", 0}}}};
        client.masterData.update(record);
        town = &enterTown();
    }
    const platform::Image* icon(int site) {
        const auto& icons = town->cooltime()->cooltimeIcones();
        return icons.count(site) ? icons.at(site).get() : nullptr;
    }
    // Taps the site's icon; the point it stood at.
    platform::Point tapIcon(int site) {
        const platform::Point at{icon(site)->x(), icon(site)->y()};
        tap(centreOf(*icon(site)));
        return at;
    }
    // The floating gains on the map whose first picture has that path.
    std::vector<const platform::Group*> gains(const std::string& path) {
        std::vector<const platform::Group*> found;
        for (const auto& child : town->map()->group()->children()) {
            auto* group = dynamic_cast<const platform::Group*>(child.get());
            auto* image = group && group->numChildren()
                              ? dynamic_cast<platform::Image*>(group->child(0).get())
                              : nullptr;
            if (image && image->path() == path) found.push_back(group);
        }
        return found;
    }
    json reply(json extra) {
        json r = {{"ECode", 0}, {"User", user(2, {{1, {101, 1}}, {2, {51, 1}}, {3, {74, 1}}})}};
        r.update(extra);
        return r;
    }
};

TEST_F(TownCooltimeTest, TheDonationIconSendsDonateAndOpensTheBlessingPanel) {
    ASSERT_NE(icon(2), nullptr);
    const ui::TownSite& church = *town->map()->site(2);
    EXPECT_DOUBLE_EQ(icon(2)->y(), church.pos().y - 100 - 50);
    tapIcon(2);
    EXPECT_EQ(icon(2), nullptr);
    EXPECT_EQ(lastBody(), "c=Donate,");
    answerLast(reply({{"Bless", {{"Id", 2}, {"V1", 1}, {"V2", 0}}}}));
    ASSERT_EQ(hud.blessings.size(), 1u);
    EXPECT_EQ(hud.blessings[0]["Id"], 2);
}

TEST_F(TownCooltimeTest, TheProductionIconFloatsTheItemFromWhereItStood) {
    ASSERT_NE(icon(3), nullptr);
    const platform::Point at = tapIcon(3);
    EXPECT_EQ(lastBody(), "c=ProduceItem,3");
    answerLast(reply({{"ItemId", 100}, {"Amount", 2}}));
    const auto found = gains(ui::control::ResultCollected::kSlotFrame);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_DOUBLE_EQ(found[0]->x(), at.x);
    EXPECT_NEAR(found[0]->y(), at.y + 80, 1);
    loop.advance(3100);
    EXPECT_TRUE(gains(ui::control::ResultCollected::kSlotFrame).empty());  // risen, faded and gone
}

TEST_F(TownCooltimeTest, AnErrorShowsItsTextAndALaterPassShowsTheIconAgain) {
    const platform::Point centre = centreOf(*icon(1));
    tap(centre);
    EXPECT_EQ(lastBody(), "c=ArrangeWarehouse,");
    tap(centre);  // the icon is gone: no second request
    EXPECT_EQ(t.posts().posts.size(), 1u);
    answerLast({{"ECode", -7056}});
    EXPECT_EQ(hud.alerts, std::vector<std::string>{client.text.getErrorMsg(-7056)});
    EXPECT_TRUE(gains("res/image/ui/ingame/ingame_icon_gold.png").empty());
    loop.advance(10'000);
    EXPECT_NE(icon(1), nullptr);
}

TEST_F(TownCooltimeTest, ARedrawKeepsTheIconsOnTop) {
    town->updateBuilding(client.masterData.User["Buildings"]);
    const auto& children = town->map()->group()->children();
    EXPECT_EQ(children.back().get(), icon(3));
    EXPECT_LT(indexIn(*town->map()->palace()), indexIn(*icon(1)));
}

}  // namespace
