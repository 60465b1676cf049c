/*
 * Requests the visiting heroes, shows the one selected in a portrait carousel and hands its id to
 * the hire confirmation. refreshList sends the request and redraws from what is already held; the
 * reply reaches onVisitors, which rebuilds the carousel over the new list and redraws again. A
 * redraw goes either to the hero view or to the empty view, and both write the count and cost
 * lines. The force flag is set by a reset, travels with the next request and is cleared by its
 * reply. The user record in masterData supplies the hero count, limit and gold.
 */
#include "ui/popup/HeroHireList.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MagicGemType.hpp"
#include "libs/enum/MyColorCode.hpp"

namespace ui::popup {

using cls::utils::jsonArray;
using cls::utils::jsonInt;
using cls::utils::jsonObject;
using cls::utils::jsonText;
using libs::enum_::MyColorCode::get;
using nlohmann::json;

namespace {

// Places inside the frame, from its top-left corner.
constexpr double kFaceX = 7, kFaceY = 48;
constexpr double kNameY = 196, kClassY = 230, kStatY = 262, kStatStep = 28, kLineSize = 22;
constexpr double kSkillX = 34, kSkillY = 350, kSkillSize = 64, kSkillTextX = 112, kSkillDescY = 380;
constexpr double kSkillDescW = 340, kSkillDescH = 48, kSkillDescSize = 17;
constexpr double kCountY = 430, kCostY = 456, kNoteY = 484, kNoteSize = 15, kNoteW = 420;
constexpr double kButtonsBottom = 24, kResetX = 40;

// Stat holds attack at index 0 and defence at index 1. A list too short for the index gives 0, and
// a fraction is cut off, so 12.7 reads 12.
int64_t heroStat(const json& hero, std::size_t index) {
    const json& stats = jsonArray(hero, "Stat");
    return stats.size() > index ? static_cast<int64_t>(cls::utils::asNumber(stats[index])) : 0;
}

}  // namespace

HeroHireList::HeroHireList(Client& client)
    : PopupScene(client.controls, "HEROHIRELIST", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client)),
      vip_(libs::model::ModelContext::of(client)),
      skillPopup_(client),
      hireDialog_(client, service_) {}

// The cost grows with the heroes already owned: with 7 heroes of at most 10 the next one costs
// 700, so 700 gold passes and 699 fails, while at 10 of 10 no amount of gold helps. A player with
// no heroes hires for 0.
bool HeroHireList::hireAllowed(bool visitorShown, int64_t heroCnt, int64_t heroesMax, double gold) {
    return visitorShown && heroCnt < heroesMax && gold >= static_cast<double>(heroCnt * kGoldPerHero);
}

void HeroHireList::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    // A view made again after a purge starts as a new screen does.
    place_ = 1;
    visitors_ = nlohmann::json::array();
    const auto& labels = context().labels;
    const auto& p = frame.getPos();
    const auto line = [&](double y, double size, cls::utils::Rgb color) {
        return frame.add(
            labels.create({.text = " ", .x = p.x + 40, .y = p.y + y, .size = size, .color = color}));
    };
    name_ = frame.add(labels.create({.text = " ",
                                     .x = p.x + p.w / 2,
                                     .y = p.y + kNameY,
                                     .size = 26,
                                     .color = get("HeroHireName"),
                                     .align = cls::utils::Align::Center}));
    classLine_ = std::make_unique<PartsLine>(labels, p.x + 40, p.y + kClassY, kLineSize);
    for (std::size_t i = 0; i < stats_.size(); ++i)
        stats_[i] = line(kStatY + kStatStep * static_cast<double>(i), kLineSize, get("HeroHiredesc1"));
    skillX_ = p.x + kSkillX;
    skillY_ = p.y + kSkillY;
    skillName_ = frame.add(labels.create({.text = " ",
                                          .x = p.x + kSkillTextX,
                                          .y = p.y + kSkillY,
                                          .size = kLineSize,
                                          .color = get("HeroHiredesc3")}));
    skillDesc_ = frame.add(labels.create({.text = " ",
                                          .x = p.x + kSkillTextX,
                                          .y = p.y + kSkillDescY,
                                          .size = kSkillDescSize,
                                          .color = get("HeroHiredesc1"),
                                          .width = kSkillDescW,
                                          .height = kSkillDescH}));
    count_ = line(kCountY, kLineSize, get("HeroHiredesc2"));
    cost_ = line(kCostY, kLineSize, get("HeroHiredesc2"));
    frame.insert(labels.create({.text = context().text.getName("UI", "HELO_HIRE_LIST_DESC"),
                                .x = p.x + 40,
                                .y = p.y + kNoteY,
                                .size = kNoteSize,
                                .color = get("HeroHiredesc1"),
                                .width = kNoteW,
                                .height = 0}));

    hire_ = control::MyButton::create(context(), control::MyButtonType::GREEN_NORMAL,
                                      context().text.getName("UI", "TEXT_APPOINTMENT"));
    hire_->setPosition(p.x + (p.w - hire_->buttonWidth()) / 2,
                       p.y + p.h - kButtonsBottom - hire_->buttonHeight());
    frame.insert(hire_);
    reset_ = control::MyButton::create(context(), control::MyButtonType::RESET, "");
    reset_->setPosition(p.x + kResetX, p.y + p.h - kButtonsBottom - reset_->buttonHeight());
    // This listener is attached once and stays, unlike the one on the hire button, which redraw
    // removes and showHero adds again.
    reset_->addTapListener([this](const platform::TapEvent&) {
        tapReset();
        return true;
    });
    frame.insert(reset_);
}

