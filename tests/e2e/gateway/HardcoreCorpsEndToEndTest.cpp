// The hardcore corps against the stand-in server over real HTTP: the weighted corps values, the posts
// filled through the hero picker, the formation sent before every way out of the picker, and the battle
// cost overlay with its confirm rule and the result dialog queued from the counter before the battle.
// Screenshots go to screenshots/gateway/.
#include <gtest/gtest.h>

#include "e2e/gateway/GatewayWorld.hpp"
#include "libs/enum/BattleType.hpp"
#include "standin/Inventory.hpp"
#include "ui/popup/BattleEntry.hpp"
#include "ui/popup/HardcoreGatewayCost.hpp"
#include "ui/popup/HardcoreGatewayForm.hpp"
#include "ui/popup/HerosList.hpp"

namespace {

using nlohmann::json;
constexpr const char* kShots = "screenshots/gateway";
using ui::popup::CorpsBattleCost;
using ui::popup::HardcoreGatewayForm;
using ui::popup::HardcoreGatewayHero;

// Builds a hero record by hand, so a test can pick its numbers: Stat holds attack first, then
// defence. corpsHero(1, 100, 80, 300) gives Name "H1", FaceId 501, Stat [100, 80] and
// LeadershipMax 300.
json corpsHero(int64_t id, int attack, int defence, int leadership) {
    return {{"Id", id}, {"Name", "H" + std::to_string(id)}, {"FaceId", 500 + id},         {"ClassId", 1},
            {"Lv", 3},  {"Stat", {attack, defence}},        {"LeadershipMax", leadership}};
}

// An empty scene registered under the battle scene's name, so a battle's way out has somewhere to
// land without a real battle screen.
struct StubScene : platform::Scene {};

// Tests fill the corps by writing selectedCorps directly or through the picker, then drive the
// form. Request counts come from the server's log, so a test clears that log just before the step
// it measures.
struct HardcoreCorpsEndToEnd : gatewaytest::GatewayWorld {
    // Bound while the fixture is constructed, so it relies on the base class having the client
    // ready by then. The array counts from 0 but post() and openPicker() count from 1: post 3 is
    // heroes[2].
    ui::var::SelectedCorps& corps = client.var.selectedCorps;

