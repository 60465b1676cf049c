// The formation editor: how many soldiers each cell gets from the stock, which slot lies under a point, the
// moves that mark the formation as changed, the formation quest's immediate send and the troop type
// selection it opens.
#include <gtest/gtest.h>

#include "libs/enum/MyColorCode.hpp"
#include "platform/log/LogCapture.hpp"
#include "ui/control/MilitaryForm.hpp"
#include "ui/heroes/HeroesFixture.hpp"
#include "ui/popup/MilitarySelect.hpp"

namespace {

using heroestest::json;
using ui::control::MilitaryForm;

json formation(const std::vector<int>& ids) {
    json cells = json::array();
    // Ids beyond those given are filled up with 0: {1, 1, 1} gives three occupied cells and six
    // empty ones.
    for (int cell = 0; cell < 9; ++cell)
        cells.push_back(
            {{"Id", cell < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(cell)] : 0}});
    return cells;
}

TEST(MilitaryFormCounts, CellsDrawOnTheStockInSlotOrder) {
    struct Case {
        const char* what;
        std::vector<int> ids;
        int64_t stock;
        double popu;
        std::vector<int64_t> soldiers, uLS;
        std::vector<bool> full;
    };
    // With LeadershipMax 100 a cell takes up to 20, and the item bonus of 40 does not raise that.
    // At population 1, a stock of 50 gives 20, 20 and the remaining 10, which is not full. At
    // population 3, six soldiers make only 18, so a seventh is added and uLS becomes 7 x 3 = 21.
    const Case cases[] = {
        {"three cells, stock 50", {1, 1, 1}, 50, 1, {20, 20, 10}, {20, 20, 10}, {true, true, false}},
        {"one cell, stock 19: (19 + 1) x 1 covers 20", {1}, 19, 1, {20}, {20}, {true}},
        {"population 3", {1}, 50, 3, {7}, {21}, {true}},
        {"no stock", {1, 0, 1}, 0, 1, {0, 0, 0}, {0, 0, 0}, {false, false, false}},
    };
    for (const Case& c : cases) {
        const json hero = {
            {"LeadershipMax", 100}, {"LeadershipMaxItem", 40}, {"MilFormed", formation(c.ids)}};
        const json mil = json::array({{{"Id", 1}, {"Count", c.stock}}});
        const auto counts =
            MilitaryForm::countCells(hero, mil, [&](int) { return std::optional<double>(c.popu); });
        for (std::size_t slot = 0; slot < c.ids.size(); ++slot) {
            // An empty cell has no count at all, while an occupied cell without stock has one with
            // 0 soldiers; callers have to tell the two apart.
            if (c.ids[slot] == 0) {
                EXPECT_FALSE(counts[slot]) << c.what;
                continue;
            }
            ASSERT_TRUE(counts[slot]) << c.what;
            EXPECT_EQ(counts[slot]->soldiers, c.soldiers[slot]) << c.what << " slot " << slot + 1;
            EXPECT_EQ(counts[slot]->uLS, c.uLS[slot]) << c.what << " slot " << slot + 1;
            EXPECT_EQ(counts[slot]->full, c.full[slot]) << c.what << " slot " << slot + 1;
        }
    }
}

TEST(MilitaryFormGrid, SlotsAndPoints) {
    // The front line lies at x 314, the middle at 157 and the back at 0. Within each line the
    // first slot is the middle row, then the top, then the bottom: 1, 2, 3, then 4, 5, 6, then 7,
    // 8, 9.
    const platform::Point front = MilitaryForm::fnGetTroopXY(1), top = MilitaryForm::fnGetTroopXY(5),
                          back = MilitaryForm::fnGetTroopXY(9);
    EXPECT_EQ(std::make_pair(front.x, front.y), std::make_pair(314.0, 157.0));
    EXPECT_EQ(std::make_pair(top.x, top.y), std::make_pair(157.0, 0.0));
    EXPECT_EQ(std::make_pair(back.x, back.y), std::make_pair(0.0, 314.0));
    struct Case {
        double x, y;
        int slot;
    };
    // The borders differ by axis. At x 157 a point already belongs to the middle line, but at y
    // 157 it is still in the top row, and at y 314 still in the middle row. A point outside the
    // grid goes to the nearest slot, so x -40 counts as the back line.
    const Case cases[] = {
        {400, 10, 2},  {400, 157, 2}, {400, 158, 1}, {400, 400, 3},  // front line, y 157 is the top row
        {200, 200, 4}, {157, 0, 5},   {300, 314, 4}, {200, 315, 6},  // middle line
        {10, 100, 8},  {0, 200, 7},   {100, 500, 9},                 // back line
        {-40, 200, 7}, {100, -30, 8}, {900, 200, 1},                 // beyond the grid
    };
    for (const Case& c : cases) EXPECT_EQ(MilitaryForm::fnGetTroopPos(c.x, c.y), c.slot) << c.x << "," << c.y;
}

