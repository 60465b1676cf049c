// A battle fought on the stand-in server and read through the client's services over real HTTP: the record
// decodes into the typed view with every field present and typed, and the shipped data answers every static
// read of heroes, items, research and battles.

#include <gtest/gtest.h>

#include "libs/model/BattleRecord.hpp"
#include "libs/model/ChallengeModel.hpp"
#include "libs/model/DecompositionModel.hpp"
#include "libs/model/HeroModel.hpp"
#include "libs/model/RecipeModel.hpp"
#include "libs/service/ArenaService.hpp"
#include "libs/service/BWarService.hpp"
#include "libs/service/BattleService.hpp"
#include "libs/service/ChallengeService.hpp"
#include "libs/service/DispatchService.hpp"
#include "libs/service/EnchantService.hpp"
#include "libs/service/HeroItemService.hpp"
#include "libs/service/HeroListService.hpp"
#include "libs/service/RebirthService.hpp"
#include "libs/service/ResearchService.hpp"
#include "libs/service/ResearchUpgradeService.hpp"
#include "libs/service/TrainingUpgradeService.hpp"
#include "support/EndToEnd.hpp"

namespace {

using libs::model::BattleRecord;
using libs::model::BattleSide;
using libs::model::CustomEvent;
using libs::service::ServiceValue;
using nlohmann::json;

constexpr const char* kCharacter = "Ysolde";

// Each test starts from a fresh client and server. Nothing is logged in until enterGame runs, and
// the context is built from the same client, so cookies and addresses set there reach the services
// made from it.
struct ArmyEndToEndTest : ::testing::Test {
    testsupport::EndToEnd e2e;
    libs::model::ModelContext context = libs::model::ModelContext::of(e2e.client());

    // Sends a command through a bare model instance and waits for its reply.
    json call(const std::string& command, const libs::model::CommandValues& values) {
        libs::model::BaseModel model(e2e.client().requests, e2e.client().staticDb);
        std::optional<json> reply;
        model.call(command, values,
                   [&](const CustomEvent& e) { reply = e.data.value_or(json("undecodable")); });
        // gtest's ASSERT macros need a function returning void, so a timeout is recorded with
        // EXPECT and null is returned. Reading a field of that null with value() then throws,
        // which ends the test.
        EXPECT_TRUE(e2e.runUntil([&] { return reply.has_value(); })) << command;
        return reply.value_or(json());
    }

    // Logs in on game server 1 with a new character, as the account screens do.
    void enterGame() {
        const json login = call("LoginVX", {"ysolde", "secret", "digest", "1", "12", "app", 5, ""});
        const std::string guid = login.value("gUid", ""), token = login.value("authToken", "");
        // Set between the two commands: the account login answers with the id and token, and the
        // commands from LoginCheckVX on belong to game server 1.
        e2e.client().application.server.url = e2e.server().gameBase(1);
        const json check = call("LoginCheckVX", {guid, token, "digest", "Desktop", "1", 5});
        // Register needs the session this cookie stands for, and its own reply brings the cookie
        // used from then on. Both assignments must therefore stay in this order.
        e2e.client().masterData.Cookie = check.value("Cookie", "");
        const json created = call("Register", {kCharacter, 0, token, 5, "0"});
        ASSERT_EQ(created.value("ECode", -1), 0) << created.dump();
        e2e.client().masterData.Cookie = created.value("Cookie", "");
    }

