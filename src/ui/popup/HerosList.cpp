/*
 * Shows the heroes in a carousel beside a formation editor, with the actions that the origin in
 * `popupList` allows. `updateView` is the central path: it rebuilds the carousel when asked, fills
 * the details of the selected hero and sets the buttons. Edited troops go to the server through
 * `applyTroops`, which the actions call before they go on; its reply passes through `onFormed`
 * back into `updateView`. Callbacks that can outlast the roster hold a weak copy of `alive_` and
 * do nothing once it has expired.
 */
#include "ui/popup/HerosList.hpp"

#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/popup/RosterOrigins.hpp"

namespace ui::popup {

namespace {

namespace Colors = libs::enum_::MyColorCode;
using cls::utils::jsonInt;
using cls::utils::jsonObject;
using cls::utils::jsonText;
using control::MyButton;
using libs::enum_::MyButtonType;
using nlohmann::json;

// Offsets from the panel's top-left corner.
constexpr platform::Point kCarouselAt{10, 12};
constexpr platform::Point kEditorAt{482, 48};
constexpr double kLeft = 30;
constexpr double kNameTop = 160, kClassTop = 194, kLeadershipTop = 222, kStatTop = 250, kDefenceLeft = 240;
constexpr platform::Point kDefHeroAt{390, 150};
constexpr platform::Point kSkillAt{30, 282};
constexpr double kSkillTextLeft = 124, kSkillDescTop = 312;
constexpr platform::Size kSkillDescBox{330, 52};
constexpr double kOrdersTop = 380, kOrdersIcon = 40;
constexpr platform::Point kRefillAt{410, 372};
constexpr double kButtonsTop = 440;
constexpr double kFirstButton = 40, kMiddleButton = 175, kSecondButton = 310;
constexpr double kNameSize = 24, kLineSize = 20, kSkillDescSize = 16;
constexpr const char* kOrdersImage = "res/image/ui/ingame/ingame_icon_soldier_off.png";

std::string number(const json& record, std::string_view key) {
    return std::to_string(jsonInt(record, key));
}

// The entry of the list at that place, or 0 when there is none.
std::string entry(const json& record, std::string_view key, std::size_t place) {
    const json& list = cls::utils::jsonArray(record, key);
    return std::to_string(place < list.size() && list[place].is_number() ? list[place].get<int64_t>() : 0);
}

}  // namespace

// `heroList_` is built from `battles_`, so `battles_` must stay declared ahead of it: members are
// initialised in the order of declaration, not in the order written here.
HerosList::HerosList(Client& client, MapShared& shared)
    : PopupScene(client.controls, "HEROESLIST", {}),
      client_(client),
      shared_(shared),
      battles_(libs::model::ModelContext::of(client)),
      heroList_(libs::model::ModelContext::of(client), battles_),
      battle_(client, shared),
      join_(client),
      fire_(client),
      skillPopup_(client) {
    client_.var.heroDebugMode = false;
}

void HerosList::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& p = frame.getPos();
    const std::weak_ptr<char> alive = alive_;

    // The troop tab gets no handler because it stands for this screen. The other two send the
    // edited formation and change the screen at once, without waiting for the answer.
    frame.addTab(control::TabType::TROOP);
    auto item = frame.addTab(control::TabType::ITEM, [this] {
        applyTroops({});
        client_.myLink.goHeroItem();
    });
    auto dispatch = frame.addTab(control::TabType::EXPANSIONWAR, [this] {
        applyTroops({});
        client_.myLink.goDispatch();
    });
    callHook(client_.hooks.setSpecialBtn, "inventoryTab", item, std::nullopt);
    callHook(client_.hooks.setSpecialBtn, "dispatchTab", dispatch, std::nullopt);

    form_ = control::MilitaryForm::createFrom(client_, p.x + kEditorAt.x, p.y + kEditorAt.y);
    // The editor calls this when the leadership in use changes. It is set before the labels below
    // exist, which is why `useLeaderShip` checks `leadership_` for null.
    form_->_fnUseLeadership = [this, alive] {
        if (!alive.expired()) useLeaderShip();
    };
    frame.insert(form_);

