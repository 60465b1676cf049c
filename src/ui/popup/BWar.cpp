/*
 * Shows one war and keeps it current by polling. update() requests the state of the region in
 * selectedBWar.bwarInfo; the reply goes to show(), which stores it back there, arms the timers
 * through plan() and redraws the changing parts. The background, holder and region pictures are
 * set in build() alone. refresh_ leads back to update(), while result_ leads to warResult(), whose
 * result window ends in closeScreen(). Replies are dropped once alive_ has expired or the screen's
 * content is gone.
 */
#include "ui/popup/BWar.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/BattleType.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/model/BWarModel.hpp"
#include "libs/utils/VktUtil.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/ModeHeroPanel.hpp"
#include "ui/popup/WarWindows.hpp"
#include "ui/var/SelectedHero.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonArray;
using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::jsonObject;
using cls::utils::jsonText;
using nlohmann::json;
namespace Colors = libs::enum_::MyColorCode;
namespace EffectType = libs::enum_::EffectType;

constexpr double kTextSize = 20, kLineGap = 30, kInset = 12, kBoxAlpha = 0.55, kRadius = 10;

std::shared_ptr<platform::Group> darkBox(platform::Point at, platform::Size size) {
    auto box = platform::Group::create();
    box->setPosition(at.x, at.y);
    auto back = box->add(platform::Shape::roundedRect(0, 0, size.width, size.height, kRadius));
    back->setFillColor({0, 0, 0, kBoxAlpha});
    return box;
}

// Accepts a boolean or a nonzero number; null, text and other kinds count as false.
bool truthy(const json& value) {
    return value.is_boolean() ? value.get<bool>() : value.is_number() && value.get<double>() != 0;
}

}  // namespace

BWar::BWar(Client& client, MapShared& shared)
    : client_(client), shared_(shared), bwar_(libs::model::ModelContext::of(client)), screen_(client) {}

// Read from the stored state on each call, so every state saved by show() must carry RegionId for
// the next request to ask for the same war.
int BWar::regionId() const {
    return jsonInt32(client_.var.selectedBWar.bwarInfo, "RegionId");
}

void BWar::create(platform::Group& view, const platform::SceneParams&) {
    // A fresh token per creation: callbacks hold it weakly, so those from before a destroy() stay
    // expired even when the scene is created again.
    alive_ = std::make_shared<char>();
    state_ = 0;
    army_ = json();
    remain_.reset();
    build(view);
}

void BWar::build(platform::Group& view) {
    screen_.build(view, client_.text.getName("UI", "BUTTON_BWAR_JOIN"),
                  {.joinLeave = [this] { tapJoinLeave(); },
                   .ranking = [this] { client_.myLink.goBWarRanking(); },
                   .close = [this] { closeScreen(); }});
    const json& info = client_.var.selectedBWar.bwarInfo;
    const libs::model::BWarModel model(libs::model::ModelContext::of(client_));
    const auto bg = model.getBWarBg(regionId());
    const json& status = jsonObject(info, "WarStatus");
    // Without a WarStatus nobody holds the region, and the empty path stands for no holder
    // picture.
    const std::string host =
        status.empty()
            ? ""
            : "res/img/bwar/host" + std::to_string(jsonInt(jsonObject(status, "Defence"), "Race")) + ".png";
    screen_.setBackground("res/img/bwar/bg" + std::to_string(bg ? jsonInt(*bg, "bg") : 0) + ".jpg", host);
    auto* layer = screen_.layer();
    layer->insert(darkBox(kTimeAt, kTimeBox));
    layer->insert(client_.imageEx.newImage("res/img/bwar/" + std::to_string(regionId()) + ".png", kRegionAt.x,
                                           kRegionAt.y, kRegionPicture.width, kRegionPicture.height));
}

void BWar::willEnter(platform::Group& view, const platform::SceneParams&) {
    control::liftView(this->view());
    // leave() removes the content without destroying the scene, so a scene entered again may have
    // to be built anew before update() can draw into it.
    if (!screen_.built()) build(view);
    update();
}

void BWar::enter(platform::Group&, const platform::SceneParams&) {
    client_.alert.allPop();
    client_.controls.effects.play(EffectType::C_OPEN);
}

void BWar::exit(platform::Group&) {
    refresh_.cancel();
    result_.cancel();
}