struct MilitaryFormTest : heroestest::HeroesFixture {
    std::shared_ptr<MilitaryForm> form;
    int leadershipRefreshes = 0;

    MilitaryFormTest() {
        store(user(json::array({{{"Id", 1}, {"Count", 50}}})));
        json first = hero(1);
        first["MilFormed"] = formation({1, 1, 1});
        storeHeroes(json::array({first, hero(2)}));
        form = MilitaryForm::createFrom(client, 100, 40);
        // Set before fnUpdate(), so the first build is counted and each test starts with
        // leadershipRefreshes at 1.
        form->_fnUseLeadership = [this] { ++leadershipRefreshes; };
        loop.stage().root().insert(form);
        form->fnUpdate(client.masterData.Heroes[0]);
    }
    // Slots count from 1, the array from 0.
    MilitaryForm::Cell& cell(int slot) { return *form->milData()[static_cast<std::size_t>(slot - 1)]; }
    // Looks the record up at each call, because a reply or an update may replace the heroes in
    // between.
    json& cells() { return client.masterData.Heroes[0]["MilFormed"]; }
    // The centre of a slot on the stage.
    platform::Point centre(int slot) const {
        const platform::Point at = MilitaryForm::fnGetTroopXY(slot);
        // 100 and 40 repeat the position given to createFrom() and have to change with it.
        return {100 + at.x + MilitaryForm::kCell / 2, 40 + at.y + MilitaryForm::kCell / 2};
    }
    void dragSlot(int from, int to) {
        const platform::Point a = centre(from), b = centre(to);
        touch(platform::TouchPhase::Began, a.x, a.y);
        touch(platform::TouchPhase::Moved, (a.x + b.x) / 2, (a.y + b.y) / 2);
        touch(platform::TouchPhase::Moved, b.x, b.y);
        touch(platform::TouchPhase::Ended, b.x, b.y);
        // Gives the drop animation time to end before the cells are checked or touched again.
        loop.advance(1000);
    }
    void inProgress(int questId) {
        json record = client.masterData.User;
        // QValues and Completed belong together by index, so the one quest needs one matching
        // entry, false for not yet done.
        record["QProgress"] = {{"QValues", json::array({{{"Id", questId}}})},
                               {"Completed", json::array({false})}};
        store(record);
    }
};

TEST_F(MilitaryFormTest, ABuildShowsTheCountsInTheirColoursAndTheLeadershipUsed) {
    EXPECT_EQ(cell(1).count.get()->text(), "20");
    EXPECT_EQ(cell(3).count.get()->text(), "10");
    EXPECT_EQ(cell(1).count.get()->textObject().color(),
              cls::utils::colorOf(libs::enum_::MyColorCode::get("TROOP_AMT")));
    // Slot 3 got 10 of its 20 soldiers, and a cell that is not full is drawn in the error colour.
    EXPECT_EQ(cell(3).count.get()->textObject().color(),
              cls::utils::colorOf(libs::enum_::MyColorCode::get("error")));
    EXPECT_EQ(form->leadershipUsed(), 50);
    // Building writes uLS back into the hero record for occupied cells; empty ones do not get the
    // field.
    EXPECT_EQ(cells()[2]["uLS"], 10);
    EXPECT_FALSE(cells()[3].contains("uLS"));
    EXPECT_EQ(leadershipRefreshes, 1);
}

TEST_F(MilitaryFormTest, ACellThatIsNoRecordIsShownEmptyWithALogLine) {
    // Values that are no objects stand in for cells 2 and 4 here; the log counts cells from 1.
    cells()[1] = 7;
    cells()[3] = "eleven";
    platform::LogCapture logs;
    EXPECT_NO_THROW(form->fnRefresh());
    EXPECT_TRUE(logs.contains("formation cell 2 is no record", platform::LogLevel::Warn));
    EXPECT_TRUE(logs.contains("formation cell 4 is no record", platform::LogLevel::Warn));
    EXPECT_EQ(cell(1).count.get()->text(), "20");
    // Cell 2 no longer takes a share: 50 - 20 leaves 30, so cell 3 fills up to 20 and the
    // leadership used is 40.
    EXPECT_EQ(cell(3).count.get()->text(), "20") << "the stock goes to the cells that are records";
    EXPECT_EQ(cells()[1], 7) << "the record stays as the server sent it";
    EXPECT_EQ(form->leadershipUsed(), 40);
    // A cell that is no record must also survive being picked up.
    EXPECT_NO_THROW(dragSlot(2, 1));
}