    const auto& labels = client_.labels;
    // Turns offsets from the panel's corner into frame positions; the labels start without text
    // and are filled by `details` or `emptyDetails`.
    const auto line = [&](double x, double top, double size, const libs::enum_::Rgb& color) {
        return frame.add(labels.create({.x = p.x + x, .y = p.y + top, .size = size, .color = color}));
    };
    name_ = line(kLeft, kNameTop, kNameSize, Colors::get("HeroName"));
    leadership_ = line(kLeft, kLeadershipTop, kLineSize, Colors::get("HeroDesc1"));
    attack_ = line(kLeft, kStatTop, kLineSize, Colors::get("HeroDesc1"));
    defence_ = line(kDefenceLeft, kStatTop, kLineSize, Colors::get("HeroDesc1"));
    skillName_ = line(kSkillTextLeft, kSkillAt.y, kLineSize, Colors::get("HeroName"));
    skillDesc_ = frame.add(labels.create({.x = p.x + kSkillTextLeft,
                                          .y = p.y + kSkillDescTop,
                                          .size = kSkillDescSize,
                                          .color = Colors::get("HeroDesc2"),
                                          .width = kSkillDescBox.width,
                                          .height = kSkillDescBox.height}));
    frame.insert(
        client_.imageEx.newImage(kOrdersImage, p.x + kLeft, p.y + kOrdersTop - 8, kOrdersIcon, kOrdersIcon));
    orders_ = line(kLeft + kOrdersIcon + 8, kOrdersTop, kLineSize, Colors::get("HeroDesc1"));
    refill_ = client_.magicGem.newProclamationBtn({p.x + kRefillAt.x, p.y + kRefillAt.y},
                                                  control::OrderKind::Military, [this, alive] {
                                                      if (!alive.expired()) enterRefresh();
                                                  });
    frame.insert(refill_);

    // Dismissal and participation share one place, and so do both join buttons and the appoint
    // button. `showButtons` has to keep at most one of each group visible, or they would lie on
    // top of each other.
    dismissal_ = actionButton(frame, "TEXT_DISMISSAL", kFirstButton, &HerosList::dismiss);
    participation_ = actionButton(frame, "TEXT_PARTICIPATION", kFirstButton, &HerosList::participate);
    recruiting_ = actionButton(frame, "TEXT_RECRUITING", kSecondButton, &HerosList::recruit);
    arenaJoin_ = actionButton(frame, "TEXT_JOINING", kMiddleButton, &HerosList::joinArena);
    bwarJoin_ = actionButton(frame, "TEXT_JOINING", kMiddleButton, &HerosList::joinBWar);
    appoint_ = frame.add(MyButton::create(client_.controls, MyButtonType::GREEN, "임명"));
    appoint_->setPosition(p.x + kMiddleButton, p.y + kButtonsTop);
    appoint_->addTapListener([this](const platform::TapEvent&) {
        appoint();
        return true;
    });
    appoint_->setVisible(false);
    form_->_recruitingBtn = recruiting_;

    defHero_ = frame.add(MyButton::create(client_.controls, MyButtonType::SHIELD));
    defHero_->setPosition(p.x + kDefHeroAt.x, p.y + kDefHeroAt.y);
    defHero_->addTapListener([this](const platform::TapEvent&) {
        nominate();
        return true;
    });

    // Lets other screens send the roster's formation through the shared selection. The function
    // stays there after the roster is gone; it then does nothing, and the continuation passed in
    // is not run either.
    client_.var.selectedHero.ApplyTroops = [this, alive](std::function<void()> continuation) {
        if (!alive.expired()) applyTroops(std::move(continuation));
    };
}

std::shared_ptr<MyButton> HerosList::actionButton(control::BasePopup& frame, const char* captionKey, double x,
                                                  void (HerosList::*onTap)()) {
    const auto& p = frame.getPos();
    auto button = frame.add(
        MyButton::create(client_.controls, MyButtonType::GREEN, client_.text.getName("UI", captionKey)));
    button->setPosition(p.x + x, p.y + kButtonsTop);
    // The listener is owned by the button, so it holds the button weakly; a shared pointer here
    // would make a cycle and keep the button alive for good.
    std::weak_ptr<MyButton> weak = button;
    button->addTapListener([this, weak, onTap](const platform::TapEvent&) {
        // The disabled state is read at the moment of the tap, so `enableButtons` needs no
        // listener changes to block an action.
        if (auto self = weak.lock(); self && !self->getDisabled()) (this->*onTap)();
        return true;
    });
    return button;
}

