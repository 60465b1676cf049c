/*
 * Reads a battle's JSON without throwing. Each accessor walks from a field to a side to a slot
 * through small helpers, and a step that misses yields a shared null, which the last conversion
 * turns into 0, false or an empty string. BattleRecord hands out its log one action at a time as a
 * BattleLogEntry holding its own copy. problems() stands apart from these reads: it tests the
 * shapes strictly and names what fails, which the accessors do not do.
 */
#include "libs/model/BattleRecord.hpp"

#include "cls/utils/JsonRead.hpp"

namespace libs::model {

namespace {

using Json = nlohmann::json;

// One null shared by the failed lookups, so the helpers can return references; being a
// function-local static, it outlives every caller.
const Json& absent() {
    static const Json value;
    return value;
}

// Null is not an array, so in a chain of calls one miss makes the deeper levels miss as well. The
// size test is needed because the const operator[] of nlohmann::json does not check bounds.
const Json& element(const Json& list, std::size_t index) {
    return list.is_array() && index < list.size() ? list[index] : absent();
}

// The reference points into `record` or to the shared null, so it must not be kept longer than the
// record.
const Json& field(const Json& record, const char* key) {
    const Json* value = cls::utils::jsonField(record, key);
    return value ? *value : absent();
}

// Relies on the enumerators' values being the positions in the record's pairs.
std::size_t sideIndex(BattleSide side) {
    return static_cast<std::size_t>(side);
}

// Slot 1..9 to its index; slots outside give an index past every list.
std::size_t slotIndex(int slot) {
    // Slot 1 gives 0 and slot 9 gives 8; slot 0 or 10 gives 9, one past a nine-entry list, so
    // element() answers null.
    return slot >= 1 && slot <= kFormationSlots ? static_cast<std::size_t>(slot - 1) : kFormationSlots;
}

// A missing number and a real 0 look alike after this; problems() is what tells them apart.
int64_t integer(const Json& value) {
    return cls::utils::toInt64(value).value_or(0);
}

const Json& sideElement(const Json& record, const char* key, BattleSide side) {
    return element(field(record, key), sideIndex(side));
}

const Json& slotElement(const Json& record, const char* key, BattleSide side, int slot) {
    return element(sideElement(record, key, side), slotIndex(slot));
}

int64_t sideValue(const Json& record, const char* key, BattleSide side) {
    return integer(sideElement(record, key, side));
}

int64_t slotValue(const Json& record, const char* key, BattleSide side, int slot) {
    return integer(slotElement(record, key, side, slot));
}

// The type is tested first because get<std::string>() throws on any other kind of value.
std::string sideText(const Json& record, const char* key, BattleSide side) {
    const Json& value = element(field(record, key), sideIndex(side));
    return value.is_string() ? value.get<std::string>() : "";
}

// Shape checks of the record's fields.
enum class Leaf { Number, Text, Boolean };

// Number accepts integers and fractions alike; null matches none of the three kinds.
bool isLeaf(const Json& value, Leaf leaf) {
    switch (leaf) {
        case Leaf::Number:
            return value.is_number();
        case Leaf::Text:
            return value.is_string();
        case Leaf::Boolean:
            return value.is_boolean();
    }
    return false;
}

// A list of exactly `count` leaves (at least `count` when `atLeast`).
bool isList(const Json& value, std::size_t count, Leaf leaf, bool atLeast = false) {
    // With count 1, [5, 7] passes when `atLeast` is set and fails otherwise; an empty list fails
    // both ways.
    if (!value.is_array() || (atLeast ? value.size() < count : value.size() != count)) return false;
    for (const auto& item : value)
        if (!isLeaf(item, leaf)) return false;
    return true;
}

// A list of two lists of `count` leaves each.
bool isPairOfLists(const Json& value, std::size_t count, Leaf leaf) {
    // The size test must come first, as it guards the reads of value[0] and value[1].
    return value.is_array() && value.size() == 2 && isList(value[0], count, leaf) &&
           isList(value[1], count, leaf);
}

// Writes failures straight into the caller's list. It holds references to the record and to that
// list, so it must not outlive either.
class ShapeCheck {
  public:
    ShapeCheck(const Json& record, std::string prefix, std::vector<std::string>& problems)
        : record_(record), prefix_(std::move(prefix)), problems_(problems) {}

