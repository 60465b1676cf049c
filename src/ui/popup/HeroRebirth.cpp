/*
 * Shows one hero with the requirements of its next rebirth and carries that rebirth out. Choosing
 * a hero in the carousel redraws the panel, which arms the button only when the requirements are
 * met. A tap then leads through the confirmation to `send`, `onReply` and, once the screen is
 * white, `showResult`. The hero's id and its bonuses from before the rebirth are kept in `selId_`
 * and `rebirthData_` along this path, because the reply replaces the stored records.
 */
#include "ui/popup/HeroRebirth.hpp"

#include <algorithm>
#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/utils/BaseFunction.hpp"

namespace ui::popup {

using cls::utils::jsonArray;
using cls::utils::jsonInt;
using libs::enum_::MyColorCode::get;
using nlohmann::json;

namespace {

// Places inside the frame, from its top-left corner.
constexpr double kFaceX = 7, kFaceY = 48, kTextX = 40;
constexpr double kNameY = 196, kClassY = 230, kStatY = 262, kStatStep = 28, kLineSize = 22;
constexpr double kWarningY = 350, kWarningW = 410, kWarningSize = 18;
constexpr double kRequirementY = 410, kRequirementStep = 30, kValueGap = 8;
constexpr double kButtonBottom = 24;
const char* const kCaptions[] = {"REINCARNATION_LV", "REINCARNATION_HP", "REINCARNATION_LIMIT"};
const char* const kCaptionTails[] = {" :", "  :", " :"};

// A list too short for the index counts as 0, so a hero without bonuses shows "(+0)".
int64_t listValue(const json& hero, const char* key, std::size_t index) {
    const json& list = jsonArray(hero, key);
    return list.size() > index ? static_cast<int64_t>(cls::utils::asNumber(list[index])) : 0;
}

}  // namespace

int HeroRebirth::warnLv(int64_t level) {
    // Level 50 gives 50 × (0.6 + 25 / 550) = 32.27, so 32; level 25 has no extra share and gives
    // 15.
    const double lv = static_cast<double>(level);
    return static_cast<int>(std::floor(lv * (0.6 + (lv - 25) / 550)));
}

HeroRebirth::HeroRebirth(Client& client)
    : PopupScene(client.controls, "HEROREBIRTH", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client)) {}

HeroRebirth::~HeroRebirth() {
    // The flash hangs on the stage root and not in the popup frame, so it has to be taken down
    // here. Its transitions are cancelled first because their completion callbacks capture `this`.
    if (!flash_) return;
    client_.platform.loop.transitions().cancelFor(flash_.get());
    flash_->removeSelf();
}

void HeroRebirth::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& labels = context().labels;
    const auto& text = context().text;
    const auto& p = frame.getPos();
    name_ = frame.add(labels.create({.text = " ",
                                     .x = p.x + p.w / 2,
                                     .y = p.y + kNameY,
                                     .size = 26,
                                     .color = get("HeroHireName"),
                                     .align = cls::utils::Align::Center}));
    // This and the blank labels around it hold only places; `refreshPanel` fills them, so they
    // must exist before the first refresh.
    classLine_ = std::make_unique<PartsLine>(labels, p.x + kTextX, p.y + kClassY, kLineSize);
    for (std::size_t i = 0; i < stats_.size(); ++i)
        stats_[i] = frame.add(labels.create({.text = " ",
                                             .x = p.x + kTextX,
                                             .y = p.y + kStatY + kStatStep * static_cast<double>(i),
                                             .size = kLineSize,
                                             .color = get("HeroHiredesc1")}));
    warning_ = frame.add(labels.create({.text = " ",
                                        .x = p.x + kTextX,
                                        .y = p.y + kWarningY,
                                        .size = kWarningSize,
                                        .color = get("error"),
                                        .width = kWarningW,
                                        .height = 0}));
    // Caption and value share one group so that an unmet requirement blinks as a whole. The value
    // starts 8 after the measured caption width, which keeps them apart whatever the caption's
    // length. The rows lie at 410, 440 and 470 below the frame's top.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        lines_[i] = frame.add(platform::Group::create());
        lines_[i]->setPosition(p.x + kTextX, p.y + kRequirementY + kRequirementStep * static_cast<double>(i));
        auto caption =
            lines_[i]->add(labels.create({.text = text.getName("UI", kCaptions[i]) + kCaptionTails[i],
                                          .size = kLineSize,
                                          .color = get("YELLOW")}));
        values_[i] = lines_[i]->add(labels.create(
            {.text = " ", .x = caption->width() + kValueGap, .size = kLineSize, .color = get("WHITE")}));
    }
    button_ = control::MyButton::create(context(), control::MyButtonType::GREEN_NORMAL,
                                        text.getName("UI", "BUTTON_REINCARNATION"));
    button_->setPosition(p.x + (p.w - button_->buttonWidth()) / 2,
                         p.y + p.h - kButtonBottom - button_->buttonHeight());
    frame.insert(button_);
}