void HerosList::refresh(control::BasePopup&, const platform::SceneParams&) {
    join_.forget();
    const std::string& from = client_.platform.loop.scenes().currentSceneName();
    // Entering the roster from itself must not overwrite the way back: with its own name stored,
    // `goPrevious` would lead to this same scene.
    if (from != kSceneName) previousScene_ = from;
    const std::weak_ptr<char> alive = alive_;
    auto& tutorial = client_.hooks.tutorial;
    // The tutorial slots are tied to the current lifetime and let a tutorial step close the roster
    // or open recruiting as the buttons do.
    holdTutorialSlot(client_.platform.loop.lifetimes(), tutorial.MilArenaClose, [this, alive] {
        if (!alive.expired()) close();
    });
    holdTutorialSlot(client_.platform.loop.lifetimes(), tutorial.MilRecSlot, [this, alive] {
        if (!alive.expired()) recruit();
    });
    updateView({});
    callHook(client_.hooks.questHelperNew);
}

void HerosList::enterRefresh() {
    // This runs from callbacks of the refill button and the dismissal popup, which can arrive when
    // the content is already gone.
    if (!content()) return;
    control::liftView(view());
    updateView({});
    callHook(client_.hooks.questHelperNew);
}

const json* HerosList::selectedHero() const {
    if (!face_ || face_->count() == 0) return nullptr;
    const json& list = face_->data();
    // `selHero()` counts from 1. A value of 0 wraps to a huge index when cast, so the size check
    // below turns it into null. The pointer leads into the carousel's list, so it must not be kept
    // across a rebuild or a reply.
    const auto place = static_cast<std::size_t>(face_->selHero() - 1);
    return list.is_array() && place < list.size() ? &list[place] : nullptr;
}

void HerosList::updateView(UpdateOptions options) {
    control::BasePopup* frame = content();
    if (!frame) return;
    // The carousel comes first, since `selectedHero` reads from it and decides which of the two
    // detail views is drawn.
    if (options.updateHeroList) buildCarousel();
    if (selectedHero())
        updateDec();
    else
        emptyDetails();
    showButtons();
    // Sends a formation that is still unsent. Its reply comes back here through `onFormed`, and
    // the round ends because `bApplyTroops` is then set.
    applyTroops({});
    enableButtons();
    frame->checkTabActivity();
}

void HerosList::buildCarousel() {
    control::BasePopup* frame = content();
    // `frame` is used unchecked further down, so this relies on `updateView` having made sure that
    // the content exists.
    if (face_) face_->remove();
    face_.reset();
    const std::optional<int> origin = client_.var.selectedMilPopup.popupList;
    auto& selected = client_.var.selectedHero;
    json* list = &client_.masterData.Heroes;
    // For a challenge the list holds just the hero registered in the army of the arena or race-war
    // record, or nothing. It is kept in a member because the carousel is given its address, and
    // the selection is set to 1 as a number from the full roster would not fit.
    if (roster::challengeOrigin(origin)) {
        const json& info = origin == var::ORIGIN_ARENA_CHALLENGE ? client_.var.selectedArena.arenaInfo
                                                                 : client_.var.selectedBWar.bwarInfo;
        const json& registered = jsonObject(jsonObject(info, "Army"), "h");
        challengeList_ = json::array();
        if (!registered.empty()) challengeList_.push_back(registered);
        list = &challengeList_;
        selected.ListNumber = 1;
    }
    const auto& p = frame->getPos();
    const std::weak_ptr<char> alive = alive_;
    face_ = control::HeroFace::create(client_, {.heroData = list,
                                                .selHero = selected.ListNumber,
                                                .prepareDec =
                                                    [this, alive] {
                                                        // Troops edited for the hero still selected are sent
                                                        // here, while `updateDec` below redraws the panel
                                                        // for the choice then in force.
                                                        if (!alive.expired()) applyTroops({});
                                                    },
                                                .updateDec =
                                                    [this, alive](platform::Group*) {
                                                        if (!alive.expired()) updateDec();
                                                    },
                                                .groupSubX = p.x + kCarouselAt.x,
                                                .groupSubY = p.y + kCarouselAt.y});
    if (face_->count() > 0) frame->insert(face_);
}

