/*
 * Offers the named heroes the player does not have yet and hires the chosen one after a
 * confirmation. build() discards the previous group, computes the candidates, creates the face
 * picker over them, and lays out blank panels that showCandidate() then fills. The picker calls
 * showCandidate() again when its selection is updated, while a finished charge or hire goes back
 * through build(), because balances and candidates may have changed. All of it reads the client's
 * shared master data, so that data must be updated before build() runs.
 */
#include "ui/popup/HeroAudience.hpp"

#include <algorithm>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/popup/LadderPosition.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using cls::utils::jsonText;
using libs::enum_::MyColorCode::get;
using nlohmann::json;

namespace {

// Places inside the frame, from its top-left corner.
constexpr double kFaceX = 60, kFaceY = 40;
constexpr double kGemX = 640, kGemY = 50, kChargeY = 90;
// The panels cover 30 to 460 and 495 to 925 across the frame, so a wider panel has to move kRightX
// as well.
constexpr double kLeftX = 30, kPanelY = 200, kPanelW = 430, kPanelH = 250, kRightX = 495;
// The story runs from 318 to 438 and so ends 12 above the panels' lower edge at 450.
constexpr double kNameSize = 26, kLineSize = 20, kStoryY = 318, kStoryH = 120;
constexpr double kSkillY = 350, kSkillSize = 64, kSkillTextX = 80;
constexpr double kButtonBottom = 20;
const platform::Color kPanelFill = platform::Color::rgb255(245, 236, 189);

std::shared_ptr<platform::Shape> panel(double x, double y) {
    auto shape = platform::Shape::roundedRect(x, y, kPanelW, kPanelH, 10);
    shape->setFillColor(kPanelFill);
    return shape;
}

// Heroes without a "NamedId" read as 0 and are passed over, so a row whose id is 0 cannot count as
// owned through them. Anything but an array means that nothing is owned.
bool owned(const json& heroes, int64_t namedId) {
    if (!heroes.is_array()) return false;
    return std::any_of(heroes.begin(), heroes.end(), [namedId](const json& hero) {
        const int64_t id = jsonInt(hero, "NamedId");
        return id != 0 && id == namedId;
    });
}

}  // namespace

HeroAudience::HeroAudience(Client& client)
    : PopupScene(client.controls, "HEROAUDIENCE", {}),
      client_(client),
      heroModel_(libs::model::ModelContext::of(client)),
      challenge_(libs::model::ModelContext::of(client)),
      service_(libs::model::ModelContext::of(client)),
      skillPopup_(client) {}

HeroAudience::LapStage HeroAudience::lapStage(int64_t challenge, int64_t stages) {
    const ladder::LapStage at = ladder::lapStage(challenge, stages);
    return {at.lap, at.stage};
}

// Turns table rows into records with hero-style keys, which the picker, hireAllowed() and
// showCandidate() work with. Dispatched heroes are kept in a list of their own, so both lists are
// searched before a row is offered.
json HeroAudience::candidates(const platform::Rows& namedRows, const json& heroes, const json& dispatched) {
    json list = json::array();
    for (const auto& row : namedRows) {
        const int64_t id = jsonInt(row, "id");
        if (owned(heroes, id) || owned(dispatched, id)) continue;
        list.push_back({{"Id", id},
                        {"FaceId", jsonInt(row, "faceid")},
                        {"ClassId", jsonInt(row, "classid")},
                        {"Name", jsonText(row, "hname")},
                        {"Offence", jsonInt(row, "stat0")},
                        {"Defence", jsonInt(row, "stat1")},
                        {"Skill", jsonInt(row, "skill0")},
                        {"Challenge", jsonInt(row, "challenge")},
                        {"PriceCoin", jsonInt(row, "price")},
                        {"PricePoint", jsonInt(row, "pricepoint")}});
    }
    // The lowest requirement comes first, and equal ones keep their table order: 30, 10, 30
    // becomes 10, then the first 30, then the second.
    std::stable_sort(list.begin(), list.end(), [](const json& a, const json& b) {
        return jsonInt(a, "Challenge") < jsonInt(b, "Challenge");
    });
    return list;
}

// All three conditions must hold together, both prices included, and meeting one exactly is
// enough: 500 points cover a price of 500.
bool HeroAudience::hireAllowed(const json& candidate, const json& user) {
    return jsonInt(user, "Point") >= jsonInt(candidate, "PricePoint") &&
           jsonInt(user, "Coin") >= jsonInt(candidate, "PriceCoin") &&
           jsonInt(user, "ChallengeHiScore") >= jsonInt(candidate, "Challenge");
}

// Left empty because everything shown depends on player data and is therefore made anew in
// refresh().
void HeroAudience::buildContent(control::BasePopup&, const platform::SceneParams&) {}

void HeroAudience::refresh(control::BasePopup&, const platform::SceneParams&) {
    build();
}

