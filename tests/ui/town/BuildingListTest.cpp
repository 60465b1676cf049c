// The building list's answers to what "GetBuildable" brings: the rows in their order, an empty list, a
// refusal, a quest's sparkle on its row, and the way back to the town after a construction.
#include <gtest/gtest.h>

#include "ui/popup/BuildingList.hpp"
#include "ui/town/TownFixture.hpp"

namespace {

using nlohmann::json;
using towntest::TownFixture;
using ui::popup::BuildingList;

struct BuildingListTest : TownFixture {
    BuildingList* list = nullptr;

    // The selected building has to be set before the list opens, because the list asks for the
    // siteId found there: open(4) posts "c=GetBuildable,4". The request is left unanswered, so
    // each test supplies its own reply.
    void open(int siteId) {
        client.masterData.update(user(1, {}));
        enterTown();
        client.var.selectedBuilding.data = {{"pos", {{"x", 1}, {"y", 2}}}, {"siteId", siteId}};
        go(&libs::utils::MyLink::goBuildingList);
        list = dynamic_cast<BuildingList*>(loop.scenes().scene(BuildingList::kSceneName));
    }
    // A code of 0 makes the building buildable; the negative ones used here lock it.
    static json entry(int type, int code) { return {{"BType", type}, {"ECode", code}, {"ECode2", 0}}; }
};

TEST_F(BuildingListTest, BuildableRowsComeFirstAndLockedOnesAreGreyAndRed) {
    open(4);
    ASSERT_EQ(lastBody(), "c=GetBuildable,4");
    answerLast({{"ECode", 0},
                {"Effect", 0},
                {"Buildable", {entry(12, -7054), entry(101, 0), entry(11, -7051), entry(16, 0)}}});
    const auto& rows = list->rows();
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<int> order{static_cast<int>(rows[0].entry["id"]), static_cast<int>(rows[1].entry["id"]),
                                 static_cast<int>(rows[2].entry["id"]),
                                 static_cast<int>(rows[3].entry["id"])};
    // Both groups keep the order of the reply: 101 and 16 with code 0 come first, then 12 and 11
    // with their refusals.
    EXPECT_EQ(order, (std::vector<int>{101, 16, 12, 11}));
    // Rows are checked by child position, 0 for the background and 4 for the name label, so a
    // child added before them breaks these checks.
    const auto* back = dynamic_cast<const platform::Shape*>(rows[2].group->child(0).get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->fillColor(), platform::Color::rgb255(183, 183, 183));
    const auto* name = dynamic_cast<const cls::utils::Label*>(rows[2].group->child(4).get());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Barrack");
    EXPECT_EQ(name->textObject().color(), platform::Color::rgb255(255, 55, 55));
    EXPECT_EQ(dynamic_cast<const platform::Shape*>(rows[0].group->child(0).get())->fillColor(),
              platform::Color::rgb255(245, 236, 189));
    EXPECT_DOUBLE_EQ(list->selectionFrame()->y(), 14);
    // Four rows of 147 and one 14, the same offset at which the selection frame stands, make 602.
    EXPECT_DOUBLE_EQ(list->list()->scrollSize().height, 147 * 4 + 14);
}

TEST_F(BuildingListTest, ARefusalShowsItsTextAndNoList) {
    open(4);
    answerLast({{"ECode", -7050}});
    EXPECT_EQ(hud.alerts, std::vector<std::string>{client.text.getErrorMsg(-7050)});
    // Null here, while an empty reply still creates a list, one without rows.
    EXPECT_EQ(list->list(), nullptr);
}

TEST_F(BuildingListTest, AnEmptyListShowsNoRowAndDoesNotScroll) {
    open(4);
    answerLast({{"ECode", 0}, {"Buildable", json::array()}});
    ASSERT_NE(list->list(), nullptr);
    EXPECT_TRUE(list->rows().empty());
    EXPECT_LT(list->list()->scrollSize().height, BuildingList::kView.height);
}

TEST_F(BuildingListTest, AQuestsBuildingCarriesTheSparkle) {
    int sparkles = 0;
    // Both hooks are set before open() so that they are in place when the reply fills the rows.
    // The check is true for building 16 alone, hence one sparkle for two rows.
    client.hooks.questHelperCheck = [](const std::string& kind, int id) {
        return kind == "build" && id == 16;
    };
    client.hooks.questHelperEffect = [&](double x, double) {
        ++sparkles;
        auto sparkle = platform::Shape::rect(x, 0, 10, 10);
        return std::static_pointer_cast<platform::DisplayObject>(sparkle);
    };
    open(4);
    answerLast({{"ECode", 0}, {"Buildable", {entry(101, 0), entry(16, 0)}}});
    EXPECT_EQ(sparkles, 1);
    // Row 1 is building 16. Its sparkle is the last child, so it is drawn over the rest, and its x
    // is the one the list passed to the effect hook.
    EXPECT_DOUBLE_EQ(list->rows()[1].group->children().back()->x(), 200);
}

TEST_F(BuildingListTest, AConstructionClosesTheListBackToTheTown) {
    std::function<void()> built, closed;
    // Takes the place of the construction overlay: it opens nothing and keeps both callbacks, so
    // the test decides when the overlay closes or a building is finished.
    client.myLink.goUpgrade.bind([&](std::function<void()> onBuilt, std::function<void()> onClose) {
        built = std::move(onBuilt);
        closed = std::move(onClose);
    });
    open(4);
    answerLast({{"ECode", 0}, {"Buildable", {entry(101, 0)}}});
    loop.advance(250);
    tap(centreOf(*list->rows()[0].group->child(0)));
    ASSERT_TRUE(built);
    // The tap adds id, MainLv and name to the record and keeps the pos and siteId that open() put
    // there.
    EXPECT_EQ(client.var.selectedBuilding.data, (json{{"pos", {{"x", 1}, {"y", 2}}},
                                                      {"siteId", 4},
                                                      {"id", 101},
                                                      {"MainLv", 0},
                                                      {"name", "Warehouse"}}));
    EXPECT_FALSE(list->content()->closeButton()->isVisible())
        << "the construction's close button stands alone";
    closed();  // the overlay closed without building: the list stays
    EXPECT_EQ(loop.scenes().currentSceneName(), BuildingList::kSceneName);
    EXPECT_TRUE(list->content()->closeButton()->isVisible());
    // The same onBuilt still works after onClose has run, and it is the one that leads back to the
    // town.
    built();
    loop.advance(250);
    EXPECT_EQ(loop.scenes().currentSceneName(), ui::Town::kSceneName);
}

}  // namespace