void BWar::destroy(platform::Group&) {
    refresh_.cancel();
    result_.cancel();
    // Expires the weak pointers held by pending replies and by the leave dialog, whose callbacks
    // would otherwise use a discarded scene.
    alive_.reset();
    remain_.reset();
    heroPanel_.reset();
    scores_ = {};
    screen_.remove();
}

void BWar::update() {
    bwar_.getBaseWarInfo(
        regionId(), [this, alive = std::weak_ptr<char>(alive_)](const libs::service::ServiceValue& value) {
            // The token covers a destroyed scene; built() covers one that still exists but whose
            // content leave() has already removed.
            if (alive.expired() || !screen_.built()) return;
            if (const int code = replyCode(value); code != 0) {
                client_.baseFunction.alert(client_.text.getErrorMsg(code));
                return;
            }
            show(value.value());
        });
}

void BWar::show(const json& state) {
    // Saved first, because regionId() and a later build() read the war from here.
    client_.var.selectedBWar.bwarInfo = state;
    plan(state);
    state_ = jsonInt32(state, "State");
    army_ = jsonObject(state, "Army");
    showScores(state);
    // The label is made on the first reply and kept through later refreshes; leave(), create() and
    // destroy() clear it so that the next visit gets a new one.
    if (!remain_) showRemain(jsonInt(state, "RemainWarTime"));
    showHeroPanel(army_);
    // Joining needs an open war and no registered hero, while a registered hero can leave in any
    // state. With neither, the button keeps its present text.
    if (state_ == kOpen && army_.empty())
        screen_.joinLeave()->update(client_.text.getName("UI", "BUTTON_BWAR_JOIN"));
    else if (!army_.empty())
        screen_.joinLeave()->update(client_.text.getName("UI", "BUTTON_BWAR_EXIT"));
}

void BWar::plan(const json& state) {
    auto& timers = client_.platform.loop.timers();
    const int64_t remainMs = war::waitMs(jsonInt(state, "RemainWarTime"));
    // With no time left no further reload is planned.
    if (remainMs != 0) {
        refresh_.cancel();
        refresh_ = timers.after(kRefreshMs, [this] { update(); });
    }
    // Each reply replaces the result timer, so it follows the newest remaining time. With remainMs
    // at 45'000 the result is due after 47'000 ms, but the reload at 30'000 ms plans it again;
    // with 0 it is due after 2'000 ms.
    result_.cancel();
    result_ = timers.after(remainMs + kResultDelaySeconds * 1000, [this] { warResult(); });
}

void BWar::showScores(const json& state) {
    const json& status = jsonObject(state, "WarStatus");
    const json& offense = jsonArray(status, "Offense");
    // The order must match kScoreAt: first attacker, second attacker, defender. The Defence key is
    // tested first because operator[] on a const json object requires the key to exist.
    const std::array<const json*, 3> sides{offense.size() > 0 ? &offense[0] : nullptr,
                                           offense.size() > 1 ? &offense[1] : nullptr,
                                           status.contains("Defence") ? &status["Defence"] : nullptr};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        // Stays null for a side that is missing or not an object, so replace() gets no new box for
        // that place.
        std::shared_ptr<platform::DisplayObject> box;
        if (sides[i] && sides[i]->is_object()) {
            box = makeScoreBox(*sides[i]);
            box->setPosition(kScoreAt[i].x, kScoreAt[i].y);
        }
        screen_.replace(scores_[i], std::move(box));
    }
}

// Builds the box at the origin and leaves placing it to showScores(). The lines are positioned
// inside the box, at 12 / 2 = 6 and 6 + 30 = 36.
std::shared_ptr<platform::DisplayObject> BWar::makeScoreBox(const json& side) const {
    auto box = darkBox({0, 0}, kScoreBox);
    const auto line = [&](const std::string& text, double top) {
        box->insert(client_.labels.create(
            {.text = text, .x = kInset, .y = top, .size = kTextSize, .color = Colors::get("WHITE")}));
    };
    line(libs::utils::VktUtil::convertedRaceName(client_.text, jsonInt32(side, "Race")).value_or(""),
         kInset / 2);
    line(std::to_string(jsonInt(side, "Point")) + client_.text.getName("UI", "TEXT_WINS"),
         kInset / 2 + kLineGap);
    return box;
}