void HerosList::updateDec() {
    const json* hero = selectedHero();
    if (!hero || !form_) return;
    client_.var.selectedHero.ListNumber = face_->selHero();
    // `emptyDetails` may have hidden the editor. It gets the new hero before `details` runs,
    // because the leadership line drawn there reads the amount in use from the editor.
    form_->setVisible(true);
    form_->fnUpdate(*hero);
    details();
}

void HerosList::useLeaderShip() {
    const json* hero = selectedHero();
    if (!hero || !leadership_) return;
    // With 120 in use, a maximum of 300 and 20 from items, the line ends in ":120/300(+20)".
    leadership_->update(client_.text.getName("UI", "TEXT_COMMAND") + " :" +
                        std::to_string(form_ ? form_->leadershipUsed() : 0) + "/" +
                        number(*hero, "LeadershipMax") + "(+" + number(*hero, "LeadershipMaxItem") + ")");
}

void HerosList::details() {
    const json* hero = selectedHero();
    control::BasePopup* frame = content();
    if (!hero || !frame) {
        emptyDetails();
        return;
    }
    const auto& text = client_.text;
    // Different defaults keep a hero without an id from matching a user without a defence hero.
    // The shield button is hidden for the defence hero, as there is nothing left to nominate.
    const bool isDefault = jsonInt(*hero, "Id", -1) == jsonInt(client_.masterData.User, "DefHeroId", -2);
    name_->update(jsonText(*hero, "Name") +
                  (isDefault ? " (" + text.getName("UI", "TEXT_DEFHERO") + ")" : std::string()));
    defHero_->setVisible(!isDefault);

    // A line of coloured parts is replaced as a whole, so the old one has to leave the frame or
    // both would be visible.
    if (classLine_) classLine_->removeSelf();
    const int classId = cls::utils::jsonInt32(*hero, "ClassId");
    const auto& p = frame->getPos();
    classLine_ = frame->add(client_.labels.newEx(
        {{text.getName("HEROCLS", classId), Colors::heroClass(classId)},
         {" Lv." + number(*hero, "Lv") + " (" + number(*hero, "Exp") + "/" + number(*hero, "ExpMax") + ")",
          Colors::get("HeroDesc1")}},
        p.x + kLeft, p.y + kClassTop, kLineSize, cls::utils::Align::Left));
    useLeaderShip();
    attack_->update(text.getName("UI", "TEXT_ATTACK") + " :" + entry(*hero, "Stat", 0) + "(+" +
                    entry(*hero, "StatItem", 0) + ")");
    defence_->update(text.getName("UI", "TEXT_DEFENCE") + " :" + entry(*hero, "Stat", 1) + "(+" +
                     entry(*hero, "StatItem", 1) + ")");
    showSkill(*hero);
    showOrders();
    // The join flags are worked out with each drawing of the details and checked again by the tap
    // handlers. The arena needs just a row, while the race war also needs a hero whose level fits
    // that row.
    arenaJoinLive_ = join_.arenaRow().has_value();
    const auto bwarRow = join_.bwarRow();
    bwarJoinLive_ = bwarRow && RosterJoin::levelFits(*bwarRow, hero);
    bwarJoin_->setDisable(!bwarJoinLive_);
}

void HerosList::emptyDetails() {
    const auto& text = client_.text;
    name_->update(text.getName("UI", "TEXT_NOT_HERO"));
    if (classLine_) classLine_->removeSelf();
    classLine_.reset();
    leadership_->update(text.getName("UI", "TEXT_COMMAND") + " :0/0(+0)");
    attack_->update(text.getName("UI", "TEXT_ATTACK") + " :0(+0)");
    defence_->update(text.getName("UI", "TEXT_DEFENCE") + " :0(+0)");
    if (skillIcon_) skillIcon_->removeSelf();
    skillIcon_.reset();
    skillName_->update("");
    skillDesc_->update("");
    defHero_->setVisible(false);
    if (form_) form_->setVisible(false);
    showOrders();
    // Arena joining stays possible without a hero, as `joinArena` has a path for that case;
    // race-war joining is shut.
    arenaJoinLive_ = join_.arenaRow().has_value();
    bwarJoinLive_ = false;
    bwarJoin_->setDisable(true);
}