void HeroHireList::refresh(control::BasePopup&, const platform::SceneParams&) {
    refreshList();
}

void HeroHireList::refreshList() {
    service_.getVisitHeroes(force_, [this](const libs::service::ServiceValue& value) { onVisitors(value); });
    // Redrawing here brings the count, cost and hire button in line with masterData, so after a
    // hire they are current without depending on the reply.
    redraw();
    if (reset_) reset_->setDisable(false);
}

void HeroHireList::onVisitors(const libs::service::ServiceValue& value) {
    // Cleared before the reply is checked, so even a refused reply ends the forced request and the
    // next refresh is an ordinary one.
    force_ = false;
    // An absent value becomes a null json, which fails the object test below and takes the same
    // error path as a nonzero ECode. The visitors and carousel held so far then stay as they were.
    const json& reply = value.isAbsent() ? json() : value.value();
    if (!reply.is_object() || jsonInt(reply, "ECode") != 0) {
        client_.baseFunction.alert(
            client_.text.getErrorMsg(reply.is_object() ? reply.value("ECode", json()) : json()));
        return;
    }
    if (reply.contains("QProgress")) client_.masterData.User["QProgress"] = reply["QProgress"];
    // The carousel was given the address of visitors_, so it is taken down before that list is
    // overwritten.
    if (face_) face_->remove();
    face_.reset();
    visitors_ = jsonArray(reply, "Heroes");
    auto* frame = content();
    if (!frame) return;
    const auto& p = frame->getPos();
    face_ = control::HeroFace::create(client_, {.heroData = &visitors_,
                                                .selHero = place_,
                                                .updateDec = [this](platform::Group*) { redraw(); },
                                                .groupSubX = p.x + kFaceX,
                                                .groupSubY = p.y + kFaceY,
                                                .bSort = false});
    redraw();
    // An empty carousel is kept but not inserted; its count of 0 is what sends redraw to the empty
    // view.
    if (face_->count() > 0) {
        frame->insert(face_);
        frame->toFrontCloseButton();
    }
}

void HeroHireList::redraw() {
    // The labels exist only once buildContent has run, and refreshList is public, so a redraw
    // before then does nothing.
    if (!name_) return;
    if (skillIcon_) skillIcon_->removeSelf();
    skillIcon_.reset();
    // The previous hero's listener goes first; otherwise every redraw would add one more and a
    // single tap would open several confirmations. An id of 0 means none is attached.
    if (hireTap_) hire_->removeListener(hireTap_);
    hireTap_ = 0;
    if (face_ && face_->count() > 0) {
        place_ = face_->selHero();
        // Places count from 1 and the data from 0, so place 3 shows element 2.
        showHero(face_->data()[static_cast<std::size_t>(place_ - 1)]);
    } else {
        showEmpty();
    }
}

// The name label carries the no-visitor message. The hire button ends up disabled whatever the
// count and gold are, and redraw has already removed its listener.
void HeroHireList::showEmpty() {
    const auto& text = context().text;
    name_->update(text.getName("UI", "HELO_NOT_APPOINTMENT"));
    classLine_->clear();
    stats_[0]->update(text.getName("UI", "TEXT_COMMAND") + " :0");
    stats_[1]->update(text.getName("UI", "TEXT_ATTACK") + " :0");
    stats_[2]->update(text.getName("UI", "TEXT_DEFENCE") + " :0");
    skillName_->update("");
    skillDesc_->update("");
    bool blocked = true;
    drawCountAndCost(blocked);
    hire_->setDisable(true);
}

