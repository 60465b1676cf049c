/*
 * Plays out a fight between two armies from a seed and returns its result, the survivors and a
 * JSON record. fight builds a Battle, which fields the men once and then takes turns until a side
 * has nothing standing or the turns run out. Each action or volley fills one Entry, changes the
 * men and appends the entry to the log. Men, hero charge, action counters and the random state
 * carry over from step to step, so one extra or moved random draw changes everything drawn after
 * it.
 */
#include "standin/BattleSim.hpp"

#include <algorithm>
#include <optional>

#include "standin/ArmyState.hpp"

namespace standin::battle {
namespace {

// splitmix64: the same numbers for a seed on every platform.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from `low` to `high`.
    std::int64_t between(std::int64_t low, std::int64_t high) {
        // low must not exceed high: with high one below low the span is 0 and the modulo divides
        // by zero. For 0 to 4 the remainder of division by 5 is taken.
        return low + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(high - low + 1));
    }

  private:
    std::uint64_t state_;
};

using SlotList = std::array<std::int64_t, kSlots>;

// The leadership one man of a troop type takes; 0 for an empty slot or an unknown type.
std::int64_t weight(int troopType) {
    return army::popuValue(troopType).value_or(0);
}

// One log entry being written.
struct Entry {
    int turn = 0;
    std::array<int, 2> charge{};
    // Stays 255 for a volley, which belongs to neither side; act sets 0 for the left side and 1
    // for the right.
    int attacker = 255;
    int attFormId = 0;
    int attSkillId = 0;
    // By side and slot: men lost count as positive, men healed as negative.
    std::array<SlotList, 2> damage{};
    std::array<int, kSlots> defSkillId{};
    std::array<std::array<bool, kSlots>, 2> retreat{};

    nlohmann::json toJson() const {
        nlohmann::json retreats = nlohmann::json::array();
        for (const auto& side : retreat) retreats.push_back(side);
        return {{"Turn", turn},
                {"SPoint", charge},
                {"Attacker", attacker},
                {"AttFormId", attFormId},
                {"AttSkillId", attSkillId},
                {"Damage", damage},
                {"DefSkillId", defSkillId},
                {"Retreat", retreats}};
    }
};

class Battle {
  public:
    Battle(const Side& left, const Side& right, std::uint64_t seed) : sides_{&left, &right}, random_(seed) {
        for (std::size_t s = 0; s < 2; ++s)
            for (std::size_t slot = 0; slot < kSlots; ++slot) {
                const Squad& squad = sides_[s]->army[slot];
                // Men of an unknown troop type are not fielded. They would add nothing to
                // standing, so a side made up of them would count as beaten while its units could
                // still act.
                men_[s][slot] = weight(squad.type) > 0 ? std::max<std::int64_t>(0, squad.men) : 0;
            }
    }

    void run() {
        for (int turn = 0; turn < kTurns && !over(); ++turn) {
            if (turn == 2) volley(turn);
            // Sides alternate slot by slot, left first. over() is tested before each action
            // because act needs a living enemy, and the volley just above may already have emptied
            // a side. Men are read at the moment of acting, so a unit felled earlier in the turn
            // does nothing.
            for (std::size_t slot = 0; slot < kSlots && !over(); ++slot) {
                for (std::size_t side = 0; side < 2 && !over(); ++side) {
                    if (men_[side][slot] > 0) act(turn, side, slot);
                }
            }
        }
    }

    int result() const {
        // Compares the leadership still standing, not heads: 100 men of weight 1 lose to 60 men of
        // weight 2, 100 against 120.
        const std::int64_t left = standing(0);
        const std::int64_t right = standing(1);
        if (left > right) return kResultWin;
        return left == right ? kResultDraw : kResultLoss;
    }

    const nlohmann::json& log() const { return log_; }
    const std::array<SlotList, 2>& men() const { return men_; }

  private:
    bool over() const { return standing(0) == 0 || standing(1) == 0; }