void HerosList::showSkill(const json& hero) {
    control::BasePopup* frame = content();
    if (!frame) return;
    const int skillId = cls::utils::jsonInt32(jsonObject(hero, "SkillSlot"), "Id");
    // The icon is made anew for each hero because its tap listener carries the skill id by value.
    if (skillIcon_) skillIcon_->removeSelf();
    const auto& p = frame->getPos();
    auto icon = client_.images.getSkill(skillId);
    icon->setPosition(p.x + kSkillAt.x, p.y + kSkillAt.y);
    icon->addTapListener([this, skillId](const platform::TapEvent&) {
        skillPopup_.open(skillId);
        return true;
    });
    skillIcon_ = frame->add(icon);
    skillName_->update(client_.text.getName("HEROSKILL", skillId));
    skillDesc_->update(client_.text.getDesc("HEROSKILL", skillId));
}

void HerosList::showOrders() {
    const json& res = jsonObject(client_.masterData.User, "Res");
    const auto whole = [&](std::string_view key) {
        // The stock can be fractional and is rounded down: 7.9 of 20 is shown as "7/20", which
        // agrees with the check in `enableButtons`.
        return std::to_string(static_cast<int64_t>(std::floor(cls::utils::jsonNumber(res, key))));
    };
    orders_->update(client_.text.getName("UI", "TEXT_MILITARY_COMMAND") + " : " + whole("War") + "/" +
                    whole("WarMax"));
    if (refill_) refill_->update();
}

void HerosList::showButtons() {
    const auto shown = roster::buttonsFor(client_.var.selectedMilPopup.popupList);
    // An origin without a button set leaves the visibility as it was.
    if (!shown) return;
    dismissal_->setVisible(shown->dismissal);
    participation_->setVisible(shown->participation);
    recruiting_->setVisible(shown->recruiting);
    arenaJoin_->setVisible(shown->arenaJoin);
    bwarJoin_->setVisible(shown->bwarJoin);
    appoint_->setVisible(shown->appoint);
}

void HerosList::enableButtons() {
    const bool hero = selectedHero() != nullptr;
    const json& res = jsonObject(client_.masterData.User, "Res");
    // At least one whole order is needed, so 0.9 is not enough, unless the origin's battle costs
    // none. A running battle request also blocks participation, whatever the stock.
    const bool orders = std::floor(cls::utils::jsonNumber(res, "War")) >= 1 ||
                        roster::battleNeedsNoOrders(client_.var.selectedMilPopup.popupList);
    dismissal_->setDisable(!hero);
    recruiting_->setDisable(!hero);
    participation_->setDisable(!hero || !orders || battleBusy_);
    appoint_->setDisable(!hero);
}

void HerosList::applyTroops(std::function<void()> continuation) {
    applyTroops(std::move(continuation), {});
}

void HerosList::applyTroops(std::function<void()> continuation, std::function<void()> failed) {
    // Without a hero or an editor neither callback runs. A caller that must go on in that case has
    // to check for a hero itself, as `joinArena` does.
    if (!selectedHero() || !form_) return;
    auto& selected = client_.var.selectedHero;
    // With the formation already sent, or nothing to send, the continuation runs at once, before
    // this call returns. Callers must therefore have their state ready beforehand.
    if (selected.bApplyTroops || !form_->fnGetMilForm()) {
        if (continuation) continuation();
        return;
    }
    selected.ListNumber = face_->selHero();
    const std::weak_ptr<char> alive = alive_;
    // The roster leaves without waiting for this reply: the formation is the server's once it is answered,
    // whether the roster is still shown or not; what follows on the roster runs only while it is.
    platform::LifeScopes& lifetimes = client_.platform.loop.lifetimes();
    // The screen's lifetime is taken before `runUnder` puts the request under an empty one, so
    // that the reply can run the follow-up under the screen's lifetime again.
    const platform::LifeWatch shown = lifetimes.current();
    lifetimes.runUnder({}, [&] {
        form_->fnSetForm(
            [this, alive, shown, &lifetimes, continuation = std::move(continuation)](const json&) {
                if (alive.expired()) return;
                // Set before `onFormed`, whose `updateView` calls `applyTroops` again; with the
                // flag still unset that call could send the formation once more.
                client_.var.selectedHero.bApplyTroops = true;
                lifetimes.runUnder(shown, [&] {
                    onFormed();
                    if (continuation) continuation();
                });
            },
            [alive, shown, &lifetimes, failed = std::move(failed)] {
                if (!alive.expired() && failed) lifetimes.runUnder(shown, failed);
            });
    });
}