void HeroAudience::build() {
    auto* frame = content();
    // build() also runs from charge and hire callbacks, where there may be no frame to draw into.
    if (!frame) return;
    // The old picker goes before candidates_ is reassigned, since it was created with a pointer to
    // that list.
    if (face_) face_->remove();
    face_.reset();
    if (group_) group_->removeSelf();
    group_ = platform::Group::create();
    frame->insert(group_);
    const json& user = client_.masterData.User;
    // Kept as a member because the picker receives its address; a local list would end with this
    // method.
    candidates_ = candidates(heroModel_.getNamedHero(static_cast<int>(jsonInt(user, "RaceId"))),
                             client_.masterData.Heroes, client_.masterData.HeroesDispatched);
    const auto& p = frame->getPos();
    // Sorting is switched off so that the picker keeps the order by requirement made in
    // candidates().
    face_ = control::HeroFace::create(client_, {.heroData = &candidates_,
                                                .updateDec = [this](platform::Group*) { showCandidate(); },
                                                .groupSubX = p.x + kFaceX,
                                                .groupSubY = p.y + kFaceY,
                                                .bSort = false});
    // With no candidate left the picker stays out of the group, and showCandidate() blanks the
    // panels.
    if (face_->count() > 0) group_->insert(face_);

    const auto& labels = context().labels;
    group_->add(client_.images.getResIcon("coin"))->setPosition(p.x + kGemX, p.y + kGemY);
    // The coin balance comes first and the points second, both from the player record.
    group_->insert(labels.create(
        {.text = std::to_string(jsonInt(user, "Coin")) + "  / " + std::to_string(jsonInt(user, "Point")),
         .x = p.x + kGemX + 40,
         .y = p.y + kGemY + 4,
         .size = kLineSize,
         .color = get("WHITE")}));
    charge_ = control::MyButton::create(context(), control::MyButtonType::BLUE_CHARGE,
                                        context().text.getName("UI", "TEXT_CHARGE"));
    charge_->setPosition(p.x + kGemX, p.y + kChargeY);
    // The charge screen gets build() as its callback, so that the new balance and the hire
    // button's state are redrawn together.
    charge_->addTapListener([this](const platform::TapEvent&) {
        client_.var.chargeInfo.type = var::ChargeInfo::kForOneself;
        client_.myLink.goCharge([this] { build(); });
        return true;
    });
    group_->insert(charge_);
    // The panels have to exist before showCandidate(), which updates their labels without null
    // checks. The close button is raised last, as the new group was inserted after it.
    buildPanels(*frame);
    showCandidate();
    frame->toFrontCloseButton();
}

// Creates the labels blank and keeps pointers to them, so a change of candidate only replaces
// their text. Everything goes into group_ and disappears with it at the next build().
void HeroAudience::buildPanels(control::BasePopup& frame) {
    const auto& labels = context().labels;
    const auto& p = frame.getPos();
    const double left = p.x + kLeftX, right = p.x + kRightX, top = p.y + kPanelY;
    group_->insert(panel(left, top));
    group_->insert(panel(right, top));
    name_ = group_->add(labels.create(
        {.text = " ", .x = left + 20, .y = top + 14, .size = kNameSize, .color = get("HeroName")}));
    stats_ = group_->add(labels.create({.text = " ",
                                        .x = left + 20,
                                        .y = top + 96,
                                        .size = kLineSize,
                                        .color = get("HeroDesc1"),
                                        .width = kPanelW - 40,
                                        .height = 0}));
    story_ = group_->add(labels.create({.text = " ",
                                        .x = left + 20,
                                        .y = p.y + kStoryY,
                                        .size = kLineSize,
                                        .color = get("BROWN"),
                                        .width = kPanelW - 40,
                                        .height = kStoryH}));
    conditions_ = group_->add(labels.create({.text = " ",
                                             .x = right + 20,
                                             .y = top + 14,
                                             .size = kLineSize,
                                             .color = get("BROWN"),
                                             .width = kPanelW - 40,
                                             .height = 0}));
    skillName_ = group_->add(labels.create({.text = " ",
                                            .x = right + 20 + kSkillTextX,
                                            .y = p.y + kSkillY,
                                            .size = kLineSize,
                                            .color = get("HeroName")}));
    skillDesc_ = group_->add(labels.create({.text = " ",
                                            .x = right + 20 + kSkillTextX,
                                            .y = p.y + kSkillY + 30,
                                            .size = 17,
                                            .color = get("HeroDesc1"),
                                            .width = kPanelW - 40 - kSkillTextX,
                                            .height = 60}));
    // The icon is recreated for each candidate, so its place is remembered here instead of being
    // worked out again.
    skillAt_ = {right + 20, p.y + kSkillY};
    hire_ = control::MyButton::create(context(), control::MyButtonType::GREEN_NORMAL, "등용");
    // The right margin adds 20 to kButtonBottom, leaving 40 at the side and 20 below.
    hire_->setPosition(p.x + p.w - kButtonBottom - hire_->buttonWidth() - 20,
                       p.y + p.h - kButtonBottom - hire_->buttonHeight());
    group_->insert(hire_);
    // The stored id belonged to the previous button; kept, it would make showCandidate() remove a
    // foreign id from this new one.
    hireTap_ = 0;
}