void BWar::showRemain(int64_t seconds) {
    auto* layer = screen_.layer();
    layer->insert(client_.labels.create({.text = client_.text.getName("UI", "TEXT_REMAIN_TIME"),
                                         .x = kTimeAt.x + kInset,
                                         .y = kTimeAt.y + kInset / 2,
                                         .size = kTextSize,
                                         .color = Colors::get("WHITE")}));
    remain_ = cls::utils::MyTimeLabel::create(client_.labels, client_.platform.loop.timers(),
                                              {.text = "",
                                               .x = kTimeAt.x + kInset,
                                               .y = kTimeAt.y + kInset / 2 + kLineGap,
                                               .size = kTextSize,
                                               .color = Colors::get("WHITE"),
                                               .remain = seconds});
    layer->insert(remain_);
}

void BWar::showHeroPanel(const json& army) {
    // Stays null when no hero is registered, so a refresh after the registration has ended brings
    // no new panel.
    std::shared_ptr<platform::DisplayObject> panel;
    if (!army.empty()) {
        const json& hero = jsonObject(army, "h");
        panel =
            ModeHeroPanel::create(client_, army,
                                  {.name = jsonText(hero, "Name") + " (" + jsonText(army, "LordName") + ")",
                                   .results = client_.text.getName("UI", "TEXT_VICTORY") + " : " +
                                              std::to_string(jsonInt(army, "Wins"))},
                                  [this] { tapChallenge(); });
        panel->setPosition(kHeroAt.x, kHeroAt.y);
    }
    screen_.replace(heroPanel_, std::move(panel));
}

// Asks for the outcome and ends in one of three ways: an absent value shows an alert and closes
// the screen, a reply without a hero changes nothing, and a reply with one opens the result
// window, which closes the screen when dismissed.
void BWar::warResult() {
    bwar_.baseWarResult(
        [this, alive = std::weak_ptr<char>(alive_)](const libs::service::ServiceValue& value) {
            if (alive.expired() || !screen_.built()) return;
            if (value.isAbsent()) {
                client_.baseFunction.alert(client_.text.getName("UI", "BWAR_CLOSE"));
                closeScreen();
                return;
            }
            const json& reply = value.value();
            const json& hero = jsonObject(reply, "h");
            if (hero.empty()) return;
            control::BattleResultRecord record;
            record.name = jsonText(hero, "Name");
            record.faceId = jsonInt32(hero, "FaceId");
            // The null default makes a missing Win count as a loss.
            record.isWin = truthy(reply.value("Win", json()));
            record.exp = record.isWin ? 0 : jsonInt(hero, "Exp");
            record.point = jsonInt(reply, "BPoint");
            screen_.showResult(record, shared_.battleTypeSet(), [this] { closeScreen(); });
        });
}

void BWar::tapJoinLeave() {
    // The origin is set before the hero list opens, so that it is in place when the list appears.
    if (state_ == kOpen && army_.empty()) {
        client_.var.selectedMilPopup.popupList = var::ORIGIN_BWAR_JOIN;
        client_.myLink.goHerosListFade();
        return;
    }
    if (army_.empty()) return;
    const auto& text = client_.text;
    client_.alert.create(client_.alert.label(text.getName("UI", "BWAR_EXIT")),
                         {text.getName("UI", "BUTTON_CONFIRM"), text.getName("UI", "BUTTON_CANCEL")},
                         [this, alive = std::weak_ptr<char>(alive_)](int button) {
                             // Anything but button 1 keeps the registration. The dialog can be
                             // answered after the scene is destroyed, so the token is tested
                             // before any member is used.
                             if (button != 1 || alive.expired()) return;
                             bwar_.baseUnregister();
                             leave(false);
                         });
}

void BWar::tapChallenge() {
    // Set before the hero list opens, since the way out of a battle is chosen from the shared
    // battle type in Battle::fnClose().
    shared_.battleType = libs::enum_::BattleType::BWAR;
    client_.var.selectedMilPopup.popupList = var::ORIGIN_BWAR_CHALLENGE;
    client_.myLink.goHerosListFade();
}

void BWar::closeScreen() {
    leave(true);
}

// Timers are cancelled before the content goes, so neither can fire for a screen that has been
// left. alive_ is kept because the scene still exists; from here on built() is what turns late
// replies away.
void BWar::leave(bool withSound) {
    refresh_.cancel();
    result_.cancel();
    if (withSound) client_.controls.effects.play(EffectType::C_CLOSE);
    remain_.reset();
    heroPanel_.reset();
    scores_ = {};
    screen_.remove();
    client_.myLink.goWorldFade();
}

}  // namespace ui::popup