void HerosList::onFormed() {
    client_.var.selectedHero.bApplyTroops = true;
    const std::optional<int> origin = client_.var.selectedMilPopup.popupList;
    if (!roster::challengeOrigin(origin)) {
        // For ordinary origins the carousel stays and is only handed the stored list again, so the
        // selection is kept and just the details are redrawn.
        if (face_) face_->setData(&client_.masterData.Heroes);
        updateView({.updateHeroList = false});
        return;
    }
    // A challenge carousel shows the hero copied from the arena or race-war record, not the stored
    // list. The updated hero is therefore written into the record that its `State` points to
    // before the carousel is rebuilt from it. Records that are not objects are skipped, since they
    // cannot take the `Army` key.
    for (const json& hero : client_.masterData.Heroes) {
        const int64_t state = jsonInt(hero, "State");
        json* info = state == kHeroStateArena  ? &client_.var.selectedArena.arenaInfo
                     : state == kHeroStateBWar ? &client_.var.selectedBWar.bwarInfo
                                               : nullptr;
        if (info && info->is_object()) (*info)["Army"]["h"] = hero;
    }
    updateView({});
}

void HerosList::nominate() {
    const json* hero = selectedHero();
    if (!hero) return;
    // The id is copied now because the record behind `hero` may be replaced while the formation is
    // being sent. The nomination is the continuation, so it is not requested when sending the
    // formation fails.
    const int heroId = cls::utils::jsonInt32(*hero, "Id");
    const std::weak_ptr<char> alive = alive_;
    applyTroops([this, alive, heroId] {
        heroList_.setDefHero(heroId, [this, alive](const libs::service::ServiceValue& value) {
            if (alive.expired() || client_.baseFunction.alertFailure(value)) return;
            client_.masterData.update(value.value().value("User", json()));
            // Redraws the name with its defence mark and hides the shield button, both of which
            // depend on the user record just stored.
            updateDec();
            client_.alert.create(client_.alert.label(client_.text.getDesc("UI", "TEXT_DEFNOMINATE")));
        });
    });
}

void HerosList::dismiss() {
    const json* hero = selectedHero();
    if (!hero) return;
    const auto& text = client_.text;
    // The defence hero is refused first, then a hero still wearing something. An item entry with
    // `Id` 0 is an empty slot and does not count.
    if (jsonInt(*hero, "Id", -1) == jsonInt(client_.masterData.User, "DefHeroId", -2)) {
        client_.baseFunction.alert(text.getDesc("UI", "TEXT_DEFNOMINATED"));
        return;
    }
    for (const json& item : cls::utils::jsonArray(*hero, "Items")) {
        if (jsonInt(item, "Id") != 0) {
            client_.alert.create(client_.alert.label(text.getName("UI", "TEXT_DISMISS_IMPOSSIBLE")));
            return;
        }
    }
    const std::weak_ptr<char> alive = alive_;
    fire_.open(jsonInt(*hero, "Id"), [this, alive] {
        if (!alive.expired()) enterRefresh();
    });
}

void HerosList::recruit() {
    if (!selectedHero()) return;
    auto& selected = client_.var.selectedHero;
    selected.Heroes = face_->data();
    // Clearing the flag makes `applyTroops` look at the editor again instead of taking its
    // shortcut, so troops changed since the last sending reach the server before recruiting opens.
    selected.bApplyTroops = false;
    const std::weak_ptr<char> alive = alive_;
    applyTroops([this, alive] {
        client_.myLink.goMilRecruiting([this, alive] {
            if (!alive.expired() && form_) form_->fnRefresh();
        });
    });
}

