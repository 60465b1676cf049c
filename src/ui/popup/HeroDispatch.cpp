/*
 * Builds and drives the screen on which one region's dispatch is started, cancelled or finished
 * and its hero called home. buildContent makes the panels, labels and buttons, and updateView
 * fills them from the master data, so it needs buildContent to have run. The region's entry in the
 * user record decides the state, and the state decides which buttons show, whether a duration can
 * be chosen and which heroes the carousel offers. A successful reply is written into the master
 * data first, and updateView then reads everything back from there.
 */
#include "ui/popup/HeroDispatch.hpp"

#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/MyTimeLabel.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/popup/RegionFacts.hpp"
#include "ui/var/SelectedHero.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using cls::utils::jsonNumber;
using cls::utils::jsonObject;
using libs::enum_::MyColorCode::get;
using nlohmann::json;

namespace {

// Places inside the frame, from its top-left corner.
constexpr double kTitleY = 18, kTitleSize = 30;
constexpr double kHeroBoxX = 20, kHeroBoxY = 60, kHeroBoxW = 430, kHeroBoxH = 440;
constexpr double kRegionBoxX = 470, kRegionBoxW = 467;
constexpr double kFaceX = -20, kFaceY = 70, kHeroLinesY = 240, kLineStep = 34, kLineSize = 22;
constexpr double kOutputX = 490, kOutputY = 80, kOutputStep = 44, kIconSize = 34;
constexpr double kDurationX = 490, kDurationY = 220, kDurationStepX = 88, kDurationScale = 0.55;
constexpr double kDurationSize = 26;
constexpr double kDescY = 345, kDescW = 420, kButtonsY = 440, kButtonGap = 14;
// Both arrays are read with the same index as bases_ and bonuses_, so their orders must match; the
// third pair joins the icon "ingot" to the record key "iron".
constexpr const char* kResIcons[] = {"lumber", "stone", "ingot"};
constexpr const char* kResKeys[] = {"lumber", "stone", "iron"};
const platform::Color kBoxFill = platform::Color::rgb255(245, 236, 189);

std::shared_ptr<platform::Shape> box(double x, double y, double w, double h) {
    auto shape = platform::Shape::roundedRect(x, y, w, h, 10);
    shape->setFillColor(kBoxFill);
    return shape;
}

}  // namespace

// The time is tested before `Run`, so an entry with 3600 seconds left is Running whatever `Run`
// holds. At 0 or -400 it is Ended if `Run` is false or 0, and otherwise TimeUp, also when `Run` is
// missing.
HeroDispatch::State HeroDispatch::stateOf(const std::optional<json>& entry, int64_t timeLeft) {
    if (!entry) return State::NoDispatch;
    if (timeLeft > 0) return State::Running;
    // `Run` false (or 0) once the dispatch has been finished or cancelled.
    const json* run = cls::utils::jsonField(*entry, "Run");
    // The type is tested before get<bool>, which throws on a json value that is not a boolean.
    const bool ended = run && ((run->is_boolean() && !run->get<bool>()) || (run->is_number() && *run == 0));
    return ended ? State::Ended : State::TimeUp;
}

HeroDispatch::HeroDispatch(Client& client)
    : PopupScene(client.controls, "HERODISPATCH", {}),
      client_(client),
      dispatches_(libs::model::ModelContext::of(client)) {}