    std::int64_t standing(std::size_t side) const {
        std::int64_t total = 0;
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            total += men_[side][slot] * weight(sides_[side]->army[slot].type);
        }
        return total;
    }

    void push(Entry& entry) {
        // Taken after the action, so the entry shows the charge already raised or spent.
        entry.charge = charge_;
        log_.push_back(entry.toJson());
    }

    // The alive enemy units, in slot order.
    std::vector<std::size_t> targets(std::size_t side) const {
        std::vector<std::size_t> alive;
        for (std::size_t slot = 0; slot < kSlots; ++slot)
            if (men_[side][slot] > 0) alive.push_back(slot);
        return alive;
    }

    // Takes men from a unit, marking its retreat when none are left; a surviving unit may set off its
    // counter.
    void hit(Entry& entry, std::size_t side, std::size_t slot, std::int64_t loss) {
        // The unit must have at least one man, or the clamp's bounds cross. A loss rounded down to
        // 0 still costs one man, and no loss exceeds the men left.
        loss = std::clamp<std::int64_t>(loss, 1, men_[side][slot]);
        men_[side][slot] -= loss;
        entry.damage[side][slot] += loss;
        if (men_[side][slot] == 0)
            entry.retreat[side][slot] = true;
        else if (random_.between(0, 4) == 0)
            entry.defSkillId[slot] = kCounterSkill;
    }

    std::int64_t strength(std::size_t side, std::size_t slot) {
        const std::int64_t attack = std::max<std::int64_t>(1, sides_[side]->attack);
        const std::int64_t defence = std::max<std::int64_t>(1, sides_[1 - side]->defence);
        // With 100 men, attack 60 and defence 40 the base is 60, and the roll of 30 to 50 percent
        // gives 18 to 30. The floors of 1 above keep the divisor positive. Every call draws a new
        // roll.
        const std::int64_t base = men_[side][slot] * attack / (attack + defence);
        return std::max<std::int64_t>(1, base * random_.between(30, 50) / 100);
    }

    // The most hurt unit of a side, when one has lost men and still stands.
    std::optional<std::size_t> mostHurt(std::size_t side) const {
        std::optional<std::size_t> found;
        std::int64_t worst = 0;
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            const std::int64_t lost = sides_[side]->army[slot].men - men_[side][slot];
            // The strict comparison passes over unhurt units and gives a tie to the lower slot.
            if (men_[side][slot] > 0 && lost > worst) {
                worst = lost;
                found = slot;
            }
        }
        return found;
    }

    // One unit's action: a heal when its side has wounded (every fourth action), the hero's skill once its
    // charge is full, a strike (every third action) or a plain attack, which charges the hero's skill.
    void act(int turn, std::size_t side, std::size_t slot) {
        const std::size_t enemy = 1 - side;
        Entry entry;
        entry.turn = turn;
        entry.attacker = side == 0 ? 0 : 1;
        entry.attFormId = static_cast<int>(slot);
        // Counted per side over all its units and turns, not per unit.
        const int action = actions_[side]++;
        const auto alive = targets(enemy);
        // Drawn even when a heal or the hero's skill then ignores the target, so the number of
        // draws here does not depend on the branch taken.
        const std::size_t target =
            alive[static_cast<std::size_t>(random_.between(0, static_cast<std::int64_t>(alive.size()) - 1))];
        const auto hurt = mostHurt(side);
        // Without wounded, the action falls through to the branches below. With a hero skill and a
        // heal at action 3, a side's actions 0 to 5 run: attack, attack, strike, heal, attack,
        // skill. The third attack fills the charge, and the skill then goes before the strike due
        // at action 5.
        if (action % 4 == 3 && hurt) {
            entry.attSkillId = kHealSkill;
            const std::int64_t lost = sides_[side]->army[*hurt].men - men_[side][*hurt];
            // mostHurt returns only units that lost at least one man, so the minimum of 1 cannot
            // lift a unit above its starting size.
            const std::int64_t healed = std::max<std::int64_t>(1, lost / 2);
            men_[side][*hurt] += healed;
            entry.damage[side][*hurt] = -healed;
        } else if (charge_[side] >= kHeroSkillCharge && sides_[side]->skillId > 0) {
            entry.attSkillId = sides_[side]->skillId;
            for (const std::size_t each : alive) hit(entry, enemy, each, men_[enemy][each] * 15 / 100);
            charge_[side] = 0;
        } else if (action % 3 == 2) {
            entry.attSkillId = kStrikeSkill;
            hit(entry, enemy, target, strength(side, slot) * 13 / 10);
            for (const std::size_t next : alive) {
                // The second victim is the lowest living slot other than the target, which may lie
                // before it.
                if (next == target || men_[enemy][next] == 0) continue;
                hit(entry, enemy, next, strength(side, slot) / 2);
                break;
            }
        } else {
            hit(entry, enemy, target, strength(side, slot));
            // Capped, so a side without a hero skill stays at full charge.
            charge_[side] = std::min(charge_[side] + 1, kHeroSkillCharge);
        }
        push(entry);
    }

    // Arrows from the field: every standing unit of both sides loses a twentieth of its men, except each
    // side's most hurt unit, which is tended instead and gets a tenth of its losses back.
    void volley(int turn) {
        Entry entry;
        entry.turn = turn;
        for (std::size_t side = 0; side < 2; ++side) {
            // Chosen before this side takes its losses, so the volley itself cannot change which
            // unit is tended.
            const auto hurt = mostHurt(side);
            for (std::size_t slot = 0; slot < kSlots; ++slot) {
                if (men_[side][slot] == 0) continue;
                if (hurt && *hurt == slot) {
                    const std::int64_t lost = sides_[side]->army[slot].men - men_[side][slot];
                    // 45 lost men give 4 back; fewer than 20 lost give 1.
                    const std::int64_t healed = std::max<std::int64_t>(1, lost / 10);
                    men_[side][slot] += healed;
                    entry.damage[side][slot] = -healed;
                } else {
                    hit(entry, side, slot, men_[side][slot] / 20);
                }
            }
        }
        push(entry);
    }

    // Points at the caller's sides, which must outlive the battle. Their armies keep the starting
    // numbers, against which losses are measured.
    std::array<const Side*, 2> sides_;
    Random random_;
    std::array<SlotList, 2> men_{};
    std::array<int, 2> charge_{};
    std::array<int, 2> actions_{};
    nlohmann::json log_ = nlohmann::json::array();
};

}  // namespace

