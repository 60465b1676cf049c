/*
 * Runs the screen of one arena: it loads the arena's state, draws the champion and the player's
 * hero from it, and leads on to the hero roster, the ranking or the world map. willEnter() calls
 * update(), whose reply goes to show(); that keeps state_ and army_, which later decide what a tap
 * on join or leave does. show() also arms a timer that asks for the state once more when the
 * period ends and shows the hero's result. Replies hold a weak reference to alive_, so one that
 * arrives after destroy() is dropped.
 */
#include "ui/popup/Arena.hpp"

#include "Client.hpp"
#include "cls/utils/CFormat.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/BattleType.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/ModeHeroPanel.hpp"
#include "ui/popup/WarWindows.hpp"
#include "ui/var/SelectedHero.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::jsonObject;
using cls::utils::jsonText;
using nlohmann::json;
namespace Colors = libs::enum_::MyColorCode;
namespace EffectType = libs::enum_::EffectType;

// Tops are measured inside the 300 by 300 box: the face covers 24 to 159, the hero's name starts
// at 166 and the lord's name at 166 + 20 + 4 = 190, which leaves the defence line at 240 clear.
constexpr double kFace = 135, kFaceTop = 24, kNameTop = 166, kDefTop = 240, kTextSize = 20;
constexpr double kBoxAlpha = 0.55;

// The span only points into the caller's list, which lives until the call returns; the result is a
// string of its own.
std::string filled(const std::string& format, std::initializer_list<int64_t> values) {
    return cls::utils::fillConversions(format, std::span<const int64_t>(values.begin(), values.size()));
}

}  // namespace

Arena::Arena(Client& client, MapShared& shared)
    : client_(client),
      shared_(shared),
      arena_(libs::model::ModelContext::of(client), client.var.selectedArena.arenaInfo),
      screen_(client) {}

// Falls back to 0 when no arena has been chosen.
int Arena::selArena() const {
    return client_.var.selectedArena.selArena.value_or(0);
}

void Arena::create(platform::Group& view, const platform::SceneParams&) {
    // The new token releases the old one, so replies still due to an earlier life of the scene
    // expire. Clearing previous_ makes the first state loaded a mere starting point, with no
    // promotion notice.
    alive_ = std::make_shared<char>();
    previous_ = json();
    state_ = 0;
    army_ = json();
    build(view);
}

void Arena::build(platform::Group& view) {
    screen_.build(view, client_.text.getName("UI", "BUTTON_ARENA_JOIN"),
                  {.joinLeave = [this] { tapJoinLeave(); },
                   .ranking = [this] { client_.myLink.goArenaRanking(); },
                   .close = [this] { closeScreen(); }});
}

void Arena::willEnter(platform::Group& view, const platform::SceneParams&) {
    // The parameter hides the method of the same name, hence `this->`.
    control::liftView(this->view());
    // closeScreen() takes the widgets away without discarding the scene, so a later entry may have
    // to build them again.
    if (!screen_.built()) build(view);
    update();
    callHook(client_.hooks.questHelperVisible, false);
}

void Arena::enter(platform::Group&, const platform::SceneParams&) {
    client_.controls.effects.play(EffectType::C_OPEN);
}

void Arena::destroy(platform::Group&) {
    periodEnd_.cancel();
    alive_.reset();
    champion_.reset();
    heroPanel_.reset();
    screen_.remove();
}

void Arena::update() {
    arena_.arenaInfo(selArena(),
                     [this, alive = std::weak_ptr<char>(alive_)](const libs::service::ServiceValue& value) {
                         // Two cases end here: the scene was discarded, or it still exists but its
                         // screen was closed while the request was under way.
                         if (alive.expired() || !screen_.built()) return;
                         if (const int code = replyCode(value); code != 0) {
                             client_.baseFunction.alert(client_.text.getErrorMsg(code));
                             return;
                         }
                         show(value.value());
                     });
}

void Arena::show(const json& state) {
    // Must come before previous_ is overwritten, as it compares the two states.
    notifyPromotion(state);
    previous_ = state;
    armPeriodEnd(state);
    state_ = jsonInt32(state, "State");
    army_ = jsonObject(state, "Army");
    screen_.setBackground("res/img/arena/bg" + std::to_string(selArena()) + ".jpg");
    screen_.replace(champion_, makeChampionBox(state));
    // Without a registered hero the null panel takes the place of the old one, so a hero that has
    // left does not stay on screen.
    screen_.replace(heroPanel_, army_.empty() ? nullptr : makeHeroPanel(army_));
    // With no army and a state other than kOpen neither branch applies: the caption stays as it
    // was, and tapJoinLeave() ignores the tap.
    if (state_ == kOpen && army_.empty())
        screen_.joinLeave()->update(client_.text.getName("UI", "BUTTON_ARENA_JOIN"));
    else if (!army_.empty())
        screen_.joinLeave()->update(client_.text.getName("UI", "BUTTON_ARENA_EXIT"));
    // Comes last, once notifyPromotion() has had its chance to push a notice and the screen behind
    // is up to date.
    client_.alert.allPop();
}

void Arena::notifyPromotion(const json& state) const {
    const json& before = jsonObject(previous_, "Army");
    const json& now = jsonObject(state, "Army");
    // Only a rise counts, and only between two states that both hold an army, so a fresh
    // registration is silent. AState 0 to 1 gives the challenge text, 1 to 2 or 0 to 2 the
    // champion text, and 2 to 1 nothing.
    if (before.empty() || now.empty() || jsonInt(now, "AState") <= jsonInt(before, "AState")) return;
    const char* key = jsonInt(now, "AState") == 1 ? "ARENA_CHALLENGE" : "ARENA_CHAMPION";
    client_.alert.push(client_.alert.label(client_.text.getName("UI", key)),
                       {client_.text.getName("UI", "BUTTON_CONFIRM")});
}