void HeroRebirth::refresh(control::BasePopup&, const platform::SceneParams&) {
    updateView();
}

void HeroRebirth::updateView() {
    auto* frame = content();
    if (!frame) return;
    // The carousel is made again rather than updated, because a rebirth can change both the
    // records and their order. The old one must leave the frame first.
    if (face_) face_->remove();
    const auto& p = frame->getPos();
    face_ = control::HeroFace::create(client_, {.heroData = &client_.masterData.Heroes,
                                                .selHero = client_.var.selectedHero.ListNumber,
                                                .updateDec = [this](platform::Group*) { refreshPanel(); },
                                                .groupSubX = p.x + kFaceX,
                                                .groupSubY = p.y + kFaceY});
    // An empty carousel is kept but not inserted; `selectedHero` then answers null and the panel
    // shows its empty state.
    if (face_->count() > 0) frame->insert(face_);
    refreshPanel();
    // The new carousel was inserted last and could cover the close button, so the button is raised
    // again.
    frame->toFrontCloseButton();
}

const json* HeroRebirth::selectedHero() const {
    if (!face_ || face_->count() == 0) return nullptr;
    // `selHero()` counts from 1, so choice 3 is index 2. The pointer leads into the carousel's
    // data: fetch it anew in each callback instead of keeping it across a request.
    return &face_->data()[static_cast<std::size_t>(face_->selHero() - 1)];
}

void HeroRebirth::refreshPanel() {
    const auto& text = context().text;
    const json* hero = selectedHero();
    if (!hero) {
        name_->update(text.getName("UI", "TEXT_NOT_HERO"));
        classLine_->clear();
        for (const auto& stat : stats_) stat->update("");
        // With no hero the requirement values are blanked as met, which also stops any blinking
        // left from the hero shown before.
        for (std::size_t i = 0; i < lines_.size(); ++i) showRequirement(i, "", true);
        warning_->update(text.getName("UI", "REINCARNATION_DISABLE"));
        arm(false);
        return;
    }
    // The choice is written back to the shared selection, so a later `updateView` opens the
    // carousel at the same hero.
    client_.var.selectedHero.ListNumber = face_->selHero();
    const json& user = client_.masterData.User;
    name_->update(heroNameLine(text, *hero, user));
    if (auto* frame = content()) classLine_->show(*frame, heroClassLine(text, *hero, get("HeroHiredesc1")));
    stats_[0]->update(text.getName("UI", "TEXT_COMMAND") + " :" +
                      std::to_string(jsonInt(*hero, "LeadershipMax")));
    stats_[1]->update(text.getName("UI", "TEXT_ATTACK") + " :" + std::to_string(listValue(*hero, "Stat", 0)) +
                      "(+" + std::to_string(listValue(*hero, "StatBonus", 0)) + ")");
    stats_[2]->update(text.getName("UI", "TEXT_DEFENCE") + " :" +
                      std::to_string(listValue(*hero, "Stat", 1)) + "(+" +
                      std::to_string(listValue(*hero, "StatBonus", 1)) + ")");

    const int64_t level = jsonInt(*hero, "Lv"), done = jsonInt(*hero, "Rebirth");
    // The requirement row is looked up by class and by the rebirths already done, so the needs can
    // differ at each step. Without a row both needs are 0 and only the rebirth limit can still
    // refuse.
    const auto row =
        service_.getRebirthReq(static_cast<int>(jsonInt(*hero, "ClassId")), static_cast<int>(done));
    const int64_t needLv = row ? jsonInt(*row, "lv") : 0, needPoint = row ? jsonInt(*row, "point") : 0;
    const int64_t points = jsonInt(user, "Point");
    // The limit is strict: with 6 rebirths done a seventh is allowed, with 7 done the line reads
    // "7/7" and turns to the error colour.
    const bool levelMet = level >= needLv, pointsMet = points >= needPoint, belowLimit = done < kRebirthLimit;
    showRequirement(0, std::to_string(needLv) + " " + text.getName("UI", "REINCARNATION_REQ_LV"), levelMet);
    showRequirement(1, std::to_string(needPoint) + "/" + std::to_string(points), pointsMet);
    showRequirement(2, std::to_string(done) + "/" + std::to_string(kRebirthLimit), belowLimit);

    // Kept in a member because the confirmation opened by `tapRebirth` shows the same level as the
    // warning here.
    warnLv_ = warnLv(level);
    const bool allowed = levelMet && pointsMet && belowLimit;
    warning_->update(allowed ? text.getDesc("UI", "REINCARNATION_WARNING", {std::to_string(warnLv_)})
                             : text.getName("UI", "REINCARNATION_DISABLE"));
    arm(allowed);
}

void HeroRebirth::showRequirement(std::size_t line, const std::string& value, bool met) {
    values_[line]->update(value, (met ? get("WHITE") : get("error")));
    // The blinking has to be stopped explicitly, since the row group stays the same when another
    // hero is chosen.
    if (met)
        client_.baseFunction.blinkObject(lines_[line], libs::utils::stop);
    else
        client_.baseFunction.blinkObject(lines_[line]);
}