    // Runs one service request and waits for its callback.
    ServiceValue await(const std::function<void(libs::service::ServiceCallback)>& send) {
        // The result is optional so that a callback delivering an empty or default value can still
        // be told from one that has not come yet.
        std::optional<ServiceValue> got;
        send([&](const ServiceValue& value) { got = value; });
        EXPECT_TRUE(e2e.runUntil([&] { return got.has_value(); }));
        return got.value_or(ServiceValue());
    }
};

// Forms an army, drafts it and fights once, then checks the record from three sides: against the
// formation sent, against the shipped data, and against the raw reply it was decoded from.
TEST_F(ArmyEndToEndTest, ABattleFromTheServerDecodesIntoTheTypedRecordWithoutLoss) {
    enterGame();
    libs::service::BattleService battle(context);
    libs::service::HeroListService heroes(context, battle);
    const ServiceValue list = await([&](auto cb) { heroes.getHeroes(cb); });
    ASSERT_TRUE(list.value().is_array() && !list.value().empty()) << list.value().dump();
    const json hero = list.value()[0];
    const int heroId = hero.value("Id", 0);
    // One cell for each of the nine slots, counted from 1: types 1, 11 and 12 go to slots 1, 2 and
    // 5 and the others stay empty. The slot checks after the battle read this layout back, so the
    // two must change together.
    ASSERT_FALSE(await([&](auto cb) { heroes.form(heroId, "1|11|0|0|12|0|0|0|0", cb); }).isCode());
    ASSERT_EQ(await([&](auto cb) { heroes.draft(heroId, cb); }).value().value("ECode", -1), 0);

    const ServiceValue reply = await([&](auto cb) { heroes.war(heroId, 3, 0, cb); });
    ASSERT_FALSE(reply.isCode()) << reply.code();
    EXPECT_TRUE(reply.value().contains("User"));
    EXPECT_TRUE(reply.value()["Heroes"].is_array());
    // Decoding does not stop at a bad field; what went wrong is collected in problems(), which is
    // printed when the check fails.
    const BattleRecord record(reply.value()["Data"]);
    EXPECT_TRUE(record.problems().empty()) << ::testing::PrintToString(record.problems());

    EXPECT_EQ(record.userName(BattleSide::Left), kCharacter);
    EXPECT_EQ(record.heroName(BattleSide::Left), hero.value("Name", ""));
    EXPECT_EQ(record.unitType(BattleSide::Left, 1), 1);
    EXPECT_EQ(record.unitType(BattleSide::Left, 5), 12);
    EXPECT_GT(record.total(BattleSide::Left, 2), 0);
    EXPECT_EQ(record.total(BattleSide::Left, 3), 0);
    // Only slots 1, 2 and 5 were filled, so their three totals must add up to the whole
    // leadership; a total read from the wrong slot would break the sum.
    EXPECT_EQ(record.leadership(BattleSide::Left), record.total(BattleSide::Left, 1) +
                                                       record.total(BattleSide::Left, 2) +
                                                       record.total(BattleSide::Left, 5));
    // Fatal, because the lookup that follows has no opponent to find without a positive id.
    ASSERT_GT(record.npcId(), 0);
    const auto npc = battle.getNPC(record.npcId());
    ASSERT_TRUE(npc) << "the opponent's name comes from the shipped data";
    EXPECT_TRUE((*npc)["name"].is_string());

    // Gathered over the whole log and checked once after it: no single entry shows all four, but
    // the battle as a whole must, or part of the decoding would go untested.
    bool heal = false, unitSkill = false, heroSkill = false, retreat = false;
    // Log positions start at 1 and run up to and including logSize().
    for (std::size_t position = 1; position <= record.logSize(); ++position) {
        const auto entry = record.logEntry(position);
        EXPECT_LT(entry.turn(), 7);
        const auto actor = entry.actorSide();
        // Skill id 0 marks a plain attack. Entries without an acting side are left out, since they
        // have no slot to look up.
        if (actor && entry.attSkillId() == 0) {
            EXPECT_GT(record.unitType(*actor, entry.actorSlot()), 0) << "a plain attack comes from a unit";
        }
        for (int slot = 1; slot <= libs::model::kFormationSlots; ++slot) {
            // A heal is skill 9500 with negative damage on the actor's own side: a damage of -30
            // there would count, while 30, or -30 on the other side, would not.
            if (actor) heal |= entry.attSkillId() == 9500 && entry.damage(*actor, slot) < 0;
            retreat |= entry.retreat(BattleSide::Left, slot) || entry.retreat(BattleSide::Right, slot);
        }
        if (entry.attSkillId() > 0 && entry.attSkillId() != 9500) {
            // The record does not say whose skill it is, so the id is looked up: found among the
            // hero battle skills it is the hero's, otherwise it counts as a unit's.
            const bool isHeroSkill = battle.getHeroBattleSkill(entry.attSkillId()).has_value();
            heroSkill |= isHeroSkill;
            unitSkill |= !isHeroSkill;
        }
    }
    EXPECT_TRUE(heal && unitSkill && heroSkill && retreat);
    // The typed view must give back exactly the data it was built from, so a field dropped or
    // altered in decoding fails here even if no check above reads it.
    EXPECT_EQ(record.json(), reply.value()["Data"]);
    EXPECT_GE(record.heroExp(), 0);
    // Three outcomes are allowed: won, drawn, or neither of them with a result of exactly 1.
    EXPECT_TRUE(record.won() || record.drawn() || record.result() == 1);
}

// Needs no login and waits for no reply: each read is answered on the spot from the data set. The
// counts and names below are tied to that data and have to follow it when its rows change.
TEST_F(ArmyEndToEndTest, TheShippedDataAnswersEveryStaticRead) {
    // The only part of a user record set up here; the reads run as race 0 without a character
    // being registered.
    e2e.client().masterData.User = {{"RaceId", 0}};
    ui::var::SelectedResearch selected;
    libs::service::ResearchService research(context);
    libs::service::ResearchUpgradeService researchUpgrade(context, selected);
    libs::service::TrainingUpgradeService training(context, {});
    libs::service::BattleService battle(context);
    libs::service::HeroListService heroList(context, battle);
    libs::service::HeroItemService items(context);
    libs::service::RebirthService rebirth(context);
    libs::service::EnchantService enchant(context);
    libs::service::DispatchService dispatch(context);
    json arenaInfo;
    libs::service::ArenaService arena(context, arenaInfo);
    libs::service::BWarService bwar(context);
    libs::service::ChallengeService challenge(context);
    const libs::model::HeroModel heroModel(context);
    const libs::model::DecompositionModel decomposition(context);
    const libs::model::RecipeModel recipes(context);
    const libs::model::BWarModel bwarModel(context);

    EXPECT_FALSE(research.getRSCH(0).empty());
    EXPECT_TRUE(research.getResearch(0, 12, 1));
    EXPECT_FALSE(researchUpgrade.getResourceInfo(1, 1).arr.empty());
    EXPECT_NE(researchUpgrade.getResearchEffect(1, 1).find("5"), std::string::npos);
    for (int trainingId = 0; trainingId < 4; ++trainingId) {
        EXPECT_TRUE(training.getResourceInfo(trainingId, 1).v) << trainingId;
        // The effect text is a template, and a "{0}" still in it means the value for this level
        // was not filled in.
        EXPECT_EQ(training.getTrainingEffect(trainingId, 1).find("{0}"), std::string::npos) << trainingId;
    }
    EXPECT_EQ((*items.getItem(1003))["name"], "Short Sword");
    EXPECT_TRUE(items.getElixir(5001));
    EXPECT_TRUE(items.getEnchantRate(1));
    EXPECT_TRUE(enchant.getEnchant(1));
    EXPECT_TRUE(rebirth.getRebirth(1));
    EXPECT_TRUE(rebirth.getRebirthReq(1, 0));
    EXPECT_TRUE(recipes.getrecipe(4001));
    EXPECT_EQ(decomposition.getCompositionList(2).size(), 2u);
    EXPECT_TRUE(decomposition.getDecompositionProb(1));
    EXPECT_TRUE(heroList.getSkill(1));
    EXPECT_TRUE(heroList.getBuff(1));
    EXPECT_TRUE(heroList.getMilitary(1));
    EXPECT_EQ(heroList.getPopuValue(121), 3);
    EXPECT_EQ(heroModel.getNamedHero(0).size(), 2u);
    EXPECT_TRUE(dispatch.getRate(1));
    EXPECT_TRUE(dispatch.getRes(3));
    EXPECT_TRUE(dispatch.getPrice(0));
    EXPECT_EQ(arena.getArena(0).size(), 2u);
    EXPECT_EQ(bwar.getBWar(3).size(), 1u);
    EXPECT_TRUE(bwarModel.getBWarBg(3));
    EXPECT_EQ(challenge.getChallengeNPCList().size(), 10u);
    EXPECT_EQ(challenge.getHardcoreChallengeNPCList().size(), 10u);
    EXPECT_TRUE(challenge.getChallengeDif(1));
    EXPECT_TRUE(challenge.getHardcoreChallengeDif(1));
    EXPECT_EQ(battle.getAttackType(12), 2);
    EXPECT_EQ(battle.getPopuvalue().size(), 9u);
    // The replay picks effects by number: every skill the stand-in's battles use has a numeric `ani`.
    for (const int skill : {101, 102, 9500}) {
        // Stays false when no row has this id, so a missing row and an `ani` that is not a number
        // both fail the check below.
        bool found = false;
        for (const auto& row : battle.getBattleSkillAni())
            if (row.value("id", 0) == skill) found = row["ani"].is_number();
        EXPECT_TRUE(found) << skill;
        // A lone space is treated as the text of a skill that has no name.
        EXPECT_NE(e2e.client().text.getName("HEROSKILL", skill), " ") << skill;
    }
    for (const auto& row : battle.getHeroBattleSkillAll()) EXPECT_TRUE(row["ani"].is_number());
    EXPECT_EQ((*battle.getHeroBattleSkill(1))["reqcnt"], 3);
}

}  // namespace