void HerosList::participate() {
    const json* hero = selectedHero();
    if (battleBusy_ || !hero) return;
    battle_.discardBattleScene();
    // Set before anything asynchronous starts, so a second tap ends at the check above. Each way
    // out that does not reach the battle has to call `release`, or the button would stay disabled.
    battleBusy_ = true;
    enableButtons();
    const std::weak_ptr<char> alive = alive_;
    const auto release = [this, alive] {
        if (alive.expired()) return;
        battleBusy_ = false;
        enableButtons();
    };
    const auto fight = [this, alive, release] {
        if (alive.expired()) return;
        // The battle request waits until the formation is accepted; a failed sending releases the
        // button. The hero is looked up again in the continuation, because `onFormed` may have
        // rebuilt the carousel by then.
        applyTroops(
            [this, alive, release] {
                const json* chosen = selectedHero();
                if (alive.expired() || !chosen) return release();
                client_.var.selectedHero.ListNumber = face_->selHero();
                battle_.send(cls::utils::jsonInt32(*chosen, "Id"), release);
            },
            release);
    };
    // The editor's own record is preferred for the troop check, and the carousel's hero is used
    // when the editor has none. If troops are short the player decides: button 1 fights, any other
    // answer releases.
    const json* shown = form_ ? form_->heroData() : nullptr;
    if (!battle_.troopsShort(shown ? *shown : *hero)) return fight();
    const auto& text = client_.text;
    client_.alert.create(client_.alert.label(text.getName("UI", "HEROS_LIST_ENTER_WARNING")),
                         client_.alert.confirmCancel(), [fight, release](int button) {
                             if (button == 1)
                                 fight();
                             else
                                 release();
                         });
}

void HerosList::joinArena() {
    if (!arenaJoinLive_) return;
    const std::weak_ptr<char> alive = alive_;
    const auto proceed = [this, alive] {
        if (alive.expired()) return;
        join_.joinArena(selectedHero(), [this, alive] {
            if (!alive.expired()) close();
        });
    };
    // `applyTroops` would drop the continuation without a hero, so in that case joining goes ahead
    // directly and passes null as the hero.
    if (selectedHero())
        applyTroops(proceed);
    else
        proceed();
}

void HerosList::joinBWar() {
    // The flag is false whenever no hero is selected, so unlike the arena this needs no path
    // without one.
    if (!bwarJoinLive_) return;
    const std::weak_ptr<char> alive = alive_;
    applyTroops([this, alive] {
        if (alive.expired()) return;
        join_.joinBWar(selectedHero(), [this, alive] {
            if (!alive.expired()) close();
        });
    });
}

void HerosList::appoint() {
    const json* hero = selectedHero();
    auto& corps = client_.var.selectedCorps;
    // Both a hero and a chosen corps place are required; `index` is an optional that is
    // dereferenced below.
    if (!hero || !corps.index) return;
    applyTroops({});
    corps.appoint(*corps.index, *selectedHero());
    client_.effects.play(libs::enum_::EffectType::C_CLOSE);
    client_.myLink.goHardcoreGatewayForm();
}

void HardcoreGatewayHero::refresh(control::BasePopup& frame, const platform::SceneParams& params) {
    // The origin has to be set before the base refresh, which reads it to choose the carousel's
    // list and the visible buttons.
    client_.var.selectedMilPopup.popupList = var::ORIGIN_HARDCORE_CORPS;
    HerosList::refresh(frame, params);
}

void HerosList::goBack() {
    // The formation is sent on the way out, and the scene changes without waiting for the reply.
    applyTroops({});
    roster::goCloseTarget(client_.myLink, roster::closeTargetFor(client_.var.selectedMilPopup.popupList),
                          [this] { goPrevious(); });
}

void HerosList::goPrevious() {
    auto& scenes = client_.platform.loop.scenes();
    // The map is the last resort, used when no earlier scene was stored or the scene manager
    // refuses to go there.
    if (previousScene_.empty() ||
        !scenes.gotoScene(previousScene_, platform::SceneEffect::Fade, libs::utils::MyTime::fade))
        client_.myLink.goMap(client_.currentMap);
}

}  // namespace ui::popup