    // form() goes straight to the screen, so the popup's origin and the battle type are put in
    // place here, after the base has registered the scenes.
    void SetUp() override {
        GatewayWorld::SetUp();
        client.var.selectedMilPopup.popupList = ui::var::ORIGIN_HARDCORE_CORPS;
        shared->battleType = libs::enum_::BattleType::HARDCORECHALLENGE;
    }
    // Enters the form through the client's own link. Fill corps.heroes before calling it when the
    // form has to show those posts.
    HardcoreGatewayForm& form() {
        enter(HardcoreGatewayForm::kSceneName, [&] { client.myLink.goHardcoreGatewayForm(); });
        return scene<HardcoreGatewayForm>(HardcoreGatewayForm::kSceneName);
    }
    // Three heroes at home with a troop type in their first two cells and a stock of it.
    void armedHeroes() {
        // Must run first: it replaces the hero array with fresh copies, and cells set earlier
        // would be lost with the old heroes.
        heroesAtHome(3);
        e2e.server().withWorld([&](standin::World& world) {
            standin::Character& ann = *world.state.characterByName(1, kName);
            ann.user["Mil"] = json::array({{{"Id", 1}, {"Count", 500}}});
            ann.user["Lv"] = 10;  // the dispatch tab shows
            // Both cells name troop type 1 with a count of 0, while 500 are in stock, which leaves
            // a later edit of the formation something to change.
            for (json& hero : ann.heroes) {
                hero["MilFormed"][0] = {{"Id", 1}, {"Count", 0}};
                hero["MilFormed"][1] = {{"Id", 1}, {"Count", 0}};
                hero["LeadershipMax"] = 100;
            }
            // The client gets the same heroes as the server; otherwise the picker would work on
            // formations the server does not have.
            client.masterData.updateHeroes(ann.heroes);
            return 0;
        });
        onServer([](json&) {});
    }
    // Counts the formations sent since the request log was last cleared, not since the test began.
    std::size_t formsSent() { return logOf("Form").size(); }
    std::string abilityText() {
        return scene<HardcoreGatewayForm>(HardcoreGatewayForm::kSceneName).abilityLine()->text();
    }
};

// Two filled posts must keep the confirm locked and three must open it. The corps values are
// checked on the form's text and on the stored Stat alike.
TEST_F(HardcoreCorpsEndToEnd, TheCorpsValuesWeighTheAideAndTheAdvisorAndConfirmWaitsForThreePosts) {
    play("ann", kName);
    corps.heroes = json::array({corpsHero(1, 100, 80, 300), corpsHero(2, 50, 50, 200), nullptr});
    HardcoreGatewayForm& shown = form();
    EXPECT_TRUE(shown.confirmButton()->getDisabled());
    e2e.server().requestLog().clear();
    // The method is called directly as well as through the button, so the rule has to hold in
    // confirm() itself and not only in the disabled button.
    shown.confirm();
    tapCentre(shown.confirmButton());
    settle();
    EXPECT_TRUE(logOf("GetResourceDraftM").empty()) << "two posts: no quote";

    corps.heroes[2] = corpsHero(3, 40, 60, 100);
    // The corps was changed behind the form's back, so the test leaves for the town and enters
    // again to have the form read it.
    client.myLink.goTownFade();
    settle();
    form();
    // Leadership is the plain sum 300 + 200 + 100 = 600. Plain sums of attack and defence would
    // both be 190, so 174 and 170 show that the weights were applied, and differently for the two
    // values.
    EXPECT_EQ(abilityText(), "통솔력 : 600\n공격 : 174    방어 : 170");
    ASSERT_TRUE(corps.Stat.has_value());
    EXPECT_DOUBLE_EQ(corps.Stat->attack, 174);
    EXPECT_DOUBLE_EQ(corps.Stat->defence, 170);
    EXPECT_FALSE(shown.confirmButton()->getDisabled());
    shoot("hardcore-corps.png", kShots);
}

// Starts from a full corps and appoints the hero of another post to post 3. A hero holds one post
// at a time, so the corps ends with two heroes and the confirm locks again.
TEST_F(HardcoreCorpsEndToEnd, AppointingMovesAHeroBetweenPosts) {
    play("ann", kName);
    armedHeroes();
    // A copy, so the ids compared below stay put if the client's records change.
    const json heroes = client.masterData.Heroes;
    corps.heroes = json::array({heroes[0], heroes[1], heroes[2]});
    form().openPicker(3);
    ASSERT_TRUE(e2e.runUntil([&] { return current() == HardcoreGatewayHero::kSceneName; }));
    e2e.loop().advance(250);
    auto& picker = scene<HardcoreGatewayHero>(HardcoreGatewayHero::kSceneName);
    EXPECT_TRUE(picker.appointButton()->isVisible());
    EXPECT_EQ(picker.selectedHero()->value("Id", 0), heroes[2].value("Id", 0)) << "opened on the post's hero";
    picker.carousel()->changeSelection(1);  // the commander
    const int64_t commander = picker.selectedHero()->value("Id", 0);
    picker.appoint();
    ASSERT_TRUE(e2e.runUntil([&] { return current() == HardcoreGatewayForm::kSceneName; }));
    EXPECT_EQ(corps.post(3).value("Id", 0), commander);
    // Accepts either post as the emptied one, so the check does not depend on which hero the
    // carousel lists first.
    EXPECT_TRUE(corps.post(1).is_null() || corps.post(2).is_null()) << "the hero left the post he held";
    e2e.loop().advance(250);
    EXPECT_TRUE(scene<HardcoreGatewayForm>(HardcoreGatewayForm::kSceneName).confirmButton()->getDisabled());
}

// Each way out runs as its own round: change the formation, leave with the reply held back, and
// count the sends. The carousel round also closes the picker unchanged, which must send nothing
// more.
TEST_F(HardcoreCorpsEndToEnd, TheFormationIsSentBeforeEveryWayOutOfThePickerAndOnlyOnceAChange) {
    play("ann", kName);
    armedHeroes();
    corps.heroes = json::array({nullptr, nullptr, nullptr});
    // Resets bApplyTroops so that rounds start alike. It uses EXPECT_TRUE because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    const auto openPicker = [&] {
        client.var.selectedHero.bApplyTroops = true;
        enter(HardcoreGatewayForm::kSceneName, [&] { client.myLink.goHardcoreGatewayForm(); });
        scene<HardcoreGatewayForm>(HardcoreGatewayForm::kSceneName).openPicker(1);
        EXPECT_TRUE(e2e.runUntil([&] { return current() == HardcoreGatewayHero::kSceneName; }));
        e2e.loop().advance(250);
        return &scene<HardcoreGatewayHero>(HardcoreGatewayHero::kSceneName);
    };
    // One round of the test: take performs the exit and lands names the scene that must be current
    // afterwards, which for the carousel is the picker itself.
    struct WayOut {
        const char* name;
        std::function<void(HardcoreGatewayHero&)> take;
        std::string lands;
    };
    // The carousel step wraps over the three heroes (1 to 2, 2 to 3, 3 to 1), so it always moves
    // to another hero. The dispatch tab needs the level set in armedHeroes().
    const std::vector<WayOut> ways = {
        {"carousel",
         [](HardcoreGatewayHero& p) { p.carousel()->changeSelection(p.carousel()->selHero() % 3 + 1); },
         HardcoreGatewayHero::kSceneName},
        {"close", [](HardcoreGatewayHero& p) { p.close(); }, HardcoreGatewayForm::kSceneName},
        {"item tab", [this](HardcoreGatewayHero& p) { tapCentre(p.content()->tabs()[1]); },
         "ui.popup.HeroItem"},
        {"dispatch tab", [this](HardcoreGatewayHero& p) { tapCentre(p.content()->tabs()[2]); },
         "ui.popup.Dispatch"},
        {"appoint", [](HardcoreGatewayHero& p) { p.appoint(); }, HardcoreGatewayForm::kSceneName},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.name);
        HardcoreGatewayHero& picker = *openPicker();
        picker.editor()->fnSortMilForm(1, 4, true);
        // Cleared after the edit, so formsSent() counts only what the way out itself sends.
        e2e.server().requestLog().clear();
        // Holding the reply is what proves the scene changes on its own: the landing is checked
        // while the request is still unanswered.
        e2e.holdReply("Form");
        way.take(picker);
        EXPECT_TRUE(waitFor("Form")) << "sent on the way out";
        e2e.loop().advance(300);
        EXPECT_EQ(current(), way.lands) << "without waiting for the reply";
        e2e.releaseReplies();
        settle();
        EXPECT_TRUE(client.var.selectedHero.bApplyTroops);
        EXPECT_EQ(formsSent(), 1u);
        // Only the carousel stays in the picker, so only there can a second exit without a change
        // be tried.
        if (current() == HardcoreGatewayHero::kSceneName) {
            picker.close();  // nothing changed since the send
            settle();
            EXPECT_EQ(formsSent(), 1u) << "no second send";
        }
        // Back to the town, so the next round enters the form from outside again.
        client.myLink.goTownFade();
        settle();
    }
}