// Clears what belongs to the previous candidate, then fills in the current one. The skill icon and
// the coloured class line are made anew, whereas the other labels are just updated.
void HeroAudience::showCandidate() {
    if (skillIcon_) skillIcon_->removeSelf();
    skillIcon_.reset();
    if (classLine_) classLine_->removeSelf();
    classLine_.reset();
    // Detached before the empty case is handled, so that a button without a candidate has no
    // listener left.
    if (hireTap_) hire_->removeListener(hireTap_);
    hireTap_ = 0;
    if (!face_ || face_->count() == 0) {
        for (const auto& label : {name_, stats_, story_, conditions_, skillName_, skillDesc_})
            label->update("");
        hire_->setDisable(true);
        return;
    }
    const auto& text = context().text;
    const json& user = client_.masterData.User;
    // selHero() counts from 1, so selection 1 is entry 0. The empty case has to be handled above,
    // or this index would be out of range.
    const json& hero = face_->data()[static_cast<std::size_t>(face_->selHero() - 1)];
    const int64_t id = jsonInt(hero, "Id"), skill = jsonInt(hero, "Skill");
    // The number of challenge opponents serves as the stages in one lap; with it, the required
    // challenge is shown as a lap and a stage.
    const LapStage at =
        lapStage(jsonInt(hero, "Challenge"), static_cast<int64_t>(challenge_.getChallengeNPCList().size()));
    name_->update(jsonText(hero, "Name"));
    const int classId = static_cast<int>(jsonInt(hero, "ClassId"));
    // Placed relative to the name: 34 below it, which is 48 below the panel's top and clear of the
    // stats at 96.
    classLine_ = context().labels.newEx(
        {{text.getName("HEROCLS", classId), libs::enum_::MyColorCode::heroClass(classId)}}, name_->x(),
        name_->y() + 34, kLineSize, cls::utils::Align::Left);
    group_->insert(classLine_);
    stats_->update(text.getDesc(
        "UI", "AUDIENCE_STAT",
        {"", std::to_string(jsonInt(hero, "Offence")), std::to_string(jsonInt(hero, "Defence"))}));
    story_->update(text.getDesc("NAMED_HERO", id));
    conditions_->update(
        "등용 조건\n" +
        text.getDesc("UI", "AUDIENCE_NEED",
                     {std::to_string(at.lap), std::to_string(at.stage),
                      std::to_string(jsonInt(hero, "PricePoint")), std::to_string(jsonInt(hero, "PriceCoin")),
                      std::to_string(jsonInt(user, "HeroCnt")), std::to_string(jsonInt(user, "HeroesMax"))}));
    skillIcon_ = client_.images.getSkill(static_cast<int>(skill));
    skillIcon_->setPosition(skillAt_.x, skillAt_.y);
    skillIcon_->setSize(kSkillSize, kSkillSize);
    // The skill number is captured by value, because the hero record is replaced when the list is
    // rebuilt.
    skillIcon_->addTapListener([this, skill](const platform::TapEvent&) {
        skillPopup_.open(static_cast<int>(skill));
        return true;
    });
    group_->insert(skillIcon_);
    skillName_->update(text.getName("HEROSKILL", skill));
    skillDesc_->update(text.getDesc("HEROSKILL", skill));
    // The tap listener is attached only when hiring is allowed; disabling alone is not relied on
    // to stop taps.
    const bool allowed = hireAllowed(hero, user);
    hire_->setDisable(!allowed);
    if (allowed)
        hireTap_ = hire_->addTapListener([this](const platform::TapEvent&) {
            tapHire();
            return true;
        });
}

void HeroAudience::tapHire() {
    if (!face_ || face_->count() == 0) return;
    // Takes a copy, so the text below does not depend on the picker's list staying unchanged.
    const json hero = face_->data()[static_cast<std::size_t>(face_->selHero() - 1)];
    const LapStage at =
        lapStage(jsonInt(hero, "Challenge"), static_cast<int64_t>(challenge_.getChallengeNPCList().size()));
    const auto& text = context().text;
    // The id is fixed when the prompt opens: a later change of selection or a rebuilt list does
    // not alter who is hired.
    client_.alert.create(
        client_.alert.label(text.getDesc(
            "UI", "AUDIENCE_CHECK",
            {jsonText(hero, "Name"), std::to_string(at.lap), std::to_string(at.stage),
             std::to_string(jsonInt(hero, "PricePoint")), std::to_string(jsonInt(hero, "PriceCoin"))})),
        client_.alert.confirmCancel(), [this, id = jsonInt(hero, "Id")](int button) {
            // Button 1 is the confirmation; any other answer ends here without a request.
            if (button != 1) return;
            service_.hireNamedHero(static_cast<int>(id), [this](const libs::service::ServiceValue& value) {
                // A failed reply has already been reported by this call, and the record below is
                // read only after it lets the value through.
                if (client_.baseFunction.alertFailure(value)) return;
                client_.masterData.update(value.value().value("User", json()));
                // The hero list must be renewed before build(): candidates() compares against it,
                // and that is what takes the hired hero off the offer.
                client_.masterData.updateHeroesFrom(value.value());
                build();
            });
        });
}

void HeroAudience::goBack() {
    client_.myLink.goMap(client_.currentMap);
}

}  // namespace ui::popup