std::int64_t leadership(const std::array<Squad, kSlots>& army) {
    std::int64_t total = 0;
    for (const Squad& squad : army) total += std::max<std::int64_t>(0, squad.men) * weight(squad.type);
    return total;
}

Outcome fight(const Side& left, const Side& right, int npcId, std::uint64_t seed) {
    Battle battle(left, right, seed);
    battle.run();
    nlohmann::json types = nlohmann::json::array();
    nlohmann::json totals = nlohmann::json::array();
    for (const Side* side : {&left, &right}) {
        nlohmann::json sideTypes = nlohmann::json::array();
        nlohmann::json sideTotals = nlohmann::json::array();
        for (const Squad& squad : side->army) {
            // The same test as in Battle's constructor, so the record lists just the units that
            // took the field, with their starting men.
            const bool fielded = squad.men > 0 && weight(squad.type) > 0;
            sideTypes.push_back(fielded ? squad.type : 0);
            sideTotals.push_back(fielded ? squad.men : 0);
        }
        types.push_back(sideTypes);
        totals.push_back(sideTotals);
    }
    Outcome outcome;
    // Set before the record is built, which reads it back for "Result".
    outcome.result = battle.result();
    outcome.survivors = battle.men();
    outcome.record = {{"FaceId", {left.faceId, right.faceId}},
                      {"UserName", {left.userName, right.userName}},
                      {"HeroName", {left.heroName, right.heroName}},
                      {"Leadership", {leadership(left.army), leadership(right.army)}},
                      {"AttDef", {{left.attack, left.defence}, {right.attack, right.defence}}},
                      {"SkillId", {left.skillId, right.skillId}},
                      {"MType", types},
                      {"Total", totals},
                      {"NpcId", npcId},
                      {"BLog", battle.log()},
                      {"Result", outcome.result}};
    return outcome;
}

}  // namespace standin::battle
