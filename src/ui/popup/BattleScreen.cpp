/*
 * Shows a recorded battle: the constructor draws the ground, turn box and hero panels, fnUpdate
 * then creates the BattleAni and brings in the units, and the last batch adds the bar and effects
 * and starts the replay. From there BattleAni drives the screen through playUnit, effect,
 * floatText, result and the like, while taps go the other way and pause, resume or end it. Tap,
 * timer and popup callbacks that capture this test a weak pointer to alive_ first. prefetch is
 * static and runs before the screen exists, so that the ground picture and the sheets are already
 * on their way.
 */
#include "ui/popup/BattleScreen.hpp"

#include <algorithm>
#include <cstdio>

#include "Client.hpp"
#include "cls/utils/CFormat.hpp"
#include "cls/utils/JsonRead.hpp"
#include "platform/log/Logger.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "platform/sprite/SheetCache.hpp"
#include "sheets/SheetLibrary.hpp"
#include "ui/control/BattleMilTap.hpp"
#include "ui/popup/Battle.hpp"
#include "ui/popup/BattleBanner.hpp"

namespace ui::popup {

namespace {

constexpr std::array<BattleSide, 2> kSides{BattleSide::Left, BattleSide::Right};
constexpr const char* kEffectSheet = "effect";

// heroUI_[0] is filled with the left panel and later read through this index, so the enumerators
// have to be 0 for Left and 1 for Right; any other values would swap the sides or run past the
// arrays.
std::size_t index(BattleSide side) {
    return static_cast<std::size_t>(side);
}

const platform::Logger& log() {
    static const platform::Logger logger("Battle");
    return logger;
}

std::string pickGround(Client& client) {
    client.random.seedFromClock();
    return "res/img/war/bm" + std::to_string(client.random.between(0, 2)) + ".jpg";
}

}  // namespace

std::vector<std::string> BattleScreen::openingSheets(const libs::model::BattleRecord& record) {
    std::vector<int> types;
    for (BattleSide side : kSides)
        for (int slot = 1; slot <= libs::model::kFormationSlots; ++slot)
            if (const int type = record.unitType(side, slot); type != 0) types.push_back(type);
    std::vector<std::string> names = sheets::SheetLibrary::unitSheetNames(types);
    names.push_back(kEffectSheet);
    return names;
}

// Needs battleData.data to hold the coming battle's record already, since the unit types are read
// from it. The ground is stored in battleData so that fnChangeMap shows the very picture that was
// loaded ahead.
void BattleScreen::prefetch(Client& client) {
    auto& battle = client.var.battleData;
    battle.ground = pickGround(client);
    client.platform.images.prefetch(battle.ground, Battle::kSceneName);
    client.sheetCache.prefetch(openingSheets(libs::model::BattleRecord(battle.data)), Battle::kSceneName);
}

BattleScreen::BattleScreen(Client& client, MapShared& shared, platform::Group& view,
                           std::function<void()> onLeave)
    : client_(client),
      shared_(shared),
      onLeave_(std::move(onLeave)),
      service_(shared.battleService),
      battleData_(client.var.battleData.data),
      content_(platform::Group::create()),
      items_(libs::model::ModelContext::of(client)),
      skillPopup_(client),
      tooltip_(
          control::TooltipContext{.controls = client.controls,
                                  .itemRow = [this](int id) { return items_.getItem(id); },
                                  .elixirRow = [](int) { return std::optional<platform::Row>(); },
                                  .shownHero = [] { return static_cast<const nlohmann::json*>(nullptr); }}) {
    // The HUD and quest helper stay hidden until fnClose; the destructor does not bring them back.
    callHook(client_.hooks.hudVisible, false);
    callHook(client_.hooks.questHelperVisible, false);
    view.insert(content_);
    if (const auto problems = battleData_.problems(); !problems.empty())
        log().warn("the battle record lacks " + problems.front() + " (" + std::to_string(problems.size()) +
                   " fields in all); showing what it holds");
    fnChangeMap();
    fnSetHeroData();
}

BattleScreen::~BattleScreen() {
    // The replay goes first because it calls into this screen and its pools; the handlers that can
    // still run test myAni_ for null, since alive_ expires only after this body has run.
    myAni_.reset();
    pools_ = {};
    content_->removeSelf();
}

void BattleScreen::fnChangeMap() {
    const std::string& picked = client_.var.battleData.ground;
    background_ = picked.empty() ? pickGround(client_) : picked;
    auto map = client_.imageEx.newImage(background_, 0, 0, client_.controls.contentWidth(),
                                        client_.controls.contentHeight());
    std::weak_ptr<bool> alive = alive_;
    map->addTouchListener([](const platform::TouchEvent&) { return true; });
    map->addTapListener([this, alive](const platform::TapEvent&) {
        if (alive.expired()) return true;
        // While the replay is skipping, a tap leaves the bar as it is, and before the last units
        // are in there is no bar to toggle.
        const bool skipping = myAni_ && myAni_->skipping();
        if (battleControl_ && !skipping) battleControl_->toggle();
        return true;
    });
    content_->insert(map);
}

void BattleScreen::fnSetHeroData() {
    const double width = client_.controls.contentWidth();
    // The 126 by 48 box is centred on width / 2 and on kTurnBoxTop: it runs from 24 above to 24
    // below.
    auto box = client_.imageEx.newImage("res/image/ui/common/battle_num_bg.png", width / 2 - 63,
                                        kTurnBoxTop - 24, 126, 48);
    content_->insert(box);
    lbTurn_ = client_.labels.create({.text = "7/7",
                                     .x = width / 2,
                                     .y = kTurnBoxTop - 17,
                                     .size = 30,
                                     .align = cls::utils::Align::Center});
    content_->insert(lbTurn_);

    // User names are appended only when both sides have one: hero Lancer of user max7 becomes
    // Lancer(max7), but if the other side has no user name both heroes show their plain names.
    const bool players =
        !battleData_.userName(BattleSide::Left).empty() && !battleData_.userName(BattleSide::Right).empty();
    const auto nameOf = [&](BattleSide side, std::string heroName) {
        return players ? heroName + "(" + battleData_.userName(side) + ")" : heroName;
    };
    heroUI_[0] =
        heroPanel(BattleSide::Left, nameOf(BattleSide::Left, battleData_.heroName(BattleSide::Left)));
    if (client_.var.selectedMilPopup.popupList == kHardcoreCorpsOrigin) addCorpsFaces(*heroUI_[0]);
    std::string rightName = battleData_.heroName(BattleSide::Right);
    // The name in the NPC data takes the place of the recorded one; nameOf runs only afterwards,
    // so that a user name is added to the final name.
    if (battleData_.npcId() > 0) {
        if (const auto npc = service_.getNPC(battleData_.npcId()))
            rightName = cls::utils::jsonText(*npc, "name", rightName);
        else
            log().warn("no NPC " + std::to_string(battleData_.npcId()) +
                       " in the data; its record name stays");
    }
    heroUI_[1] = heroPanel(BattleSide::Right, nameOf(BattleSide::Right, rightName));
}

std::shared_ptr<BattleHeroPanel> BattleScreen::heroPanel(BattleSide side, const std::string& name) {
    BattleHeroPanel::Content content;
    content.name = name;
    content.faceId = battleData_.faceId(side);
    content.leadership = battleData_.leadership(side);
    const std::array<int64_t, 2> stats{battleData_.attack(side), battleData_.defence(side)};
    content.status = cls::utils::fillConversions(client_.text.getName("UI", "BATTLE_HERO_STATE"), stats);
    content.skillId = battleData_.skillId(side);
    // Only a skill with a row in the hero battle skills gets a charge, and only then does the
    // panel call useGage.
    if (const auto row = service_.getHeroBattleSkill(content.skillId))
        content.skillCharge = cls::utils::jsonInt(*row, "reqcnt");
    std::weak_ptr<bool> alive = alive_;
    auto panel = BattleHeroPanel::create(client_.controls, client_.images, side, content,
                                         [this, alive](control::BattleSkillIcon& icon) {
                                             if (!alive.expired()) tapSkill(icon);
                                         });
    content_->insert(panel);
    return panel;
}

void BattleScreen::addCorpsFaces(BattleHeroPanel& panel) {
    const nlohmann::json& heroes = client_.var.selectedCorps.heroes;
    if (!heroes.is_array()) return;
    for (std::size_t k = 0; k < heroes.size() && k < var::SelectedCorps::kRoleNames.size(); ++k) {
        const std::string caption = var::SelectedCorps::kRoleNames[k];
        // The first hero is the commander, already shown as the panel's own face, so only a
        // caption is added; heroes 1 and 2 become positions 0 and 1.
        if (k == 0)
            panel.addCorpsFace(client_.images, std::nullopt, caption, 0);
        else
            panel.addCorpsFace(client_.images, cls::utils::jsonInt32(heroes[k], "FaceId"), caption,
                               static_cast<int>(k) - 1);
    }
}

void BattleScreen::tapSkill(control::BattleSkillIcon& icon) {
    // Without this test, closing the popup would call play in the middle of a skip or after the
    // result.
    if (!myAni_ || myAni_->skipping() || myAni_->resultShown()) return;
    myAni_->pause();
    std::weak_ptr<bool> alive = alive_;
    skillPopup_.open(icon.skillId(), [this, alive] {
        if (!alive.expired() && myAni_) myAni_->play();
    });
}

void BattleScreen::fnUpdate() {
    // fnSetMilitary has to run first, as enterSlots uses myAni_ without a null test and addUnit
    // inserts into the groups made there.
    fnSetMilitary();
    enterSlots(1);
}

// The armies come in a few slots a frame, so that no one frame makes the textures of every unit sheet; the
// bar, the effects and the replay follow the last of them.
void BattleScreen::enterSlots(int first) {
    // With nine slots and, say, four a frame, the passes cover 1 to 4, 5 to 8 and 9 alone; the
    // minimum keeps the last pass within the formation, and reaching the final slot ends the
    // chain.
    const int last = std::min(first + kSlotsPerFrame - 1, libs::model::kFormationSlots);
    for (BattleSide side : kSides)
        for (int slot = first; slot <= last; ++slot)
            if (const BattleUnit* unit = myAni_->unit(side, slot)) addUnit(*unit);
    if (last == libs::model::kFormationSlots) {
        // The bar and the pools must be there before start, because barChanged and effect do
        // nothing while theirs is missing.
        fnBattleControl();
        fnSetEffect();
        myAni_->start();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    client_.platform.loop.timers().after(0, [this, alive, last] {
        if (!alive.expired()) enterSlots(last + 1);
    });
}

BattleAniSetup BattleScreen::aniSetup() const {
    BattleAniSetup setup;
    setup.typeAni = makeTypeAni(service_.getBattleSkillAni(), service_.getHeroBattleSkillAll());
    setup.populationData = service_.getPopuvalue();
    // The lambdas refer to the service and the text table directly, not to this, so both have to
    // outlive the BattleAni that receives the setup.
    const libs::service::BattleService& service = service_;
    setup.attackType = [&service](int type) { return cls::utils::toInt(service.getAttackType(type)); };
    const libs::utils::MyText& text = client_.text;
    setup.skillName = [&text](int skillId) { return text.getName("HEROSKILL", skillId); };
    return setup;
}

void BattleScreen::fnSetMilitary() {
    auto& selectedRegion = client_.var.selectedRegion();
    myAni_ = std::make_unique<BattleAni>(client_.platform.loop.timers(), *this, battleData_, aniSetup(),
                                         BattleInfoRef{shared_.battleType, shared_.battleSpeed,
                                                       shared_.battleResult, selectedRegion.bRefreshMap});
    // The groups are inserted empty so that the units, which arrive over several frames, keep a
    // place in content_ ahead of the bar and the effects.
    for (BattleSide side : kSides) {
        military_[index(side)] = platform::Group::create();
        content_->insert(military_[index(side)]);
    }
}

void BattleScreen::addUnit(const BattleUnit& unit) {
    UnitView& view = units_[index(unit.side)][static_cast<std::size_t>(unit.slot - 1)];
    view.sheet = client_.sheets.openUnit(unit.name);
    // A unit without a sheet or sprite keeps a view with no sprite: view() then returns null and
    // the replay goes on without its drawing.
    if (!view.sheet) return;
    view.sprite = view.sheet->newSprite(unit.idlePose());
    if (!view.sprite) return;
    view.group = platform::Group::create();
    view.group->insert(view.sprite);
    const platform::Point at = unit.point();
    view.group->setPosition(at.x, at.y);
    if (unit.rev) view.group->setXScale(-1);
    // The nearly invisible circle takes the taps for the unit. It sits in the group, so it is
    // mirrored and moved together with the drawing.
    view.circle = platform::Shape::circle(kDrawingAcross, kDrawingDown, kTouchRadius);
    view.circle->setFillColor(platform::Color{0, 0, 0, 1});
    view.circle->setAlpha(0.01);
    const BattleSide side = unit.side;
    const int slot = unit.slot;
    std::weak_ptr<bool> alive = alive_;
    view.circle->addTapListener([this, alive, side, slot](const platform::TapEvent&) {
        if (!alive.expired()) tapUnit(side, slot);
        return true;
    });
    view.group->insert(view.circle);
    // BattleAni learns from this that the unit's animation has run out; the side and slot are
    // copied, so the handler does not depend on unit.
    view.sprite->addSpriteListener([this, alive, side, slot](const platform::SpriteEvent& event) {
        if (event.phase == "end" && !alive.expired() && myAni_) myAni_->unitAnimationEnded(side, slot);
    });
    // Slots fade in one after the other: slot 1 waits one kEnterStepMs, slot 9 nine of them, each
    // counted from the frame that added the unit.
    view.group->setAlpha(0.1);
    client_.platform.loop.transitions().to(
        view.group, {.timeMs = kUnitFadeMs, .delayMs = kEnterStepMs * slot, .alpha = 1.0});
    military_[index(side)]->insert(view.group);
}

void BattleScreen::tapUnit(BattleSide side, int slot) {
    if (!myAni_ || myAni_->skipping() || myAni_->resultShown()) return;
    const BattleUnit* unit = myAni_->unit(side, slot);
    if (!unit) return;
    myAni_->pause();
    const platform::Point at = unit->point();
    // The offset goes left for the left side and right for the other, so with a unit at x 300 and
    // an offset of 100 the popup gets 200 or 400.
    const double x = side == BattleSide::Left ? at.x - kDrawingAcross : at.x + kDrawingAcross;
    std::weak_ptr<bool> alive = alive_;
    control::BattleMilTap::create(client_.controls, client_.images, unit->name, {x, at.y + kDrawingDown},
                                  unit->nowTotal, unit->total, [this, alive] {
                                      if (!alive.expired() && myAni_) myAni_->play();
                                  });
}

void BattleScreen::fnBattleControl() {
    if (battleControl_) battleControl_->removeSelf();
    battleControl_ = control::BattleControl::create(client_.controls);
    content_->insert(battleControl_);
    // The handlers hold a plain reference to this BattleAni with no alive test, so the bar must
    // not be used once myAni_ is reset or replaced.
    BattleAni& ani = *myAni_;
    battleControl_->onTap(BarButton::Play, [&ani] { ani.play(); });
    battleControl_->onTap(BarButton::Pause, [&ani] { ani.pause(); });
    battleControl_->onTap(BarButton::Speed1, [&ani] { ani.speed(std::nullopt); });
    battleControl_->onTap(BarButton::Speed2, [&ani] { ani.speed(std::nullopt); });
    battleControl_->onTap(BarButton::Stop, [&ani] { ani.btlExit(); });
    // Changes reported before the bar existed were dropped by barChanged, so the current looks are
    // fetched here.
    battleControl_->setLooks(ani.looks());
    battleControl_->show(true);
}

void BattleScreen::fnSetEffect() {
    effectSheet_ = client_.sheetCache.open(kEffectSheet);
    for (BattleSide side : kSides)
        pools_[index(side)] = std::make_unique<BattleEffectPool>(
            client_.platform.loop.transitions(), effectSheet_, *content_, side == BattleSide::Left);
}

platform::Group* BattleScreen::unitGroup(BattleSide side, int slot) const {
    // Slots count from 1, the array from 0; an out-of-range slot gives null, and so does a unit
    // that was never drawn.
    if (slot < 1 || slot > 9) return nullptr;
    return units_[index(side)][static_cast<std::size_t>(slot - 1)].group.get();
}

platform::Shape* BattleScreen::touchCircle(BattleSide side, int slot) const {
    if (slot < 1 || slot > 9) return nullptr;
    return units_[index(side)][static_cast<std::size_t>(slot - 1)].circle.get();
}

BattleScreen::UnitView* BattleScreen::view(const BattleUnit& unit) {
    UnitView& view = units_[index(unit.side)][static_cast<std::size_t>(unit.slot - 1)];
    return view.sprite ? &view : nullptr;
}

void BattleScreen::playUnit(const BattleUnit& unit, const std::string& animation) {
    if (UnitView* v = view(unit)) v->sprite->play(animation);
}

void BattleScreen::poseUnit(const BattleUnit& unit) {
    if (UnitView* v = view(unit)) v->sprite->prepare(unit.idlePose());
}

void BattleScreen::hideUnit(const BattleUnit& unit) {
    if (UnitView* v = view(unit)) v->group->setVisible(false);
}

void BattleScreen::restoreUnit(const BattleUnit& unit) {
    UnitView* v = view(unit);
    if (!v) return;
    // A hidden unit starts faint so that its return is a fade; one still visible keeps its alpha.
    if (!v->group->isVisible()) v->group->setAlpha(0.1);
    // The delayed step holds weak pointers and a copy of the pose, so it neither keeps the drawing
    // alive nor reads unit, which may have changed by then.
    std::weak_ptr<platform::Group> group = v->group;
    std::weak_ptr<platform::Sprite> sprite = v->sprite;
    const std::string pose = unit.idlePose();
    auto& transitions = client_.platform.loop.transitions();
    transitions.delay(kReplayStepMs * unit.slot, [&transitions, group, sprite, pose] {
        auto shown = group.lock();
        auto drawn = sprite.lock();
        if (!shown || !drawn) return;
        shown->setVisible(true);
        drawn->prepare(pose);
        transitions.to(shown, {.timeMs = kUnitFadeMs, .alpha = 1.0});
    });
}

void BattleScreen::effect(const BattleUnit& unit, const std::string& animation) {
    const platform::Point at = unit.point();
    const bool left = unit.side == BattleSide::Left;
    auto& pool = pools_[index(unit.side)];
    // For a unit at (300, 200) the effect lands at (195, 340) on the left and (415, 330) on the
    // right; before fnSetEffect there is no pool and the effect is dropped.
    if (pool)
        pool->play(left ? platform::Point{at.x - 105, at.y + 140} : platform::Point{at.x + 115, at.y + 130},
                   animation);
}

void BattleScreen::sound(int effectType) {
    client_.effects.play(effectType);
}

void BattleScreen::floatText(const FloatText& text) {
    auto label = client_.labels.create(
        {.text = text.txt,
         .x = text.x,
         .y = text.y,
         .size = text.size,
         .color = cls::utils::Rgb{static_cast<uint8_t>(text.color[0]), static_cast<uint8_t>(text.color[1]),
                                  static_cast<uint8_t>(text.color[2])},
         .width = 500,
         .height = 0});
    content_->insert(label);
    platform::TransitionParams move{.timeMs = text.time, .alpha = 0.0};
    // One axis moves by degree and the other stays: with x 400 and degree 60, left ends at 340.
    // Any unknown pos counts as up.
    if (text.pos == "down")
        move.y = text.y + text.degree;
    else if (text.pos == "left")
        move.x = text.x - text.degree;
    else if (text.pos == "right")
        move.x = text.x + text.degree;
    else
        move.y = text.y - text.degree;
    std::weak_ptr<cls::utils::Label> weak = label;
    // Without this removal each floating text would stay in content_ unseen, at alpha 0.
    move.onComplete = [weak] {
        if (auto done = weak.lock()) done->removeSelf();
    };
    client_.platform.loop.transitions().to(label, move);
}

void BattleScreen::turnText(const std::string& text) {
    if (lbTurn_) lbTurn_->update(text);
}

void BattleScreen::leadershipText(BattleSide side, const std::string& text) {
    if (auto& panel = heroUI_[index(side)]) panel->lbLeadership().update(text);
}

void BattleScreen::skillGauge(BattleSide side, int64_t charge) {
    // The skill calls use the panel without a null test; both panels are made in the constructor,
    // before BattleAni exists.
    heroUI_[index(side)]->skillData().updateGage(charge);
}

void BattleScreen::skillNextTurn(BattleSide side) {
    heroUI_[index(side)]->skillData().nextTurn();
}

void BattleScreen::skillMarker(BattleSide side, int special, int turns) {
    heroUI_[index(side)]->skillData().effect(special, turns);
}

void BattleScreen::skillReset(BattleSide side) {
    heroUI_[index(side)]->skillData().setGage(0);
}

void BattleScreen::banner(BattleSide side, const std::string& skillName) {
    BattleBanner::show(client_.controls, *content_, side, skillName);
}

void BattleScreen::barChanged(const BarLooks& looks) {
    if (battleControl_) battleControl_->setLooks(looks);
}

void BattleScreen::result() {
    using libs::model::BattleRecord;
    control::BattleResultRecord record;
    // Name and face are set only when the record has them, so that otherwise the result panel sees
    // the fields' own defaults.
    if (battleData_.json().contains("HeroName")) record.name = battleData_.heroName(BattleSide::Left);
    if (battleData_.json().contains("FaceId")) record.faceId = battleData_.faceId(BattleSide::Left);
    record.exp = battleData_.heroExp();
    record.point = battleData_.bPoint();
    record.gold = battleData_.resDelta(BattleRecord::Resource::Gold);
    record.lumber = battleData_.resDelta(BattleRecord::Resource::Lumber);
    record.stone = battleData_.resDelta(BattleRecord::Resource::Stone);
    record.ingot = battleData_.resDelta(BattleRecord::Resource::Iron);
    record.item = battleData_.itemId();
    record.isWin = battleData_.won();
    record.isDraw = battleData_.drawn();
    Client& client = client_;
    // The panel is given a pointer to tooltip_ and a lambda on this, so it must not be used after
    // the screen is gone.
    result_ = control::ResultBattle::create(
        {.controls = client_.controls,
         .images = client_.images,
         .tooltip = &tooltip_,
         .itemRecord = [this](int itemId) -> std::optional<nlohmann::json> { return items_.getItem(itemId); },
         .releaseDialogs = [&client] { client.alert.allPop(); },
         .battleType = shared_.battleTypeSet()},
        record);
    std::weak_ptr<bool> alive = alive_;
    result_->onReplay([this, alive] {
        if (!alive.expired()) replayFromPanel();
    });
    result_->onOkay([this, alive] {
        if (!alive.expired()) fnClose();
    });
    content_->insert(result_);
}

void BattleScreen::replayFromPanel() {
    // Dropping result_ below makes this test stop a second tap on replay while the panel is still
    // fading.
    if (!result_ || !myAni_) return;
    std::weak_ptr<control::ResultBattle> panel = result_;
    client_.platform.loop.transitions().to(result_,
                                           {.timeMs = kResultFadeOutMs, .alpha = 0.0, .onComplete = [panel] {
                                                if (auto done = panel.lock()) done->removeSelf();
                                            }});
    result_.reset();
    myAni_->replay();
}

void BattleScreen::fnClose() {
    callHook(client_.hooks.hudVisible, true);
    callHook(client_.hooks.questHelperVisible, true);
    if (onLeave_) onLeave_();
}

}  // namespace ui::popup
