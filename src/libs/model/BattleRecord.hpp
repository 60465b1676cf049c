#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace libs::model {

// The two sides of a battle: the player's, drawn on the left (entry 1 of the record's pairs), and the
// opponent's, drawn on the right (entry 2).
enum class BattleSide { Left = 0, Right = 1 };

// Formation slots are numbered 1 to 9 (the place of each on the field is the battle screen's).
constexpr int kFormationSlots = 9;

// One action of a battle log. Reads never throw: a missing or mistyped field gives 0 (false, "").
class BattleLogEntry {
  public:
    static constexpr int kNoActor = 255;

    explicit BattleLogEntry(nlohmann::json entry) : entry_(std::move(entry)) {}

    // Whether the entry is a record at all; one that is not describes no action.
    bool isRecord() const { return entry_.is_object(); }

    int turn() const;
    int64_t sPoint(BattleSide side) const;  // that hero's skill charge
    int attacker() const;                   // 0 left, 255 nobody, anything else right
    // The acting side; nothing when no unit acts and both damage lists apply as they stand.
    std::optional<BattleSide> actorSide() const;
    int attFormId() const;  // the actor's slot counted from 0
    int actorSlot() const { return attFormId() + 1; }
    int attSkillId() const;  // 0 for a plain attack
    // Men lost (above 0) or healed (below 0) by the unit in a slot.
    int64_t damage(BattleSide side, int slot) const;
    int defSkillId(int slot) const;
    bool retreat(BattleSide side, int slot) const;

    const nlohmann::json& json() const { return entry_; }

  private:
    nlohmann::json entry_;
};

// The battle a battle command's reply carries under `Data`, as the replay reads it. Kept as the JSON the
// server sent; reads never throw and give 0 (false, "") for a missing or mistyped field.
class BattleRecord {
  public:
    static constexpr int kWin = 2;
    static constexpr int kDraw = 0;
    enum class Resource { Gold = 0, Lumber = 1, Stone = 2, Iron = 3 };

    explicit BattleRecord(nlohmann::json record) : record_(std::move(record)) {}

    int faceId(BattleSide side) const;
    std::string userName(BattleSide side) const;  // empty for a side that is no player
    std::string heroName(BattleSide side) const;
    int64_t leadership(BattleSide side) const;  // at the start, also the counter's maximum
    int64_t attack(BattleSide side) const;
    int64_t defence(BattleSide side) const;
    int skillId(BattleSide side) const;              // the hero's battle skill, 0 for none
    int unitType(BattleSide side, int slot) const;   // 0 for an empty slot
    int64_t total(BattleSide side, int slot) const;  // men at the start
    int npcId() const;                               // above 0 for a static NPC opponent

    std::size_t logSize() const;
    // Log entry `position`, counted from 1 as the replay steps.
    BattleLogEntry logEntry(std::size_t position) const;

    // 2 a win, 0 a draw, anything else a loss (-1 when the record carries no result).
    int result() const;
    bool won() const { return result() == kWin; }
    bool drawn() const { return result() == kDraw; }
    int64_t heroExp() const;  // gained by the player's hero
    int64_t bPoint() const;   // honour points gained
    int64_t resDelta(Resource resource) const;
    int itemId() const;  // 0 for none

    // The fields that are missing or not of their form (for example "BLog[3].Damage"); empty for a record
    // the replay can play as it stands.
    std::vector<std::string> problems() const;

    const nlohmann::json& json() const { return record_; }

  private:
    nlohmann::json record_;
};

}  // namespace libs::model
