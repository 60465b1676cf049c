/*
 * Builds battle records as JSON and plays them through BattleAni without a screen or real time.
 * EntrySpec describes one log entry, entry() and record() turn such specs into the record, and
 * setup() supplies small data tables. Replay ties a manual clock, its timers, a TraceStage and the
 * engine together. The engine calls the stage, which notes each event with its time and reports
 * the end of unit animations back through timers on the same clock. Tests then read the trace and
 * the last values the stage was given.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/time/Clock.hpp"
#include "platform/time/Timers.hpp"
#include "ui/popup/BattleAni.hpp"

namespace battletest {

using nlohmann::json;
using ui::popup::BattleSide;

// The unit types of both sides by slot, every slot filled.
inline const std::vector<int> kTypes{1, 11, 12, 101, 102, 111, 112, 113, 121};

// One log entry; damage, retreats and defender skills are given per (side, slot).
struct EntrySpec {
    int turn = 0;
    // Written to the record as it stands and counted from zero, unlike the slots below, which
    // start at one: 0 is the left front unit.
    int attacker = 0;
    int attFormId = 0;
    int attSkillId = 0;
    std::vector<std::tuple<int, int, int64_t>> damage;  // side (0 left, 1 right), slot, value
    std::vector<std::pair<int, int>> defSkill;          // slot, skill
    std::vector<std::pair<int, int>> retreat;           // side, slot
    std::array<int, 2> sPoint{0, 0};
};

inline json entry(const EntrySpec& spec) {
    // The full nine places a side are laid out first, so a spec names just the slots it changes
    // and the rest stay zero.
    json damage = json::array({json(std::vector<int64_t>(9, 0)), json(std::vector<int64_t>(9, 0))});
    json retreat = json::array({json(std::vector<bool>(9, false)), json(std::vector<bool>(9, false))});
    json defSkill = json(std::vector<int>(9, 0));
    // Slots count from 1 and the arrays from 0: {1, 1, 5} sets damage[1][0] to 5. A slot named
    // twice keeps the last value, and a slot outside 1 to 9 has no place in the array.
    for (const auto& [side, slot, value] : spec.damage) damage[side][slot - 1] = value;
    for (const auto& [slot, skill] : spec.defSkill) defSkill[slot - 1] = skill;
    for (const auto& [side, slot] : spec.retreat) retreat[side][slot - 1] = true;
    // A braced list whose items are all pairs starting with a string becomes a JSON object; other
    // lists become arrays.
    return {{"Turn", spec.turn},
            {"SPoint", spec.sPoint},
            {"Attacker", spec.attacker},
            {"AttFormId", spec.attFormId},
            {"AttSkillId", spec.attSkillId},
            {"Damage", damage},
            {"DefSkillId", defSkill},
            {"Retreat", retreat}};
}

// Two armies of nine units of 100 men each (leadership 1300 a side), with the given log.
inline json record(const std::vector<EntrySpec>& log, int result = 2) {
    // Made an array explicitly, so that an empty log is written as [] and not as null.
    json entries = json::array();
    for (const EntrySpec& spec : log) entries.push_back(entry(spec));
    return {{"FaceId", {1, 501}},
            {"UserName", {"Ann", ""}},
            {"HeroName", {"Aldo", "NPC 1"}},
            {"Leadership", {1300, 1300}},
            {"AttDef", {{10, 8}, {9, 7}}},
            {"SkillId", {1, 3}},
            {"MType", {kTypes, kTypes}},
            {"Total", {std::vector<int64_t>(9, 100), std::vector<int64_t>(9, 100)}},
            {"NpcId", 1},
            {"BLog", entries},
            {"Result", result},
            {"HeroExp", {30, 0}},
            {"BPoint", {6, 0}},
            {"ResDelta", {150, 30, 30, 30}},
            {"ItemId", 0}};
}

inline ui::popup::BattleAniSetup setup() {
    ui::popup::BattleAniSetup s;
    s.typeAni = {{101, {0}}, {102, {1}}, {9500, {2}}, {1, {0, 1, 0, true}}, {3, {3, 3, 1, true}}};
    // The weights of the nine types in kTypes add up to 13, so 100 men in each slot give the
    // leadership of 1300 that record() states. Changing a weight or a type changes the numbers the
    // tests expect.
    s.populationData = {{1, 1}, {11, 1}, {12, 1}, {101, 2}, {102, 2}, {111, 1}, {112, 1}, {113, 1}, {121, 3}};
    // Answers for any type number, unknown ones included, so no lookup fails here: 101 gives 2.
    s.attackType = [](int type) -> std::optional<int> { return type % 3; };
    s.skillName = [](int id) { return "skill" + std::to_string(id); };
    return s;
}

// Records what the replay does, with the time and the entry it happens in; plays unit animations for their
// sheets' lengths (367 ms a foot attack, 383 ms a mounted one, 250 ms a hit).
class TraceStage : public ui::popup::BattleStage {
  public:
    TraceStage(platform::ManualClock& clock, platform::Timers& timers) : clock_(clock), timers_(timers) {}
    // The engine needs the stage in its constructor, so the stage learns of the engine afterwards.
    // It must be attached before a unit animation ends, as that callback uses ani_.
    void attach(ui::popup::BattleAni& ani) { ani_ = &ani; }

    void playUnit(const ui::popup::BattleUnit& unit, const std::string& animation) override {
        add("anim " + where(unit) + " " + animation);
        const bool hit = animation.find("_atkd_") != std::string::npos;
        const bool foot = unit.name == 1 || unit.name == 11 || unit.name == 12;
        const int64_t ms = hit ? 250 : foot ? 367 : 383;
        auto& end = ends_[{static_cast<int>(unit.side), unit.slot}];
        // A new animation on a unit replaces the running one. Without the cancel the old end would
        // still be reported, in the middle of the new animation.
        end.cancel();
        const BattleSide side = unit.side;
        const int slot = unit.slot;
        // The callback holds copies of side and slot, so it does not depend on the unit reference
        // living until the timer fires.
        end = timers_.after(ms, [this, side, slot] { ani_->unitAnimationEnded(side, slot); });
    }
    void poseUnit(const ui::popup::BattleUnit& unit) override {
        // Left out of the trace unless a test sets poses.
        if (poses) add("pose " + where(unit) + " " + unit.idlePose());
    }
    void hideUnit(const ui::popup::BattleUnit& unit) override { add("hide " + where(unit)); }
    void restoreUnit(const ui::popup::BattleUnit& unit) override { add("restore " + where(unit)); }
    void effect(const ui::popup::BattleUnit& unit, const std::string& animation) override {
        add("effect " + where(unit) + " " + animation);
    }
    void sound(int effectType) override { add("sound " + std::to_string(effectType)); }
    void floatText(const ui::popup::FloatText& text) override {
        std::string txt = text.txt;
        // Line breaks become bars so that one event stays one trace line.
        for (auto& c : txt)
            if (c == '\n') c = '|';
        add("text " + txt + " @" + std::to_string(static_cast<int>(text.x)) + "," +
            std::to_string(static_cast<int>(text.y)));
    }
    void turnText(const std::string& text) override { turn = text; }
    void leadershipText(BattleSide side, const std::string& text) override {
        // Keeps the whole history of texts; back() is what the panel shows now.
        leadership[static_cast<std::size_t>(side)].push_back(text);
    }
    void skillGauge(BattleSide side, int64_t charge) override {
        gauges[static_cast<std::size_t>(side)] = charge;
    }
    void skillNextTurn(BattleSide side) override { ++nextTurns[static_cast<std::size_t>(side)]; }
    void skillMarker(BattleSide side, int special, int turns) override {
        add(std::string("marker ") + (side == BattleSide::Left ? "L" : "R") + " " + std::to_string(special) +
            "/" + std::to_string(turns));
    }
    void skillReset(BattleSide side) override { ++resets[static_cast<std::size_t>(side)]; }
    void banner(BattleSide side, const std::string& name) override {
        add(std::string("banner ") + (side == BattleSide::Left ? "L " : "R ") + name);
    }
    void barChanged(const ui::popup::BarLooks& looks) override { bar = looks; }
    void result() override {
        add("result");
        ++results;
    }

    std::vector<std::string> trace;
    std::string turn = "7/7";
    std::array<std::vector<std::string>, 2> leadership;
    std::array<int64_t, 2> gauges{};
    std::array<int, 2> nextTurns{};
    std::array<int, 2> resets{};
    ui::popup::BarLooks bar{};
    int results = 0;
    bool poses = false;

  private:
    static std::string where(const ui::popup::BattleUnit& unit) {
        return (unit.side == BattleSide::Left ? "L" : "R") + std::to_string(unit.slot);
    }
    void add(const std::string& line) {
        // The form is time, "e" with currentPos() - 1, then the event. At position 1, or before
        // attach(), the entry reads e0. Tests search for words with spaces around them, such as "
        // anim R1 ", so the spacing matters.
        trace.push_back(std::to_string(clock_.nowMs()) + " e" +
                        std::to_string(ani_ ? ani_->currentPos() - 1 : 0) + " " + line);
    }

    platform::ManualClock& clock_;
    platform::Timers& timers_;
    ui::popup::BattleAni* ani_ = nullptr;
    std::map<std::pair<int, int>, platform::TimerHandle> ends_;
};

// A replay on a manual clock, stepped one millisecond at a time.
struct Replay {
    explicit Replay(const json& battle, int type = 1, std::optional<int> speed = std::nullopt)
        : battleType(type),
          currentSpeed(speed),
          stage(clock, timers),
          ani(timers, stage, libs::model::BattleRecord(battle), setup(),
              {battleType, currentSpeed, result, refreshMap}) {
        stage.attach(ani);
    }
    void advance(int64_t ms) {
        // One jump over several timers would stamp their events with the same time. Single steps
        // give each event its own millisecond, which the tests compare exactly.
        for (int64_t i = 0; i < ms; ++i) {
            clock.advance(1);
            timers.update();
        }
    }
    // Zero-delay calls run on the next update without time passing.
    void nextFrame() { timers.update(); }

    // Members are built in this order and destroyed in reverse. The timers use the clock, the
    // stage uses both, and the engine uses the timers, the stage and the four values between, so
    // ani must stay last.
    platform::ManualClock clock;
    platform::Timers timers{clock};
    int battleType;
    // Empty means the engine's default period; a speed change during the replay writes the new one
    // here.
    std::optional<int> currentSpeed;
    std::optional<int> result;
    bool refreshMap = false;
    TraceStage stage;
    ui::popup::BattleAni ani;
};

}  // namespace battletest