void HeroDispatch::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    duration_ = 0;  // a view made again after a purge starts as a new screen does
    const auto& labels = context().labels;
    const auto& text = context().text;
    const auto& p = frame.getPos();
    frame.insert(box(p.x + kHeroBoxX, p.y + kHeroBoxY, kHeroBoxW, kHeroBoxH));
    frame.insert(box(p.x + kRegionBoxX, p.y + kHeroBoxY, kRegionBoxW, kHeroBoxH));
    title_ = frame.add(labels.create({.text = " ",
                                      .x = p.x + p.w / 2,
                                      .y = p.y + kTitleY,
                                      .size = kTitleSize,
                                      .color = get("YELLOW"),
                                      .align = cls::utils::Align::Center}));
    const double heroX = p.x + kHeroBoxX + 20;
    heroName_ = frame.add(labels.create(
        {.text = " ", .x = heroX, .y = p.y + kHeroLinesY, .size = kLineSize + 2, .color = get("HeroName")}));
    classLine_ = std::make_unique<PartsLine>(labels, heroX, p.y + kHeroLinesY + kLineStep, kLineSize);
    stateLine_ = frame.add(labels.create({.text = " ",
                                          .x = heroX,
                                          .y = p.y + kHeroLinesY + 2 * kLineStep,
                                          .size = kLineSize,
                                          .color = get("BROWN"),
                                          .width = kHeroBoxW - 40,
                                          .height = 0}));
    // One row for each resource, 44 apart: they start 80, 124 and 168 below the frame's top.
    for (std::size_t i = 0; i < bases_.size(); ++i) {
        const double y = p.y + kOutputY + kOutputStep * static_cast<double>(i);
        auto icon = frame.add(client_.images.getResIcon(kResIcons[i]));
        icon->setSize(kIconSize, kIconSize);
        icon->setPosition(p.x + kOutputX, y);
        bases_[i] = frame.add(labels.create({.text = " ",
                                             .x = p.x + kOutputX + kIconSize + 10,
                                             .y = y + 4,
                                             .size = kLineSize,
                                             .color = get("YELLOW")}));
        bonuses_[i] = frame.add(labels.create({.text = " ",
                                               .x = p.x + kOutputX + kIconSize + 110,
                                               .y = y + 4,
                                               .size = kLineSize,
                                               .color = get("GREEN")}));
    }
    buildDurations(frame);
    frame.insert(labels.create({.text = text.getName("UI", "HELO_DISPATCH_DESC"),
                                .x = p.x + kOutputX,
                                .y = p.y + kDescY,
                                .size = 18,
                                .color = get("BROWN"),
                                .width = kDescW,
                                .height = 0}));
    start_ = control::MyButton::create(context(), control::MyButtonType::GREEN_NORMAL,
                                       text.getName("UI", "BUTTON_DISPATCH_START"));
    end_ = control::MyButton::create(context(), control::MyButtonType::GREEN_NORMAL,
                                     text.getName("UI", "BUTTON_DISPATCH_CANCEL"));
    back_ = control::MyButton::create(context(), control::MyButtonType::GREEN_NORMAL,
                                      text.getName("UI", "BUTTON_HELO_COMEBACK"));
    // start_ and end_ share the place left of the centre, so updateView must not show both at
    // once. The centre is 470 + 467 / 2 = 703.5 from the frame's left, which puts their right edge
    // at 696.5 and the left edge of back_ at 710.5.
    const double centre = p.x + kRegionBoxX + kRegionBoxW / 2;
    start_->setPosition(centre - kButtonGap / 2 - start_->buttonWidth(), p.y + kButtonsY);
    end_->setPosition(centre - kButtonGap / 2 - end_->buttonWidth(), p.y + kButtonsY);
    back_->setPosition(centre + kButtonGap / 2, p.y + kButtonsY);
    start_->addTapListener([this](const platform::TapEvent&) {
        if (!start_->getDisabled()) tapStart();
        return true;
    });
    end_->addTapListener([this](const platform::TapEvent&) {
        if (!end_->getDisabled()) tapEnd();
        return true;
    });
    back_->addTapListener([this](const platform::TapEvent&) {
        if (!back_->getDisabled()) tapBack();
        return true;
    });
    for (const auto& button : {start_, end_, back_}) frame.insert(button);
}

// Makes one button for each entry of kHours and reads its gold cost from the keys "Dispatch1" to
// "Dispatch5", so index 0 pairs 8 hours with "Dispatch1". kHours, durations_ and these keys have
// to keep the same length and order.
void HeroDispatch::buildDurations(control::BasePopup& frame) {
    const auto& p = frame.getPos();
    for (std::size_t i = 0; i < durations_.size(); ++i) {
        auto button =
            control::MyButton::create(context(), control::MyButtonType::EXPANSION,
                                      std::to_string(kHours[i]) + context().text.getName("UI", "TEXT_TIME"));
        button->setPosition(p.x + kDurationX + kDurationStepX * static_cast<double>(i), p.y + kDurationY);
        button->setScale(kDurationScale, kDurationScale);
        const double w = button->buttonWidth(), h = button->buttonHeight();
        auto gold = client_.images.getResIcon("gold");
        gold->setSize(34, 34);
        // Icon and cost are children of the button, placed below its height in its own
        // coordinates, so they follow its position and its scale of 0.55.
        gold->setPosition(4, h + 6);
        button->insert(gold);
        const int64_t cost =
            static_cast<int64_t>(client_.text.getScalarNumber("Dispatch" + std::to_string(i + 1)));
        button->insert(context().labels.create({.text = std::to_string(cost),
                                                .x = w / 2 + 18,
                                                .y = h + 8,
                                                .size = kDurationSize,
                                                .color = get("YELLOW"),
                                                .align = cls::utils::Align::Center}));
        // The listener holds a plain pointer to its own button, because a shared one kept inside
        // the button would stop it from ever being freed.
        button->addTapListener([this, i, shown = button.get()](const platform::TapEvent&) {
            if (!shown->getDisabled()) chooseDuration(i);
            return true;
        });
        frame.insert(button);
        durations_[i] = button;
    }
    chooseDuration(duration_);
}