TEST_F(MilitaryFormTest, ADropASwapAndATwoTapExchangeEachMarkTheFormationUnsent) {
    auto& selected = client.var.selectedHero;
    // The mark is set to true before each of the three moves, so finding it false proves that this
    // very move cleared it.
    selected.bApplyTroops = true;
    dragSlot(1, 4);  // onto an empty cell
    EXPECT_FALSE(selected.bApplyTroops);
    EXPECT_EQ(cells()[0]["Id"], 0);
    EXPECT_EQ(cells()[3]["Id"], 1);

    cells()[1]["Id"] = 11;
    // The record was changed directly, so the editor has to read it again before the next move.
    form->fnRefresh();
    selected.bApplyTroops = true;
    form->fnSortMilForm(2, 4, false);  // onto a filled cell: the two swap
    loop.advance(1000);
    EXPECT_FALSE(selected.bApplyTroops);
    EXPECT_EQ(cells()[1]["Id"], 1);
    EXPECT_EQ(cells()[3]["Id"], 11);

    selected.bApplyTroops = true;
    tapCentre(cell(9));  // an empty cell becomes the target; the troops show their marks
    EXPECT_EQ(form->exchangePos(), 9);
    EXPECT_TRUE(cell(3).blinkImg->isVisible());
    // The chosen target must outlast the blinking, so a late second tap still completes the
    // exchange.
    loop.advance(25000);  // the blinking has long run out
    tapCentre(cell(3));
    loop.advance(1000);
    EXPECT_FALSE(selected.bApplyTroops);
    EXPECT_EQ(cells()[8]["Id"], 1);
    EXPECT_EQ(cells()[2]["Id"], 0);
    EXPECT_FALSE(form->exchangePos());
    for (const auto& c : form->milData()) EXPECT_FALSE(c->blinkImg->isVisible());
}

TEST_F(MilitaryFormTest, TheFormationQuestSendsAMoveIntoTheBackLineAtOnce) {
    inProgress(200063);
    // Leaves the types 0, 1, 1, 1 in slots 1 to 4. Only a move into slots 7 to 9, the back line,
    // triggers the quest's send.
    form->fnSortMilForm(1, 4, false);
    EXPECT_EQ(postsOf("Form"), 0u) << "the middle line completes nothing";
    client.var.selectedHero.bApplyTroops = true;
    dragSlot(4, 8);
    ASSERT_EQ(postsOf("Form"), 1u);
    const std::string body = lastBodyOf("Form");
    // After both moves slot 1 and slot 4 are empty and the soldier stands in slot 8, so the nine
    // cells read 0|1|1|0|0|0|0|1|0.
    EXPECT_NE(body.find("0%7c1%7c1%7c0%7c0%7c0%7c0%7c1%7c0"), std::string::npos) << body;
    EXPECT_FALSE(client.var.selectedHero.bApplyTroops) << "the move cleared it";

    json replied = client.masterData.Heroes[0];
    // The changed level shows that the records of the reply were really stored.
    replied["Lv"] = 2;
    answer("Form",
           {{"ECode", 0}, {"User", client.masterData.User}, {"Heroes", json::array({replied, hero(2)})}});
    EXPECT_EQ(client.masterData.Heroes[0]["Lv"], 2);
    EXPECT_EQ(cell(8).id, 1) << "built again on the reply";
    // One refresh came from the constructor and one from the rebuild on the reply; the two moves
    // add none.
    EXPECT_EQ(leadershipRefreshes, 2);
    EXPECT_FALSE(client.var.selectedHero.bApplyTroops) << "the quest's own send leaves the flag";
}

TEST_F(MilitaryFormTest, AFormErrorShowsItsTextAndRunsNothing) {
    bool ran = false;
    form->fnSetForm([&](const json&) { ran = true; });
    // The reply is a bare number instead of an object with an ECode, and it must be treated as an
    // error too.
    answer("Form", 7);
    EXPECT_FALSE(ran);
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(client.masterData.Heroes.size(), 2u);
}

TEST_F(MilitaryFormTest, ATypeChosenForACellIsWrittenAndTheGridRebuilt) {
    ui::popup::MilitarySelect select(client);
    // The binding holds select by reference, so select has to live until the last call through the
    // opener.
    client.myLink.goMilitarySelect.bind(
        [&select](std::shared_ptr<json> cells, int slot, std::function<void()> onClose) {
            select.open(std::move(cells), slot, std::move(onClose));
        });
    client.var.selectedHero.bApplyTroops = true;
    client.hooks.tutorial.MilSelSlot();  // the tutorial taps the first filled cell
    ASSERT_TRUE(select.activity());
    // The reply lists the types on offer; with ECode 0 this one gets a row that can be tapped.
    answer("GetDraftable", json::array({{{"mId", 11}, {"ECode", 0}}}));
    ASSERT_EQ(select.rows().size(), 1u);
    loop.advance(250);  // faded in
    tapCentre(*select.rows()[0].group.lock());
    EXPECT_FALSE(select.activity());
    EXPECT_EQ(cells()[0]["Id"], 11);
    EXPECT_EQ(cell(1).id, 11);
    // The stock holds type 1 only, so the cell keeps its new type with 0 soldiers instead of
    // becoming empty.
    EXPECT_EQ(cell(1).count.get()->text(), "0") << "no spearmen in stock";
    EXPECT_FALSE(client.var.selectedHero.bApplyTroops);
    EXPECT_EQ(leadershipRefreshes, 2);
}

}  // namespace
