// The stand-in's battle: deterministic for a seed, a log the replay can play, and counts that add up.

#include <gtest/gtest.h>

#include "standin/BattleSim.hpp"

namespace standin::battle {
namespace {

using nlohmann::json;

// Three of the slots are filled, 0, 1 and 4. The last gets half the men, rounded down: 25 gives
// 12.
Side side(const std::string& hero, int skillId, std::int64_t men) {
    Side s;
    s.heroName = hero;
    s.faceId = 11;
    s.attack = 12;
    s.defence = 10;
    s.skillId = skillId;
    s.army[0] = {1, men};
    s.army[1] = {11, men};
    s.army[4] = {101, men / 2};
    return s;
}

TEST(BattleSim, TheSameSidesAndSeedGiveTheSameBattle) {
    const Side left = side("Aldric", 0, 40), right = side("Bandit", 1, 40);
    EXPECT_EQ(fight(left, right, 1, 7).record, fight(left, right, 1, 7).record);
    // Another seed must change the log itself, not merely some other field of the record.
    EXPECT_NE(fight(left, right, 1, 7).record["BLog"], fight(left, right, 1, 8).record["BLog"]);
}

TEST(BattleSim, TheLogHoldsHitsSkillsAHealARetreatADefendersSkillAndAnEntryWithoutActor) {
    // One battle has to show all the kinds of entry at once, so the seed and the uneven sides, 40
    // against 25, belong together. A change in the rules or in the order of random draws may call
    // for another seed.
    const Outcome outcome = fight(side("Aldric", 2, 40), side("Bandit", 1, 25), 1, 42);
    const json& log = outcome.record["BLog"];
    bool plain = false, unitSkill = false, heroSkill = false, heal = false, retreat = false, noActor = false;
    bool noActorLossAndHeal = false, defSkill = false;
    for (const auto& entry : log) {
        const int skill = entry["AttSkillId"];
        plain |= skill == 0 && entry["Attacker"] != 255;
        unitSkill |= skill == kStrikeSkill;
        heroSkill |= skill == 1 || skill == 2;
        noActor |= entry["Attacker"] == 255;
        // 255 marks an entry without an actor. Positive damage is a loss and negative a heal, and
        // at least one such entry must hold both.
        if (entry["Attacker"] == 255) {
            bool loss = false, healed = false;
            for (const auto& sideDamage : entry["Damage"])
                for (const auto& value : sideDamage) {
                    loss |= value.get<int>() > 0;
                    healed |= value.get<int>() < 0;
                }
            noActorLossAndHeal |= loss && healed;
        }
        for (const auto& value : entry["DefSkillId"]) defSkill |= value.get<int>() > 0;
        if (skill == kHealSkill) {
            // A heal has to show on the healer's own side, so the other side's numbers are not
            // looked at.
            const std::size_t actor = entry["Attacker"] == 0 ? 0 : 1;
            for (const auto& value : entry["Damage"][actor]) heal |= value.get<int>() < 0;
        }
        for (const auto& sideRetreats : entry["Retreat"])
            for (const auto& value : sideRetreats) retreat |= value.get<bool>();
        // Turns count from 0, so the last one is kTurns - 1.
        EXPECT_LT(entry["Turn"].get<int>(), kTurns);
    }
    EXPECT_TRUE(plain && unitSkill && heroSkill && heal && retreat && noActor) << log.dump();
    EXPECT_TRUE(noActorLossAndHeal && defSkill) << log.dump();
}

TEST(BattleSim, NoUnitEndsBelowZeroAndTheSurvivorsAreTheLogApplied) {
    // Twenty seeds, with the left side growing from 31 to 50 men, cover battles of differing
    // balance.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const Outcome outcome = fight(side("A", 3, 30 + seed), side("B", 1, 50), 2, seed);
        for (std::size_t s = 0; s < 2; ++s) {
            for (std::size_t slot = 0; slot < kSlots; ++slot) {
                std::int64_t men = outcome.record["Total"][s][slot];
                for (const auto& entry : outcome.record["BLog"]) {
                    // The count is checked after each entry, not just at the end, because a later
                    // heal could hide a dip below zero. Negative damage adds men back.
                    men -= entry["Damage"][s][slot].get<std::int64_t>();
                    EXPECT_GE(men, 0) << "seed " << seed;
                }
                EXPECT_EQ(men, outcome.survivors[s][slot]) << "seed " << seed;
            }
        }
        EXPECT_EQ(outcome.record["Result"], outcome.result);
    }
}

TEST(BattleSim, TheRecordNamesBothSidesAndTheirStartingStrength) {
    Side left = side("Aldric", 0, 40);
    left.userName = "Aria";
    left.army[8] = {7, 99};  // no such troop type: the slot stays empty
    const Outcome outcome = fight(left, side("Bandit", 1, 40), 3, 5);
    const json& record = outcome.record;
    EXPECT_EQ(record["UserName"], json({"Aria", ""}));
    EXPECT_EQ(record["HeroName"], json({"Aldric", "Bandit"}));
    EXPECT_EQ(record["MType"][0], json({1, 11, 0, 0, 101, 0, 0, 0, 0}));
    EXPECT_EQ(record["Total"][0], json({40, 40, 0, 0, 20, 0, 0, 0, 0}));
    // A man of type 101 counts twice: 40 + 40 + 20 * 2 is 120. The 99 men of the unknown type add
    // nothing.
    EXPECT_EQ(record["Leadership"][0], 40 + 40 + 20 * 2);
    EXPECT_EQ(record["AttDef"][0], json({12, 10}));
    EXPECT_EQ(record["NpcId"], 3);
}

}  // namespace
}  // namespace standin::battle