TEST(CorpsBattleCost, TheQuoteAgainstTheStockColoursItsEntriesAndDecidesTheConfirm) {
    const auto item = [](int64_t id) { return "I" + std::to_string(id); };
    const json user = {{"Res", {{"Gold", 100}, {"Lumber", 50}, {"Stone", 50}, {"Iron", 50}, {"War", 3}}}};
    // Resource costs are negative in a quote, while the overlay's text shows them positive: -101
    // becomes "101".
    const auto quote = [](int gold, json items) {
        return json{{"Gold", -gold}, {"Lumber", -50}, {"Stone", -50}, {"Iron", -50}, {"Items", items}};
    };
    const json able = {{"Id", 7}, {"Amount", 2}, {"Able", true}};
    // Against the stock above, the first case sits exactly on the limits (100 of 100 gold, 3 of 3
    // war points) and still passes. The other three each break one condition; for items the
    // quote's own Able flag decides.
    struct Case {
        const char* name;
        json quote;
        int64_t warPrice;
        bool affordable;
    };
    for (const Case& c :
         {Case{"all held", quote(100, {able}), 3, true}, Case{"gold one short", quote(101, {able}), 3, false},
          Case{"an item not held", quote(10, {able, {{"Id", 8}, {"Amount", 1}, {"Able", false}}}), 3, false},
          Case{"war points one short", quote(10, json::array()), 4, false}}) {
        SCOPED_TRACE(c.name);
        const auto cost = CorpsBattleCost::of(c.quote, user, c.warPrice, item, "War");
        ASSERT_TRUE(cost.has_value());
        EXPECT_EQ(cost->affordable, c.affordable);
    }
    const auto shortGold = CorpsBattleCost::of(quote(101, {able}), user, 3, item, "War");
    EXPECT_EQ(shortGold->resources[0].text, "101");
    EXPECT_FALSE(shortGold->resources[0].enough);
    EXPECT_TRUE(shortGold->resources[1].enough);

    // Extras are laid out two to a line with the war points last. No items give one line with War
    // alone; three items and War make four entries, so two lines: I7, I7 and then I7, War.
    const auto none = CorpsBattleCost::of(quote(1, json::array()), user, 3, item, "War");
    ASSERT_EQ(none->extras.size(), 1u);
    ASSERT_EQ(none->extras[0].size(), 1u);
    EXPECT_EQ(none->extras[0][0].text, "War(3개)");
    const auto three = CorpsBattleCost::of(quote(1, {able, able, able}), user, 3, item, "War");
    ASSERT_EQ(three->extras.size(), 2u);
    EXPECT_EQ(three->extras[0].size(), 2u);
    EXPECT_EQ(three->extras[1][0].text, "I7(2개)");
    EXPECT_EQ(three->extras[1][1].text, "War(3개)");
    EXPECT_FALSE(CorpsBattleCost::of(json{{"ECode", -1}}, user, 3, item, "War").has_value())
        << "a refusal is no quote";
}