void Arena::armPeriodEnd(const json& state) {
    // Each new state replaces the timer, so reloading cannot leave two running. A state without
    // the field leaves none.
    periodEnd_.cancel();
    if (!state.contains("RemainWarTime")) return;
    // The callback holds a bare `this`, so the timer must not outlive the scene: destroy() and
    // closeScreen() both cancel it.
    periodEnd_ = client_.platform.loop.timers().after(war::waitMs(jsonInt(state, "RemainWarTime")),
                                                      [this] { periodEnd(); });
}

void Arena::periodEnd() {
    arena_.arenaInfo(selArena(),
                     [this, alive = std::weak_ptr<char>(alive_)](const libs::service::ServiceValue& value) {
                         // Errors are dropped silently here, unlike in update(), because the
                         // player asked for nothing. A reply without an army has no result to
                         // show.
                         if (alive.expired() || value.isAbsent() || value.isCode()) return;
                         const json& army = jsonObject(value.value(), "Army");
                         if (army.empty()) return;
                         const json& hero = jsonObject(army, "h");
                         control::BattleResultRecord record;
                         record.name = jsonText(hero, "Name");
                         record.faceId = jsonInt32(hero, "FaceId");
                         record.point = jsonInt(army, "Point");
                         record.isWin = true;
                         screen_.showResult(record, shared_.battleTypeSet(), [this] { closeScreen(); });
                     });
}

std::shared_ptr<platform::DisplayObject> Arena::makeChampionBox(const json& state) const {
    auto box = platform::Group::create();
    box->setPosition(kChampionAt.x, kChampionAt.y);
    auto back = box->add(platform::Shape::roundedRect(0, 0, kBox.width, kBox.height, 10));
    back->setFillColor({0, 0, 0, kBoxAlpha});
    // Centres a line on the box's middle, x = 150. It captures by reference, so it must not be
    // kept beyond this method.
    const auto centred = [&](const std::string& text, double top) {
        box->insert(client_.labels.create({.text = text,
                                           .x = kBox.width / 2,
                                           .y = top,
                                           .size = kTextSize,
                                           .color = Colors::get("WHITE"),
                                           .align = cls::utils::Align::Center}));
    };
    const json& champion = jsonObject(state, "Champion");
    if (champion.empty()) {
        centred(client_.text.getName("UI", "ARENA_VACANT"), kBox.height / 2 - kTextSize);
        return box;
    }
    const json& hero = jsonObject(champion, "h");
    auto face = client_.images.getHero(jsonInt32(hero, "FaceId"));
    // Centres the face across the box: (300 - 135) / 2 = 82.5 from its left edge.
    face->setPosition((kBox.width - kFace) / 2, kFaceTop);
    box->insert(face);
    centred(jsonText(hero, "Name"), kNameTop);
    centred("(" + jsonText(champion, "LordName") + ")", kNameTop + kTextSize + 4);
    centred(filled(client_.text.getName("UI", "ARENA_DEFENSIVE"), {jsonInt(champion, "SuccessiveDef")}),
            kDefTop);
    return box;
}

std::shared_ptr<platform::DisplayObject> Arena::makeHeroPanel(const json& army) {
    const json& hero = jsonObject(army, "h");
    auto panel = ModeHeroPanel::create(client_, army,
                                       {.name = jsonText(hero, "Name"),
                                        .results = filled(client_.text.getName("UI", "ARENA_HERO_DESC"),
                                                          {jsonInt(army, "SuccessiveWin"),
                                                           jsonInt(army, "Wins"), jsonInt(army, "Defeats")})},
                                       [this] { tapChallenge(); });
    panel->setPosition(kHeroAt.x, kHeroAt.y);
    return panel;
}

void Arena::tapJoinLeave() {
    // Joining needs an open arena and no registered hero. A registered hero can be withdrawn
    // whatever the state, so the branch below looks at army_ alone.
    if (state_ == kOpen && army_.empty()) {
        client_.var.selectedMilPopup.popupList = var::ORIGIN_ARENA_JOIN;
        client_.myLink.goHerosListFade();
        return;
    }
    if (army_.empty()) return;
    const auto& text = client_.text;
    client_.alert.create(client_.alert.label(text.getName("UI", "ARENA_EXIT")),
                         {text.getName("UI", "BUTTON_CONFIRM"), text.getName("UI", "BUTTON_CANCEL")},
                         [this, alive = std::weak_ptr<char>(alive_)](int button) {
                             // Buttons count from 1 in the order of the captions, so 1 is the
                             // confirmation. The scene may have gone while the question stood
                             // open, hence the check before anything is sent.
                             if (button != 1 || alive.expired()) return;
                             arena_.arenaUnregister([this, alive](const libs::service::ServiceValue&) {
                                 if (!alive.expired()) closeScreen();
                             });
                         });
}

void Arena::tapChallenge() {
    // The battle type and the roster's origin are both set before the fade, so they are in place
    // when the roster opens.
    shared_.battleType = libs::enum_::BattleType::ARENA;
    client_.var.selectedMilPopup.popupList = var::ORIGIN_ARENA_CHALLENGE;
    client_.myLink.goHerosListFade();
}

void Arena::closeScreen() {
    // The timer goes first, so no period result can be requested for a closed screen. The two box
    // pointers are released as well, since they would otherwise keep the removed objects alive.
    periodEnd_.cancel();
    client_.controls.effects.play(EffectType::C_CLOSE);
    champion_.reset();
    heroPanel_.reset();
    screen_.remove();
    client_.myLink.goWorldFade();
}

}  // namespace ui::popup