void HeroHireList::showHero(const json& hero) {
    const auto& text = context().text;
    name_->update(jsonText(hero, "Name"));
    if (auto* frame = content()) classLine_->show(*frame, heroClassLine(text, hero, get("HeroHiredesc1")));
    stats_[0]->update(text.getName("UI", "TEXT_COMMAND") + " :" +
                      std::to_string(jsonInt(hero, "LeadershipMax")));
    stats_[1]->update(text.getName("UI", "TEXT_ATTACK") + " :" + std::to_string(heroStat(hero, 0)));
    stats_[2]->update(text.getName("UI", "TEXT_DEFENCE") + " :" + std::to_string(heroStat(hero, 1)));
    const int64_t skill = jsonInt(jsonObject(hero, "SkillSlot"), "Id");
    skillIcon_ = client_.images.getSkill(static_cast<int>(skill));
    skillIcon_->setPosition(skillX_, skillY_);
    skillIcon_->setSize(kSkillSize, kSkillSize);
    skillIcon_->addTapListener([this, skill](const platform::TapEvent&) {
        skillPopup_.open(static_cast<int>(skill));
        return true;
    });
    if (auto* frame = content()) frame->insert(skillIcon_);
    skillName_->update(text.getName("HEROSKILL", skill));
    skillDesc_->update(text.getDesc("HEROSKILL", skill));
    bool blocked = false;
    drawCountAndCost(blocked);
    hireTap_ = hire_->addTapListener([this](const platform::TapEvent&) {
        if (!hire_->getDisabled()) tapHire();  // a disabled button still hears taps
        return true;
    });
    // Set last, once drawCountAndCost has judged the limit and the gold.
    hire_->setDisable(blocked);
}

// The flag is read as well as written: this can turn it to true but never back to false. With 4
// heroes of 10 and 350 gold, the cost line reads 400 in the error colour, the count keeps its
// normal colour and the flag becomes true.
void HeroHireList::drawCountAndCost(bool& blocked) {
    const auto& text = context().text;
    const json& user = client_.masterData.User;
    const int64_t count = jsonInt(user, "HeroCnt"), limit = jsonInt(user, "HeroesMax");
    const double gold = cls::utils::jsonNumber(jsonObject(user, "Res"), "Gold");
    // These two only choose the colours. They are the opposites of the tests in hireAllowed, so a
    // change to one place has to be made in the other.
    const bool full = count >= limit;
    const bool poor = gold < static_cast<double>(count * kGoldPerHero);
    count_->update(
        text.getName("UI", "TEXT_HELO_COUNT") + " : " + std::to_string(count) + "/" + std::to_string(limit),
        (full ? get("error") : get("HeroHiredesc2")));
    cost_->update(
        text.getName("UI", "TEXT_APPOINTMENT_EXPENSES") + " : " + std::to_string(count * kGoldPerHero),
        (poor ? get("error") : get("HeroHiredesc2")));
    blocked = blocked || !hireAllowed(true, count, limit, gold);
}

// The selection is read again at the tap instead of being captured when the hero was drawn, so the
// id sent belongs to the carousel's current place.
void HeroHireList::tapHire() {
    if (!face_ || face_->count() == 0) return;
    place_ = face_->selHero();
    const json& hero = face_->data()[static_cast<std::size_t>(place_ - 1)];
    hireDialog_.open(jsonInt(hero, "Id"), [this] { refreshList(); });
}

// Below the needed VIP grade the player gets the VIP prompt and no request is sent. Otherwise the
// force flag is raised only inside the gem dialog's callback, so leaving that dialog without it
// running changes nothing.
void HeroHireList::tapReset() {
    if (!vip_.getValidation(kVipFeature).get<bool>()) {
        client_.alert.doVipAction(vip_.getReqVipLv(kVipFeature));
        return;
    }
    client_.magicGem.create(libs::enum_::MagicGemType::VISITHERO, [this] {
        force_ = true;
        refreshList();
    });
}

void HeroHireList::goBack() {
    client_.myLink.goTownFade();
}

}  // namespace ui::popup
