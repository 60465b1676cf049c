/*
 * Plays a recorded battle as one log entry per tick of a repeating timer and turns each entry into
 * calls on the stage. step() reads the entry at currentPos_, applies it with or without an actor,
 * which changes the units' strength and recounts the leadership panels, and past the last entry
 * hands over to fnBattleResult(). A unit leaves in two stages: an entry sets its Retreat flag, and
 * unitAnimationEnded() takes it off once the stage reports the end of its animation. btlExit_
 * (skipping) and resultShown_ decide which timers may start and whether effects, texts and sounds
 * are shown.
 */
#include "ui/popup/BattleAni.hpp"

#include <cmath>

#include "cls/utils/JsonRead.hpp"
#include "libs/enum/BattleType.hpp"
#include "libs/enum/EffectType.hpp"
#include "platform/log/Logger.hpp"

namespace ui::popup {

namespace {

namespace EffectType = libs::enum_::EffectType;
using libs::model::BattleLogEntry;
using libs::model::kFormationSlots;

constexpr std::array<BattleSide, 2> kSides{BattleSide::Left, BattleSide::Right};

const platform::Logger& log() {
    static const platform::Logger logger("Battle");
    return logger;
}

BattleSide other(BattleSide side) {
    return side == BattleSide::Left ? BattleSide::Right : BattleSide::Left;
}

// The enumerator value is the array position, so BattleSide has to stay numbered 0 and 1 for the
// two-element arrays units_ and panels_.
std::size_t index(BattleSide side) {
    return static_cast<std::size_t>(side);
}

// The skill sound of a unit type's unit skill: foot, mounted or bow units.
std::optional<int> effectRes(int unitType) {
    switch (unitType) {
        case 1:
        case 2:
        case 3:
        case 11:
        case 12:
        case 13:
        case 14:
        case 21:
        case 22:
        case 23:
        case 24:
            return EffectType::W_WALK;
        case 101:
        case 102:
        case 111:
        case 112:
        case 113:
        case 121:
        case 122:
            return EffectType::W_HORSE;
        case 151:
        case 152:
        case 153:
        case 161:
        case 171:
        case 172:
            return EffectType::W_BOW;
        default:
            // A type outside the list has no skill sound; applyActor() then shows the skill
            // silently.
            return std::nullopt;
    }
}

std::string amountText(int64_t amount) {
    return std::to_string(amount);
}

}  // namespace

TypeAni makeTypeAni(const platform::Rows& unitSkills, const platform::Rows& heroSkills) {
    using cls::utils::jsonInt32;
    TypeAni table;
    // Unit rows leave bHeroSkill false, which sends their skills down the unit branch of
    // applyActor(). The hero rows must come second because the later assignment wins.
    for (const platform::Row& row : unitSkills) table[jsonInt32(row, "id")] = {jsonInt32(row, "ani")};
    for (const platform::Row& row : heroSkills)
        table[jsonInt32(row, "id")] = {jsonInt32(row, "ani"), jsonInt32(row, "sustainturns"),
                                       jsonInt32(row, "special"), true};
    return table;
}

BattleAni::BattleAni(platform::Timers& timers, BattleStage& stage, libs::model::BattleRecord record,
                     BattleAniSetup setup, BattleInfoRef info)
    : timers_(timers), stage_(stage), record_(std::move(record)), setup_(std::move(setup)), info_(info) {
    for (BattleSide side : kSides) {
        for (int slot = 1; slot <= kFormationSlots; ++slot) {
            const int type = record_.unitType(side, slot);
            if (type <= 0) continue;
            // Both lookups must succeed before a unit is built: plain hits need the attack type
            // and the panels need the population value. An unset attackType function therefore
            // leaves the whole field empty.
            const auto attackType = setup_.attackType ? setup_.attackType(type) : std::nullopt;
            const auto popval = setup_.populationData.find(type);
            if (!attackType || popval == setup_.populationData.end()) {
                log().warn("unit type " + std::to_string(type) + " is not in the unit table; slot " +
                           std::to_string(slot) + " stays empty");
                continue;
            }
            BattleUnit unit;
            unit.side = side;
            unit.slot = slot;
            unit.name = type;
            unit.total = record_.total(side, slot);
            unit.nowTotal = unit.total;
            unit.attackType = *attackType;
            unit.popval = popval->second;
            unit.rev = side == BattleSide::Left;
            units_[index(side)][static_cast<std::size_t>(slot - 1)] = unit;
        }
        panel(side).reset(timers_, record_.leadership(side),
                          [this, side](const std::string& text) { stage_.leadershipText(side, text); });
    }
}

// The timer callbacks capture this, so whatever is still pending has to be cancelled before the
// members go.
BattleAni::~BattleAni() {
    cancelTimer();
    bannerTimer_.cancel();
    for (auto& call : skipCalls_) call.cancel();
    for (auto& counter : panels_) counter.cancel();
}

// Gives null without a log line for a slot that is out of range or empty. The pointer leads into
// units_ and must not outlive this object.
const BattleUnit* BattleAni::unit(BattleSide side, int slot) const {
    if (slot < 1 || slot > kFormationSlots) return nullptr;
    const auto& unit = units_[index(side)][static_cast<std::size_t>(slot - 1)];
    return unit ? &*unit : nullptr;
}

BattleUnit* BattleAni::unitAt(BattleSide side, int slot, const char* what) {
    if (slot >= 1 && slot <= kFormationSlots) {
        auto& unit = units_[index(side)][static_cast<std::size_t>(slot - 1)];
        if (unit) return &*unit;
    }
    // step() has already moved currentPos_ on, so the entry being applied is currentPos_ - 1.
    log().warn(std::string(what) + " names the empty slot " + std::to_string(slot) + " of entry " +
               std::to_string(currentPos_ - 1) + "; skipped");
    return nullptr;
}

void BattleAni::start() {
    // The speed last chosen carries over through info_, where speed() stores it; the normal speed
    // is the fallback.
    currentSpeed_ = info_.currentSpeed.value_or(speed1x);
    currentPos_ = 1;
    nowTurn_ = 0;
    btlExit_ = false;
    resultShown_ = false;
    // play() sets the buttons and starts a timer, which speed() then replaces with a fresh one, so
    // the first step still comes a full period later.
    play();
    speed(currentSpeed_);
}

void BattleAni::startTimer(int64_t period) {
    // Cancelling first keeps a single repeating timer; two of them would play entries at double
    // pace.
    cancelTimer();
    source_ = timers_.schedule(
        period, [this](int) { step(); }, platform::Timers::kForever);
}

void BattleAni::cancelTimer() {
    if (source_) source_->cancel();
    // Emptying source_ matters as much as cancelling, because play() takes a filled source_ for a
    // timer it can resume.
    source_.reset();
}

// An argument left as nullopt keeps that half of the look. The change reaches the stage with the
// next publishLooks().
void BattleAni::setLook(BarButton button, std::optional<bool> shown, std::optional<bool> enabled) {
    ButtonLook& look = looks_[static_cast<std::size_t>(button)];
    if (shown) look.shown = *shown;
    if (enabled) look.enabled = *enabled;
}

void BattleAni::play() {
    setLook(BarButton::Speed1, std::nullopt, true);
    setLook(BarButton::Speed2, std::nullopt, true);
    setLook(BarButton::Play, false, std::nullopt);
    setLook(BarButton::Pause, true, std::nullopt);
    publishLooks();
    // Once the result is up (a banner that ends after a skip) no step is due any more.
    if (resultShown_) return;
    // A paused timer is resumed, otherwise a new one starts at the current speed. During a skip
    // the calls queued by btlExit() drive step(), so no timer is started here.
    if (source_)
        source_->resume();
    else if (!btlExit_)
        startTimer(currentSpeed_);
}

void BattleAni::pause() {
    // The speed buttons are off while paused because speed() starts a running timer and would end
    // the pause.
    setLook(BarButton::Speed1, std::nullopt, false);
    setLook(BarButton::Speed2, std::nullopt, false);
    setLook(BarButton::Play, true, std::nullopt);
    setLook(BarButton::Pause, false, std::nullopt);
    publishLooks();
    if (source_) source_->pause();
}

// A known period first sets the buttons as if the other speed were active, and the switch below
// then lands on the one asked for. With 1300, Speed1 is marked shown, the switch hides it, shows
// Speed2 and sets 1300. With nullopt the marking is skipped, so the same switch turns 1300 into
// 650 and back.
void BattleAni::speed(std::optional<int> period) {
    cancelTimer();
    ButtonLook& normal = looks_[static_cast<std::size_t>(BarButton::Speed1)];
    ButtonLook& fast = looks_[static_cast<std::size_t>(BarButton::Speed2)];
    if (period == speed1x) {
        normal.shown = true;
        fast.shown = false;
    } else if (period == speed2x) {
        normal.shown = false;
        fast.shown = true;
    }
    // The button shown names the speed a tap switches to.
    const bool toDouble = !normal.shown;
    normal.shown = toDouble;
    fast.shown = !toDouble;
    currentSpeed_ = toDouble ? speed2x : speed1x;
    info_.currentSpeed = currentSpeed_;
    publishLooks();
    if (!resultShown_) startTimer(currentSpeed_);
}

void BattleAni::btlExit() {
    if (btlExit_ || resultShown_) return;
    btlExit_ = true;
    // The buttons stay disabled for the skip; fnBattleResult() enables Play and Pause again, and
    // play() the speed buttons.
    for (BarButton button : {BarButton::Play, BarButton::Pause, BarButton::Speed1, BarButton::Speed2})
        setLook(button, std::nullopt, false);
    publishLooks();
    cancelTimer();
    const auto n = static_cast<int64_t>(record_.logSize());
    // Leaves the last entry to the timer that step() starts. With 10 entries and currentPos_ at 4,
    // six calls play entries 4 to 9. The minimum of one call is needed when nothing else would
    // reach step(), as at the last entry or past it.
    const int64_t calls = std::max<int64_t>(1, n - static_cast<int64_t>(currentPos_));
    skipCalls_.clear();
    for (int64_t call = 0; call < calls; ++call) skipCalls_.push_back(timers_.after(0, [this] { step(); }));
}

void BattleAni::step() {
    const std::size_t n = record_.logSize();
    // Near the end of a skip the queued calls run out, so a timer at half the period takes over.
    // With 10 entries it starts at entry 9, plays entry 10 on its next tick and brings the result
    // on the one after.
    if (btlExit_ && n <= currentPos_ + 1) startTimer(currentSpeed_ / 2);
    if (currentPos_ > n) {
        fnBattleResult();
        return;
    }
    const BattleLogEntry entry = record_.logEntry(currentPos_);
    // Moved on before the entry is looked at, so that a skipped entry cannot hold up the replay.
    ++currentPos_;
    if (!entry.isRecord()) {
        log().warn("battle log entry " + std::to_string(currentPos_ - 1) + " is no record; skipped",
                   entry.json());
        return;
    }
    // The counter shows the turns left: turn 2 of 7 reads "5/7".
    stage_.turnText(std::to_string(kTurns - entry.turn()) + "/" + std::to_string(kTurns));
    stage_.skillGauge(BattleSide::Left, entry.sPoint(BattleSide::Left));
    stage_.skillGauge(BattleSide::Right, entry.sPoint(BattleSide::Right));
    // Several entries can share a turn, so the icons are told once per change. This comes before
    // the entry is applied, so a marker set by it does not also receive this turn change.
    if (nowTurn_ < entry.turn()) {
        nowTurn_ = entry.turn();
        stage_.skillNextTurn(BattleSide::Left);
        stage_.skillNextTurn(BattleSide::Right);
    }
    if (const auto actor = entry.actorSide())
        applyActor(entry, *actor);
    else
        applyWithoutActor(entry);
    leadershipEffect(BattleSide::Left, entry);
    leadershipEffect(BattleSide::Right, entry);
}

void BattleAni::applyActor(const BattleLogEntry& entry, BattleSide actorSide) {
    const int skillId = entry.attSkillId();
    BattleUnit* actor = unitAt(actorSide, entry.actorSlot(), "the actor");
    const SkillAni* skill = nullptr;
    if (skillId > 0) {
        const auto found = setup_.typeAni.find(skillId);
        if (found != setup_.typeAni.end())
            skill = &found->second;
        else
            log().warn("skill " + std::to_string(skillId) + " of entry " + std::to_string(currentPos_ - 1) +
                       " has no animation; shown as a plain hit");
    }
    const std::string skillName = skillId > 0 && setup_.skillName ? setup_.skillName(skillId) : "";
    if (skill) {
        // Kinds 1 and 3 share the actor's effect 0, so kind 3 plays "skl_eff0" while kind 2 plays
        // "skl_eff2". The hit effect further down uses the unchanged number.
        const int k = skill->ani == 1 || skill->ani == 3 ? 0 : skill->ani;
        if (skill->bHeroSkill) {
            // A hero skill belongs to the side, so it is shown even if the actor's slot is empty.
            // The marker is set during a skip too, when the banner is left out.
            heroSkillActon(skillName, actorSide);
            stage_.skillMarker(actorSide, skill->special, skill->sustainTurns);
        } else if (actor) {
            stage_.playUnit(*actor, actor->attackAnimation());
            btlEffect(*actor, "skl_eff" + std::to_string(k));
            unitText(*actor, skillName);
            if (const auto res = effectRes(actor->name)) sound(*res);
        }
    } else if (actor && skillId <= 0) {
        // A plain attack. A skill id missing from the table does not come here: the actor stays
        // still, and the losses below land without a hit effect.
        stage_.playUnit(*actor, actor->attackAnimation());
        sound(EffectType::W_ATTACK);
    }

    if (skillId == kHealSkill || (skill && (skill->ani == 2 || skill->ani == 3))) {
        for (int slot = 1; slot <= kFormationSlots; ++slot) {
            // Negative damage on the actor's own side means men regained, so -25 becomes a heal of
            // 25.
            const int64_t value = entry.damage(actorSide, slot);
            if (value >= 0) continue;
            if (BattleUnit* unit = unitAt(actorSide, slot, "a heal")) heal(*unit, -value);
        }
    }

    const BattleSide target = other(actorSide);
    // Stays empty for a skill without a table row or a plain attack without an actor; lose() then
    // starts no hit effect.
    std::string hitEffect;
    if (skill)
        hitEffect = "skldmg_eff" + std::to_string(skill->ani);
    else if (skillId <= 0 && actor)
        hitEffect = "dmg_eff" + std::to_string(actor->attackType);
    for (int slot = 1; slot <= kFormationSlots; ++slot) {
        const int64_t value = entry.damage(target, slot);
        const bool retreat = entry.retreat(target, slot);
        if (value <= 0 && !retreat) continue;
        BattleUnit* unit = unitAt(target, slot, value > 0 ? "a loss" : "a retreat");
        if (!unit) continue;
        if (value > 0) {
            stage_.playUnit(*unit, unit->hitAnimation());
            lose(entry, *unit, value, hitEffect);
        } else {
            // No men fall here, but the hit animation still has to run, since its end is what
            // takes the retreating unit off.
            stage_.playUnit(*unit, unit->hitAnimation());
            unit->Retreat = true;
        }
    }
}

void BattleAni::applyWithoutActor(const BattleLogEntry& entry) {
    // Without an actor there is no attacking side, so both sides are scanned and the sign alone
    // tells a loss from a heal.
    for (BattleSide side : kSides) {
        for (int slot = 1; slot <= kFormationSlots; ++slot) {
            const int64_t value = entry.damage(side, slot);
            const bool retreat = entry.retreat(side, slot);
            if (value == 0 && !retreat) continue;
            BattleUnit* unit = unitAt(side, slot, value > 0 ? "a loss" : value < 0 ? "a heal" : "a retreat");
            if (!unit) continue;
            if (value > 0) {
                btlEffect(*unit, "skldmg_eff3");
                stage_.playUnit(*unit, unit->hitAnimation());
                lose(entry, *unit, value, "");
            } else if (value < 0) {
                btlEffect(*unit, "skldmg_eff2");
                unitText(*unit, "+" + amountText(-value));
                sound(EffectType::W_HEAL);
                unit->atkdDmg(-value);
                recount(side);
                unit->Retreat = retreat;
            } else {
                stage_.playUnit(*unit, unit->hitAnimation());
                unit->Retreat = true;
            }
        }
    }
}

void BattleAni::heal(BattleUnit& unit, int64_t amount) {
    unit.atkdDmg(amount);
    recount(unit.side);
    btlEffect(unit, "skldmg_eff2");
    unitText(unit, "+" + amountText(amount));
}

// A loss: the men go, the panel recounts, the hit effect and the defender's skill or the amount float up,
// and the unit leaves when the entry says so (at the end of the hit animation already started).
void BattleAni::lose(const BattleLogEntry& entry, BattleUnit& unit, int64_t men,
                     const std::string& hitEffect) {
    // atkdDmg() takes the signed change in men: negative for a loss, positive for a heal.
    unit.atkdDmg(-men);
    recount(unit.side);
    if (!hitEffect.empty()) btlEffect(unit, hitEffect);
    const int defSkill = entry.defSkillId(unit.slot);
    if (defSkill > 0) {
        btlEffect(unit, "skl_eff4");
        const std::string name = setup_.skillName ? setup_.skillName(defSkill) : "";
        // A defender's skill shares the text with the loss: the name, then "(-40)" on a second
        // line for 40 men.
        unitText(unit, name + "\n(-" + amountText(men) + ")");
    } else {
        unitText(unit, "-" + amountText(men));
    }
    unit.Retreat = entry.retreat(unit.side, unit.slot);
}

void BattleAni::unitAnimationEnded(BattleSide side, int slot) {
    if (slot < 1 || slot > kFormationSlots) return;
    auto& unit = units_[index(side)][static_cast<std::size_t>(slot - 1)];
    if (!unit) return;
    // The men a retreating unit still had leave the leadership sum with it, so its count is zeroed
    // before the recount.
    if (unit->Retreat) {
        unit->nowTotal = 0;
        recount(BattleSide::Left);
        recount(BattleSide::Right);
        stage_.hideUnit(*unit);
    } else {
        stage_.poseUnit(*unit);
    }
}

// Sums men times population value over the units still standing and rounds once at the end: 100
// men at 1.5 and 20 at 3 give 210.
void BattleAni::recount(BattleSide side) {
    double sum = 0;
    for (const auto& unit : units_[index(side)])
        if (unit && unit->nowTotal > 0) sum += static_cast<double>(unit->nowTotal) * unit->popval;
    panel(side).update(std::llround(sum), currentSpeed_);
}

// Works out the change from the entry itself, not from the units. A loss of 40 men at 1.5 and a
// heal of 10 at 2 sum to 60 - 20, shown as "-40"; a change that rounds to zero shows nothing.
void BattleAni::leadershipEffect(BattleSide side, const BattleLogEntry& entry) {
    double sum = 0;
    for (int slot = 1; slot <= kFormationSlots; ++slot) {
        const int64_t value = entry.damage(side, slot);
        if (value == 0) continue;
        const auto popval = setup_.populationData.find(record_.unitType(side, slot));
        if (popval != setup_.populationData.end()) sum += static_cast<double>(value) * popval->second;
    }
    const int64_t change = -std::llround(sum);
    if (change == 0) return;
    const bool left = side == BattleSide::Left;
    textAni({.txt = (change > 0 ? "+" : "") + std::to_string(change),
             .x = left ? 270.0 : 665.0,
             .y = 35,
             .size = 20,
             .time = 500,
             .degree = 35,
             .pos = left ? "right" : "left"});
}

void BattleAni::heroSkillActon(const std::string& name, BattleSide side) {
    if (btlExit_) return;
    // Holds the step timer for as long as the banner runs, so no entry is played beneath it;
    // play() then resumes that timer.
    pause();
    stage_.banner(side, name);
    bannerTimer_.cancel();
    bannerTimer_ = timers_.after(kBannerMs, [this] { play(); });
}

// Effects, floating texts and sounds are dropped during a skip, while the units' strength and
// animations still follow the log.
void BattleAni::btlEffect(const BattleUnit& unit, const std::string& animation) {
    if (btlExit_) return;
    stage_.effect(unit, animation);
}

void BattleAni::textAni(const FloatText& text) {
    if (btlExit_) return;
    stage_.floatText(text);
}

void BattleAni::unitText(const BattleUnit& unit, std::string text) {
    const platform::Point at = unit.point();
    const bool left = unit.side == BattleSide::Left;
    textAni({.txt = std::move(text), .x = at.x + (left ? -230.0 : 150.0), .y = at.y + 150});
}

void BattleAni::sound(int effectType) {
    if (!btlExit_) stage_.sound(effectType);
}

void BattleAni::fnBattleResult() {
    cancelTimer();
    // A repeated call stops the timer but must not report the result twice.
    if (resultShown_) return;
    resultShown_ = true;
    for (auto& call : skipCalls_) call.cancel();
    skipCalls_.clear();
    setLook(BarButton::Play, std::nullopt, true);
    setLook(BarButton::Pause, std::nullopt, true);
    publishLooks();
    btlExit_ = false;
    // Stored before the stage is told, so the result is already there when the stage reacts.
    info_.result = record_.result();
    stage_.result();
    if (info_.type != libs::enum_::BattleType::EXPATION && record_.won()) info_.bRefreshMap = true;
}

void BattleAni::replay() {
    cancelTimer();
    // Has to be cleared before play(), which starts no timer while the result counts as shown.
    resultShown_ = false;
    btlExit_ = false;
    currentPos_ = 1;
    nowTurn_ = 0;
    for (auto& side : units_)
        for (auto& unit : side)
            if (unit) {
                unit->restore();
                stage_.restoreUnit(*unit);
            }
    recount(BattleSide::Left);
    recount(BattleSide::Right);
    stage_.turnText(std::to_string(kTurns) + "/" + std::to_string(kTurns));
    stage_.skillReset(BattleSide::Left);
    stage_.skillReset(BattleSide::Right);
    play();
}

}  // namespace ui::popup