void HeroRebirth::arm(bool allowed) {
    // The old listener goes before a new one is added; otherwise each panel refresh would add one
    // more and a single tap would ask several times. A `tap_` of 0 means that none is attached.
    if (tap_) button_->removeListener(tap_);
    tap_ = 0;
    button_->setDisable(!allowed);
    if (allowed)
        tap_ = button_->addTapListener([this](const platform::TapEvent&) {
            tapRebirth();
            return true;
        });
}

void HeroRebirth::tapRebirth() {
    const json* hero = selectedHero();
    if (!hero) return;
    // Disarmed before any dialog opens, so a second tap cannot start another rebirth. Closing the
    // worn-items alert or cancelling the confirmation arms the button again.
    arm(false);
    const json& items = jsonArray(*hero, "Items");
    // An item entry with `Id` 0 is an empty slot; one entry with another id is enough to refuse
    // the rebirth before anything is sent.
    const bool worn =
        std::any_of(items.begin(), items.end(), [](const json& item) { return jsonInt(item, "Id") != 0; });
    if (worn) {
        client_.alert.create(client_.alert.label(client_.text.getDesc("ERROR", kWornItemError)), {},
                             [this](int) { arm(true); });
        return;
    }
    client_.alert.doRebirth(
        warnLv_, [this] { send(); }, [this] { arm(true); });
}

void HeroRebirth::send() {
    const json* hero = selectedHero();
    if (!hero) return;
    // Id and old bonuses are copied before the request, as the hero record may be replaced by the
    // time the reply is handled. `maxStat` is the sum of the class row's `bonusmin` and `bonusmax`
    // and stays absent when there is no such row.
    selId_ = jsonInt(*hero, "Id");
    rebirthData_ = json::object();
    rebirthData_["statBonus"] = jsonArray(*hero, "StatBonus");
    if (const auto row = service_.getRebirth(static_cast<int>(jsonInt(*hero, "ClassId"))))
        rebirthData_["maxStat"] = jsonInt(*row, "bonusmin") + jsonInt(*row, "bonusmax");
    service_.heroRebirth(static_cast<int>(selId_),
                         [this](const libs::service::ServiceValue& value) { onReply(value); });
}

void HeroRebirth::onReply(const libs::service::ServiceValue& value) {
    if (client_.baseFunction.alertFailure(value)) return;  // the button waits for the next panel refresh
    json reply = value.value();
    // The list is sorted before it is stored, because the selection is a position in the stored
    // list.
    if (reply.is_object() && reply.contains("Heroes") && reply["Heroes"].is_array())
        libs::utils::HeroSort(reply["Heroes"]);
    client_.masterData.update(reply.value("User", json()));
    client_.masterData.updateHeroesFrom(reply);
    auto& root = client_.platform.loop.stage().root();
    // A new flash starts fully transparent on the stage root and turns white within 1000 ms. The
    // screen is redrawn only on completion, so the change happens behind the white.
    if (flash_) flash_->removeSelf();
    flash_ = platform::Shape::rect(0, 0, context().contentWidth(), context().contentHeight());
    flash_->setFillColor(platform::Color::rgb255(255, 255, 255));
    flash_->setAlpha(0);
    root.insert(flash_);
    client_.platform.loop.transitions().to(
        flash_, {.timeMs = kFlashInMs, .alpha = 1.0, .onComplete = [this] { showResult(); }});
}

void HeroRebirth::showResult() {
    const json& stored = client_.masterData.Heroes;
    // The reborn hero may have moved in the list, so it is found by id and its new position is
    // selected: index 4 becomes `ListNumber` 5. This must precede `updateView`, which opens the
    // carousel at that number.
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (jsonInt(stored[i], "Id", -1) == selId_) {
            client_.var.selectedHero.ListNumber = static_cast<int>(i) + 1;
            rebirthData_["heroData"] = stored[i];
        }
    updateView();
    client_.results.REBIRTH(rebirthData_, {.selId = selId_,
                                           .fnUpdateView = [this] { updateView(); },
                                           .selectHero =
                                               [this](std::size_t index) {
                                                   client_.var.selectedHero.ListNumber =
                                                       static_cast<int>(index) + 1;
                                               }});
    if (!flash_) return;
    // Raised above what was just opened, the flash stays white for 500 ms and then fades for 1500
    // ms, uncovering the result.
    flash_->toFront();
    client_.platform.loop.transitions().to(
        flash_, {.timeMs = kFlashOutMs, .delayMs = kFlashHoldMs, .alpha = 0.0, .onComplete = [this] {
                     if (flash_) flash_->removeSelf();
                     flash_.reset();
                 }});
}

void HeroRebirth::goBack() {
    client_.myLink.goTownFade();
}

}  // namespace ui::popup