    void number(const char* key) { expect(key, field(record_, key).is_number()); }
    void list(const char* key, std::size_t count, Leaf leaf, bool atLeast = false) {
        expect(key, isList(field(record_, key), count, leaf, atLeast));
    }
    void pairOfLists(const char* key, std::size_t count, Leaf leaf) {
        expect(key, isPairOfLists(field(record_, key), count, leaf));
    }

  private:
    // The prefix brings its own trailing dot, so checks on the record itself pass an empty prefix
    // and report the bare key.
    void expect(const char* key, bool ok) {
        if (!ok) problems_.push_back(prefix_ + key);
    }

    const Json& record_;
    std::string prefix_;
    std::vector<std::string>& problems_;
};

}  // namespace

int BattleLogEntry::turn() const {
    return cls::utils::asInt(field(entry_, "Turn"));
}

int64_t BattleLogEntry::sPoint(BattleSide side) const {
    return sideValue(entry_, "SPoint", side);
}

int BattleLogEntry::attacker() const {
    return cls::utils::asInt(field(entry_, "Attacker"));
}

// kNoActor has to be tested first, since any nonzero value left after it counts as the right side.
// A missing "Attacker" reads as 0 and so gives Left.
std::optional<BattleSide> BattleLogEntry::actorSide() const {
    const int actor = attacker();
    if (actor == kNoActor) return std::nullopt;
    return actor == 0 ? BattleSide::Left : BattleSide::Right;
}

int BattleLogEntry::attFormId() const {
    return cls::utils::asInt(field(entry_, "AttFormId"));
}

int BattleLogEntry::attSkillId() const {
    return cls::utils::asInt(field(entry_, "AttSkillId"));
}

int64_t BattleLogEntry::damage(BattleSide side, int slot) const {
    return slotValue(entry_, "Damage", side, slot);
}

// "DefSkillId" is one flat list of nine slots without a side level, unlike "Damage" and "Retreat".
int BattleLogEntry::defSkillId(int slot) const {
    return cls::utils::asInt(element(field(entry_, "DefSkillId"), slotIndex(slot)));
}

// Only a JSON true counts; a number such as 1 reads as false, because get<bool>() would throw on
// it.
bool BattleLogEntry::retreat(BattleSide side, int slot) const {
    const Json& value = element(element(field(entry_, "Retreat"), sideIndex(side)), slotIndex(slot));
    return value.is_boolean() && value.get<bool>();
}

int BattleRecord::faceId(BattleSide side) const {
    return cls::utils::asInt(sideElement(record_, "FaceId", side));
}

std::string BattleRecord::userName(BattleSide side) const {
    return sideText(record_, "UserName", side);
}

std::string BattleRecord::heroName(BattleSide side) const {
    return sideText(record_, "HeroName", side);
}

int64_t BattleRecord::leadership(BattleSide side) const {
    return sideValue(record_, "Leadership", side);
}

// "AttDef" holds one [attack, defence] pair per side: in [[120, 80], [100, 90]] the left side has
// attack 120 and defence 80.
int64_t BattleRecord::attack(BattleSide side) const {
    return integer(element(element(field(record_, "AttDef"), sideIndex(side)), 0));
}

int64_t BattleRecord::defence(BattleSide side) const {
    return integer(element(element(field(record_, "AttDef"), sideIndex(side)), 1));
}

int BattleRecord::skillId(BattleSide side) const {
    return cls::utils::asInt(sideElement(record_, "SkillId", side));
}

int BattleRecord::unitType(BattleSide side, int slot) const {
    return cls::utils::asInt(slotElement(record_, "MType", side, slot));
}

int64_t BattleRecord::total(BattleSide side, int slot) const {
    return slotValue(record_, "Total", side, slot);
}

int BattleRecord::npcId() const {
    return cls::utils::asInt(field(record_, "NpcId"));
}

std::size_t BattleRecord::logSize() const {
    const Json& log = field(record_, "BLog");
    return log.is_array() ? log.size() : 0;
}

// Position 1 reads index 0. Position 0, or one past logSize(), gives an entry built on null, whose
// isRecord() is false.
BattleLogEntry BattleRecord::logEntry(std::size_t position) const {
    return BattleLogEntry(position >= 1 ? element(field(record_, "BLog"), position - 1) : absent());
}

int BattleRecord::result() const {
    // A record without a result is not a win, nor a draw.
    const Json& value = field(record_, "Result");
    // The usual fallback of 0 would equal kDraw, so -1 is used, which matches neither constant.
    return value.is_number() ? cls::utils::asInt(value) : -1;
}

int64_t BattleRecord::heroExp() const {
    return integer(element(field(record_, "HeroExp"), 0));
}

int64_t BattleRecord::bPoint() const {
    return integer(element(field(record_, "BPoint"), 0));
}

// The enumerator is the list position, so Iron reads the fourth entry; reordering Resource would
// change which amount is returned.
int64_t BattleRecord::resDelta(Resource resource) const {
    return integer(element(field(record_, "ResDelta"), static_cast<std::size_t>(resource)));
}

int BattleRecord::itemId() const {
    return cls::utils::asInt(field(record_, "ItemId"));
}

// Problems come out in the order of the checks: the record's own fields first, then the log entry
// by entry. An empty log is accepted.
std::vector<std::string> BattleRecord::problems() const {
    std::vector<std::string> problems;
    if (!record_.is_object()) return {"the record is not an object"};
    ShapeCheck check(record_, "", problems);
    check.list("FaceId", 2, Leaf::Number);
    check.list("UserName", 2, Leaf::Text);
    check.list("HeroName", 2, Leaf::Text);
    check.list("Leadership", 2, Leaf::Number);
    check.pairOfLists("AttDef", 2, Leaf::Number);
    check.list("SkillId", 2, Leaf::Number);
    check.pairOfLists("MType", kFormationSlots, Leaf::Number);
    check.pairOfLists("Total", kFormationSlots, Leaf::Number);
    check.number("NpcId");
    check.number("Result");
    check.list("HeroExp", 1, Leaf::Number, true);
    check.list("BPoint", 1, Leaf::Number, true);
    check.list("ResDelta", 4, Leaf::Number);
    check.number("ItemId");
    const Json& log = field(record_, "BLog");
    // Without an array there are no entries to walk, so the check ends here with what was found so
    // far.
    if (!log.is_array()) {
        problems.emplace_back("BLog");
        return problems;
    }
    for (std::size_t i = 0; i < log.size(); ++i) {
        // Entries are numbered from 1 to match logEntry(): index 2 gives the prefix "BLog[3].".
        const std::string prefix = "BLog[" + std::to_string(i + 1) + "].";
        if (!log[i].is_object()) {
            // Drops the trailing dot so that the entry itself is named, as "BLog[3]". Skipping its
            // field checks keeps one bad entry to one message.
            problems.push_back(prefix.substr(0, prefix.size() - 1));
            continue;
        }
        ShapeCheck entry(log[i], prefix, problems);
        entry.number("Turn");
        entry.list("SPoint", 2, Leaf::Number);
        entry.number("Attacker");
        entry.number("AttFormId");
        entry.number("AttSkillId");
        entry.pairOfLists("Damage", kFormationSlots, Leaf::Number);
        entry.list("DefSkillId", kFormationSlots, Leaf::Number);
        entry.pairOfLists("Retreat", kFormationSlots, Leaf::Boolean);
    }
    return problems;
}

}  // namespace libs::model