// Keeps the index that tapStart turns into hours and marks that one button active; the index must
// be below 5.
void HeroDispatch::chooseDuration(std::size_t index) {
    duration_ = index;
    for (std::size_t i = 0; i < durations_.size(); ++i) durations_[i]->setActivity(i == index);
}

void HeroDispatch::refresh(control::BasePopup&, const platform::SceneParams&) {
    updateView();
}

void HeroDispatch::showButton(control::MyButton& button, bool shown, bool enabled) {
    button.setVisible(shown);
    button.setDisable(!enabled);
}

// Runs on entry through refresh and again after each successful reply. The state and the time
// shown are a snapshot taken by this call.
void HeroDispatch::updateView() {
    auto* frame = content();
    // A reply may come in when there is no content to draw on.
    if (!frame) return;
    const auto& text = context().text;
    const int region = client_.var.selectedWorld().D_selMapId;
    const json world = dispatches_.getRes(region).value_or(json::object());
    title_->update(text.getName("BASEWAR", region));
    entry_ = regionDispatch(client_.masterData.User, region);
    // `Remain` is as old as the last update of the master data, so the seconds since then come
    // off: 3600 with 4000 gone gives -400, which stateOf no longer takes as running.
    const int64_t left =
        entry_ ? jsonInt(*entry_, "Remain") - client_.masterData.getTimeAfterLastUpdated() : 0;
    state_ = stateOf(entry_, left);

    // The ground state, which the cases below change: start and end hidden, the call-back visible
    // but disabled. Setting all three here keeps anything from the former state from staying on.
    showButton(*start_, false, false);
    showButton(*end_, false, false);
    showButton(*back_, true, false);
    stateLine_->update(text.getName("UI", "HELO_DISPATCH_STATE_NOT"));
    double rate = 0;
    bool durationsOpen = true;
    switch (state_) {
        case State::NoDispatch:
            showButton(*start_, true, true);
            break;
        case State::Running: {
            durationsOpen = false;
            // endCancels_ tells tapEnd what the shared button means, so it must change together
            // with the label: cancel here, finish in TimeUp.
            endCancels_ = true;
            end_->update(text.getName("UI", "BUTTON_DISPATCH_CANCEL"));
            showButton(*end_, true, true);
            // The bonus rate depends on the level of the hero sent and is read only while the
            // dispatch runs. In the other states, or without a rate record for the level, it stays
            // 0 and the bonus reads "(+0)/h".
            const auto level =
                dispatches_.getRate(static_cast<int>(jsonInt(jsonObject(*entry_, "HeroNew"), "Lv")));
            rate = level ? jsonNumber(*level, "dispatchers") : 0;
            stateLine_->update(
                text.getName("UI", "HELO_DISPATCH_STATE", {cls::utils::MyTimeLabel::timeToText(left)}));
            break;
        }
        case State::TimeUp:
            endCancels_ = false;
            end_->update(text.getName("UI", "BUTTON_DISPATCH_FINISH"));
            showButton(*end_, true, true);
            stateLine_->update(text.getName("UI", "HELO_DISPATCH_STATE_WATCHING"));
            break;
        case State::Ended:
            // The entry still holds the hero, so two ways are open: start sends the same hero
            // again, as the carousel offers no other, and back calls the hero home.
            showButton(*start_, true, true);
            showButton(*back_, true, true);
            stateLine_->update(text.getName("UI", "HELO_DISPATCH_STATE_WATCHING"));
            break;
    }
    for (const auto& button : durations_) button->setDisable(!durationsOpen);
    for (std::size_t i = 0; i < bases_.size(); ++i) {
        const double base = jsonNumber(world, kResKeys[i]);
        bases_[i]->update(std::to_string(static_cast<int64_t>(base)));
        // The bonus is rounded down: a base of 130 at a rate of 0.15 gives 19.5, shown as
        // "(+19)/h".
        bonuses_[i]->update("(+" + std::to_string(static_cast<int64_t>(std::floor(base * rate))) + ")/h");
    }

    // Each call makes a new carousel, so the former one has to leave the frame first.
    if (face_) face_->remove();
    json* heroes = &client_.masterData.Heroes;
    // With an entry the carousel holds just the hero sent, so the only valid place is 1. offered_
    // is a member so that the pointer to it stays valid after this call.
    if (entry_) {
        offered_ = json::array({jsonObject(*entry_, "HeroNew")});
        heroes = &offered_;
        heroPlace_ = 1;
    }
    const auto& p = frame->getPos();
    face_ = control::HeroFace::create(client_, {.heroData = heroes,
                                                .selHero = heroPlace_,
                                                .updateDec = [this](platform::Group*) { drawHero(); },
                                                .groupSubX = p.x + kHeroBoxX + kFaceX,
                                                .groupSubY = p.y + kFaceY});
    if (face_->count() > 0) frame->insert(face_);
    drawHero();
    frame->toFrontCloseButton();
}

