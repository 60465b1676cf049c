#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "libs/model/BattleRecord.hpp"
#include "platform/db/SqlTypes.hpp"
#include "platform/time/Timers.hpp"
#include "ui/control/BattleBarLooks.hpp"
#include "ui/popup/BattleLeadership.hpp"
#include "ui/popup/BattleUnit.hpp"

namespace ui::popup {

// How a skill of the log is shown: `ani` picks its effects; a hero skill also drives the sustained marker of
// its hero's skill icon (`special` 0 attack, 1 buff, 2 debuff, for `sustainTurns` turns).
struct SkillAni {
    int ani = 0;
    int sustainTurns = 0;
    int special = 0;
    bool bHeroSkill = false;
};
using TypeAni = std::map<int, SkillAni>;

// The unit skills ({id, ani}) and then the hero battle skills, a hero skill replacing a unit skill of its id.
TypeAni makeTypeAni(const platform::Rows& unitSkills, const platform::Rows& heroSkills);

// A text that drifts away from (x, y) while it fades, then goes.
struct FloatText {
    std::string txt;
    double x = 0, y = 0;
    double size = 40;
    std::array<int, 3> color{255, 255, 255};
    int64_t time = 1000;
    double degree = 30;
    std::string pos = "up";  // "up", "down", "left" or "right"
};

using control::BarButton;
using control::BarLooks;
using control::ButtonLook;

// The objects of the battle screen the replay acts on. A unit's animation must end with
// `BattleAni::unitAnimationEnded`.
class BattleStage {
  public:
    virtual ~BattleStage() = default;
    virtual void playUnit(const BattleUnit& unit, const std::string& animation) = 0;
    // The unit's idle pose: the first frame of its attack animation at its stage.
    virtual void poseUnit(const BattleUnit& unit) = 0;
    virtual void hideUnit(const BattleUnit& unit) = 0;
    // A replay: the unit back on the field in its idle pose at full strength.
    virtual void restoreUnit(const BattleUnit& unit) = 0;
    virtual void effect(const BattleUnit& unit, const std::string& animation) = 0;
    virtual void sound(int effectType) = 0;
    virtual void floatText(const FloatText& text) = 0;
    virtual void turnText(const std::string& text) = 0;
    virtual void leadershipText(BattleSide side, const std::string& text) = 0;
    // The hero skill icons: the charge, a new turn, the sustained marker and the reset of a replay.
    virtual void skillGauge(BattleSide side, int64_t charge) = 0;
    virtual void skillNextTurn(BattleSide side) = 0;
    virtual void skillMarker(BattleSide side, int special, int turns) = 0;
    virtual void skillReset(BattleSide side) = 0;
    virtual void banner(BattleSide side, const std::string& skillName) = 0;
    virtual void barChanged(const BarLooks& looks) = 0;
    virtual void result() = 0;
};

// What the replay reads besides the record: the skill table, the population values and attack types of the
// unit types, and the names of the skills.
struct BattleAniSetup {
    TypeAni typeAni;
    std::map<int, double> populationData;
    std::function<std::optional<int>(int unitType)> attackType;
    std::function<std::string(int skillId)> skillName;
};

// The battle's choices the replay reads and writes (`type`, `currentSpeed`, `result` of BattleInfo, and the
// region map's reload flag).
struct BattleInfoRef {
    int& type;
    std::optional<int>& currentSpeed;
    std::optional<int>& result;
    bool& bRefreshMap;
};

// The replay engine (`myAni`): one log entry per period of the repeating step timer, in the fixed order of
// events per entry, with pause, two speeds, skip to the end and the replay again. It builds no display
// object: the battle screen (or a test) is its stage.
class BattleAni {
  public:
    static constexpr int speed1x = 1300;
    static constexpr int speed2x = 650;
    static constexpr int kTurns = 7;
    static constexpr int kHealSkill = 9500;
    static constexpr int64_t kBannerMs = 750 + 600 + 1500 + 375;

    BattleAni(platform::Timers& timers, BattleStage& stage, libs::model::BattleRecord record,
              BattleAniSetup setup, BattleInfoRef info);
    ~BattleAni();
    BattleAni(const BattleAni&) = delete;
    BattleAni& operator=(const BattleAni&) = delete;

    // `fnBattleStart`: from entry 1, the first one period after the start.
    void start();
    void play();
    void pause();
    // 1300 or 650 sets that speed; anything else switches to the other one.
    void speed(std::optional<int> period);
    void btlExit();
    // The replay of the result panel: every unit back, from entry 1.
    void replay();
    void unitAnimationEnded(BattleSide side, int slot);

    const BattleUnit* unit(BattleSide side, int slot) const;
    const BarLooks& looks() const { return looks_; }
    int currentSpeed() const { return currentSpeed_; }
    std::size_t currentPos() const { return currentPos_; }
    int nowTurn() const { return nowTurn_; }
    bool skipping() const { return btlExit_; }
    bool resultShown() const { return resultShown_; }
    const libs::model::BattleRecord& record() const { return record_; }
    const BattleLeadership& leadership(BattleSide side) const { return panel(side); }

  private:
    void step();
    void startTimer(int64_t period);
    void cancelTimer();
    void fnBattleResult();
    void applyActor(const libs::model::BattleLogEntry& entry, BattleSide actorSide);
    void applyWithoutActor(const libs::model::BattleLogEntry& entry);
    void heal(BattleUnit& unit, int64_t amount);
    void lose(const libs::model::BattleLogEntry& entry, BattleUnit& unit, int64_t men,
              const std::string& hitEffect);
    void heroSkillActon(const std::string& name, BattleSide side);
    void btlEffect(const BattleUnit& unit, const std::string& animation);
    void textAni(const FloatText& text);
    void unitText(const BattleUnit& unit, std::string text);
    void leadershipEffect(BattleSide side, const libs::model::BattleLogEntry& entry);
    void sound(int effectType);
    void recount(BattleSide side);
    void setLook(BarButton button, std::optional<bool> shown, std::optional<bool> enabled);
    void publishLooks() { stage_.barChanged(looks_); }
    // The unit in a slot; null, with a log line naming `what`, for an empty slot.
    BattleUnit* unitAt(BattleSide side, int slot, const char* what);
    BattleLeadership& panel(BattleSide side) { return panels_[static_cast<std::size_t>(side)]; }
    const BattleLeadership& panel(BattleSide side) const { return panels_[static_cast<std::size_t>(side)]; }

    platform::Timers& timers_;
    BattleStage& stage_;
    libs::model::BattleRecord record_;
    BattleAniSetup setup_;
    BattleInfoRef info_;
    std::array<std::array<std::optional<BattleUnit>, 9>, 2> units_;
    std::array<BattleLeadership, 2> panels_;
    BarLooks looks_;
    int currentSpeed_ = speed1x;
    std::size_t currentPos_ = 1;
    int nowTurn_ = 0;
    bool btlExit_ = false;
    bool resultShown_ = false;
    std::optional<platform::TimerHandle> source_;
    platform::TimerHandle bannerTimer_;
    std::vector<platform::TimerHandle> skipCalls_;
};

}  // namespace ui::popup