// Runs the whole path from confirm through quote, overlay and battle to the result, once with a
// counter that earns a result dialog and once with one that does not.
TEST_F(HardcoreCorpsEndToEnd, TheCostOverlayOpensOnceAndALostBattleQueuesTheResultFromTheCounterBefore) {
    play("ann", kName);
    heroesAtHome(3);
    e2e.loop().scenes().registerScene(ui::popup::BattleEntry::kBattleScene,
                                      [] { return std::make_unique<StubScene>(); });
    ui::popup::HardcoreGatewayCost cost(client, *shared);
    // The link opens this local overlay so the test can inspect it. The lambda holds a reference,
    // so the link may be used only while this test body runs.
    client.myLink.goHardcoreGatewayCost.bind([&cost](const json& quote) { cost.open(quote); });
    // With ten stages to a lap, 13 is lap 2, stage 3. 0 is below the first stage and must queue no
    // dialog.
    for (const int64_t counter : {13, 0}) {
        SCOPED_TRACE(counter);
        onServer([counter](json& user) {
            user["BigWar"] = counter;
            for (const char* res : {"Gold", "Lumber", "Stone", "Iron"}) user["Res"][res] = 50000;
            user["Res"]["War"] = 10;
        });
        e2e.server().withWorld([&](standin::World& world) {
            standin::Character& ann = *world.state.characterByName(1, kName);
            standin::army::Inventory(ann).add(3001, 10);
            for (json& hero : ann.heroes)  // one soldier each: a loss
                for (std::size_t cell = 0; cell < hero["MilFormed"].size(); ++cell)
                    hero["MilFormed"][cell] = {{"Id", cell == 0 ? 1 : 0}, {"Count", cell == 0 ? 1 : 0}};
            client.masterData.updateHeroes(ann.heroes);
            return 0;
        });
        const json heroes = client.masterData.Heroes;
        corps.heroes = json::array({heroes[0], heroes[1], heroes[2]});
        HardcoreGatewayForm& shown = form();
        e2e.server().requestLog().clear();
        shown.confirm();
        EXPECT_TRUE(shown.confirmButton()->getDisabled()) << "until the quote";
        ASSERT_TRUE(e2e.runUntil([&] { return cost.active(); }));
        EXPECT_FALSE(shown.confirmButton()->getDisabled());
        // The quote is asked with the first post's hero id alone, whereas the battle request
        // further down carries all three ids joined by "|" in post order.
        const auto draft = logOf("GetResourceDraftM")[0].values;
        EXPECT_EQ(draft, (std::vector<std::string>{std::to_string(heroes[0].value("Id", 0)), "300"}));
        // The quote passed here is complete, so the nullptr comes from the overlay already being
        // open and not from a refused quote.
        EXPECT_EQ(
            cost.open(json{{"Gold", 0}, {"Lumber", 0}, {"Stone", 0}, {"Iron", 0}, {"Items", json::array()}}),
            nullptr)
            << "one at a time";
        ASSERT_TRUE(cost.cost().has_value());
        EXPECT_TRUE(cost.cost()->affordable);
        EXPECT_EQ(cost.extraLines().size(), 1u) << "the material and the war points on one line";
        e2e.loop().advance(300);
        if (counter == 13) shoot("hardcore-cost.png", kShots);

        const std::size_t queuedBefore = client.alert.queued();
        // Held so that the cancel can be tried while the battle is still unanswered.
        e2e.holdReply("WarBigWar");
        cost.tapConfirm();
        ASSERT_TRUE(waitFor("WarBigWar"));
        const std::string ids = std::to_string(heroes[0].value("Id", 0)) + "|" +
                                std::to_string(heroes[1].value("Id", 0)) + "|" +
                                std::to_string(heroes[2].value("Id", 0));
        EXPECT_EQ(logOf("WarBigWar")[0].values, (std::vector<std::string>{ids}));
        EXPECT_TRUE(cost.cancelButton()->getDisabled());
        cost.tapCancel();
        EXPECT_TRUE(cost.active()) << "the cancel waits for the battle";
        e2e.releaseReplies();
        ASSERT_TRUE(e2e.runUntil([&] { return !cost.active(); }));
        // The default of 2 makes a missing Result fail here too, instead of passing as a loss.
        ASSERT_NE(client.var.battleData.data.value("Result", 2), 2) << "a lost battle";
        // The stored counter is already -1 by now, so the dialog's lap and stage can only come
        // from a value taken before the battle.
        EXPECT_EQ(client.masterData.User.value("BigWar", 99), -1) << "the record after the battle is stored";
        if (counter == 13) {
            // The result is queued last, so the earlier entries are popped first and the final pop
            // is the one that shows it.
            ASSERT_EQ(client.alert.queued(), queuedBefore + 1);
            while (client.alert.queued() > 1) client.alert.pop();
            client.alert.pop();
            e2e.loop().advance(300);
            ASSERT_NE(dialog(), nullptr);
            EXPECT_TRUE(holdsText(*dialog(), client.text.getName("UI", "HARDCOREGATEWAY_RESULT", {2, 3})))
                << "lap 2, stage 3 of the counter before the battle";
            tapCentre(dialog()->btn(1));
            e2e.loop().advance(300);
        } else {
            EXPECT_EQ(client.alert.queued(), queuedBefore) << "no dialog below 1";
        }
        EXPECT_TRUE(e2e.runUntil([&] { return current() == ui::popup::BattleEntry::kBattleScene; }));
        while (client.alert.queued() > 0) client.alert.pop();
        settle();
        client.myLink.goTownFade();
        settle();
    }
}

}  // namespace