// Places in the carousel count from 1 and the data array from 0, hence the minus one. The result
// is null without a carousel or with an empty one, and callers must test for it.
const json* HeroDispatch::selectedHero() const {
    if (!face_ || face_->count() == 0) return nullptr;
    return &face_->data()[static_cast<std::size_t>(face_->selHero() - 1)];
}

void HeroDispatch::drawHero() {
    const json* hero = selectedHero();
    if (!hero) {
        heroName_->update(" ");
        classLine_->clear();
        return;
    }
    // Remembered so that the next updateView opens its new carousel at the same hero.
    heroPlace_ = face_->selHero();
    heroName_->update(heroNameLine(context().text, *hero, client_.masterData.User));
    if (auto* frame = content()) classLine_->show(*frame, heroClassLine(context().text, *hero, get("BROWN")));
}

void HeroDispatch::refused(const std::string& message) {
    client_.alert.create(client_.alert.label(message), {client_.text.getName("UI", "BUTTON_CONFIRM")});
}

void HeroDispatch::tapStart() {
    const json* hero = selectedHero();
    if (!hero) return;  // nobody at home to send
    const int64_t id = jsonInt(*hero, "Id");
    // A user record without `DefHeroId` reads as -1, which no id from 0 up can match.
    if (id == jsonInt(client_.masterData.User, "DefHeroId", -1)) {
        refused(client_.text.getDesc("UI", "TEXT_DEFIMPOSSIBLE"));
        return;
    }
    auto& var = client_.var;
    // A role in the corps bars a hero only while the selected popup list is ORIGIN_HARDCORE_CORPS.
    if (var.selectedMilPopup.popupList == var::ORIGIN_HARDCORE_CORPS &&
        !var.selectedCorps.roleOf(id).empty()) {
        refused("대회전에 참가중인 영웅은 파견할 수 없습니다.");
        return;
    }
    client_.myLink.goDispatchAlert(
        {{"heroId", id}, {"regionId", var.selectedWorld().D_selMapId}, {"hour", kHours[duration_]}},
        [this](const libs::service::ServiceValue& value) {
            if (client_.baseFunction.alertFailure(value)) return;
            // Both the user record and the heroes must be stored before updateView, which takes
            // the region's entry from the one and may fill the carousel from the other.
            client_.masterData.update(value.value().value("User", json()));
            client_.masterData.updateHeroesFrom(value.value());
            updateView();
        });
}

// The button is disabled first, so that a second tap cannot open another dialogue or send another
// request. Cancelling asks the player, and declining enables the button again; finishing goes
// straight to sendEnd.
void HeroDispatch::tapEnd() {
    if (!entry_) return;
    end_->setDisable(true);
    if (endCancels_)
        client_.alert.dispatchCancel([this] { sendEnd(); }, [this] { end_->setDisable(false); });
    else
        sendEnd();
}

void HeroDispatch::sendEnd() {
    if (!entry_) return;
    const int heroId = static_cast<int>(jsonInt(jsonObject(*entry_, "HeroNew"), "Id"));
    dispatches_.dispatchEnd(heroId, client_.var.selectedWorld().D_selMapId,
                            [this](const libs::service::ServiceValue& value) {
                                // Enabled on failure too, so that the player can try again; on
                                // success updateView sets the button anew for the next state.
                                end_->setDisable(false);
                                if (client_.baseFunction.alertFailure(value)) return;
                                client_.masterData.update(value.value().value("User", json()));
                                updateView();
                            });
}

void HeroDispatch::tapBack() {
    if (!entry_) return;
    // Disabled while the call-back is in flight, so a second tap cannot send it twice.
    back_->setDisable(true);
    const int heroId = static_cast<int>(jsonInt(jsonObject(*entry_, "HeroNew"), "Id"));
    dispatches_.dispatchReturn(heroId, client_.var.selectedWorld().D_selMapId,
                               [this](const libs::service::ServiceValue& value) {
                                   if (client_.baseFunction.alertFailure(value)) {
                                       back_->setDisable(false);
                                       return;
                                   }
                                   // The place is reset before updateView, which hands it to the
                                   // new carousel once the region has no entry. back_ needs no
                                   // enabling on this path, since updateView sets it from the new
                                   // state.
                                   chooseDuration(0);
                                   heroPlace_ = 1;
                                   client_.masterData.update(value.value().value("User", json()));
                                   client_.masterData.updateHeroesFrom(value.value());
                                   updateView();
                               });
}

void HeroDispatch::goBack() {
    // Only the value "Dispatch" leads back to the dispatch screen; any other one goes to the
    // feudatory screen.
    if (client_.var.selectedWorld().D_previousScene == "Dispatch")
        client_.myLink.goDispatchFade();
    else
        client_.myLink.goFeudatoryInfo();
}

}  // namespace ui::popup
