/*
 * Shows the user's VIP grade, the progress to the next one, the effects of the current grade and
 * of a second grade that can be paged, and the ways to charge. rebuildGrades() derives the three
 * grades in `data_` from the user record, and update() draws from them, so the grades must be
 * rebuilt first when the record has changed. Paging changes `slot2Grade` alone and draws again.
 * Each drawing replaces the whole layer, buttons and listeners included.
 */
#include "ui/popup/Vip.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/widget/ScrollView.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using nlohmann::json;

namespace {

constexpr libs::enum_::Rgb kEffectColour{255, 242, 0};
constexpr libs::enum_::Rgb kGaugeColour{0, 230, 0};
// Effects whose text takes the value as an argument; the remaining ids up to `kLastEffect` have a
// fixed text.
constexpr std::array kValuedEffects{1, 5, 6, 7, 8, 9, 10, 12, 19};
constexpr int kLastEffect = 20;
constexpr double kPad = 16, kGaugeTop = 14, kGaugeHeight = 78, kBoxHeight = 168, kTitleSize = 24;

// A whole number is written without a fraction even when the JSON holds it as 10.0, which dump()
// would print as "10.0"; 2.5 stays "2.5", and anything but a number gives no text.
std::string valueText(const json& value) {
    if (!value.is_number()) return "";
    const double number = value.get<double>();
    if (std::floor(number) == number) return std::to_string(static_cast<int64_t>(number));
    return value.dump();
}

}  // namespace

Vip::Vip(Client& client)
    : PopupScene(client.controls, "VIP", {}),
      client_(client),
      model_(libs::model::ModelContext::of(client)),
      scroll_([&client](int effect) { client.effects.play(effect); }) {}

void Vip::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    Client& client = client_;
    frame.addTab(control::TabType::INFO, [&client] { client.myLink.goTownInfo(); });
    frame.addTab(control::TabType::BUFF, [&client] { client.myLink.goBuff(); });
    frame.addTab(control::TabType::VIP);
    rebuildGrades();
}

void Vip::refresh(control::BasePopup&, const platform::SceneParams&) {
    rebuildGrades();
    update();
}

void Vip::goBack() {
    client_.myLink.goMap(client_.currentMap);
}

// Grade 0 gives next 1 and paged 1. At the top, `nextGrade` goes one past `kTopGrade`, which
// drawGauge() takes as having no next grade, while `slot2Grade` is held at the top so that it
// names a real one.
void Vip::rebuildGrades() {
    const int now = std::clamp(jsonInt32(client_.masterData.User, "Vip"), 0, kTopGrade);
    data_.nowGrade = now;
    data_.nextGrade = now + 1;
    data_.slot2Grade = std::min(data_.nextGrade, kTopGrade);
}

std::string Vip::getBeginVipEffectText(int i) const {
    return client_.text.getDesc("VIP", "VIP_EFFECT_0_" + std::to_string(i));
}

std::optional<std::string> Vip::getVipEffectText(const libs::model::VipModel::Effect& row) const {
    // The type is tested first, because get<double>() throws on a value that is not a number. A
    // value of 0 or an id outside 1 to 20 has no line in the list.
    if (!row.value.is_number() || row.value.get<double>() == 0 || row.id < 1 || row.id > kLastEffect)
        return std::nullopt;
    const std::string id = "VIP_EFFECT_" + std::to_string(row.id);
    const bool valued =
        std::find(kValuedEffects.begin(), kValuedEffects.end(), row.id) != kValuedEffects.end();
    return valued ? client_.text.getDesc("VIP", id, {valueText(row.value)}) : client_.text.getDesc("VIP", id);
}

std::vector<std::string> Vip::effectTexts(int grade) const {
    std::vector<std::string> texts;
    // Effects without a text are skipped, so the list can be shorter than the grade's effect
    // table.
    for (const auto& [id, row] : model_.getVipEffect(grade))
        if (auto text = getVipEffectText(row)) texts.push_back(std::move(*text));
    return texts;
}

void Vip::pageLeft() {
    // Held at 1, because the texts of grade 0 come from getBeginVipEffectText() and not from the
    // effect table.
    data_.slot2Grade = std::max(1, data_.slot2Grade - 1);
    update();
}

void Vip::pageRight() {
    data_.slot2Grade = std::min(kTopGrade, data_.slot2Grade + 1);
    update();
}

void Vip::charge() {
    client_.var.chargeInfo.type = var::ChargeInfo::kForOneself;
    // The callback derives the grades again, since charging can raise them; this also returns the
    // second list to the next grade.
    client_.myLink.goCharge([this] {
        rebuildGrades();
        update();
    });
}

void Vip::gift() {
    client_.var.chargeInfo.type = var::ChargeInfo::kForOneself;
    client_.myLink.goChargeGift([this] {
        rebuildGrades();
        update();
    });
}

std::shared_ptr<platform::Group> Vip::box(platform::Group& layer, double x, double y, double w,
                                          double h) const {
    auto group = platform::Group::create();
    group->setPosition(x, y);
    auto back = platform::Shape::roundedRect(0, 0, w, h, 10);
    back->setFillColor(platform::Color::rgb255(40, 30, 20, 200));
    back->setStrokeColor(platform::Color::rgb255(170, 128, 81));
    back->setStrokeWidth(2);
    group->insert(back);
    layer.insert(group);
    return group;
}

void Vip::drawGauge(platform::Group& layer, const control::BasePopup& frame) {
    const auto& p = frame.getPos();
    auto gauge = box(layer, p.x + kPad, p.y + kGaugeTop, p.w - 2 * kPad, kGaugeHeight);
    gauge->insert(client_.labels.create(
        {.text = "VIP" + std::to_string(data_.nowGrade), .x = 14, .y = 24, .size = kTitleSize}));
    const double barX = (p.w - 2 * kPad - kBarWidth) / 2, barY = 26;
    auto bar = platform::Shape::roundedRect(barX, barY, kBarWidth, 26, 6);
    bar->setFillColor(platform::Color::rgb255(20, 14, 8));
    gauge->insert(bar);
    // Emptied before the early return, so that nothing of an earlier drawing is left at the top
    // grade.
    fillWidth_ = 0;
    gaugeText_.clear();
    nextLabel_.clear();
    if (data_.nextGrade > kTopGrade) return;
    nextLabel_ = "VIP" + std::to_string(data_.nextGrade);
    gauge->insert(client_.labels.create({.text = nextLabel_,
                                         .x = p.w - 2 * kPad - 14,
                                         .y = 24,
                                         .size = kTitleSize,
                                         .align = cls::utils::Align::Right}));
    const int64_t charged = jsonInt(client_.masterData.User, "CoinCharge");
    const json needed = model_.getVipLevelUpCoin(data_.nextGrade);
    const double need = needed.is_number() ? needed.get<double>() : 0;
    // 300 charged of 1200 needed gives 0.25, and 1500 is capped at 1. Without a positive
    // requirement the bar is full, which also avoids a division by zero.
    const double ratio = need > 0 ? std::min(1.0, static_cast<double>(charged) / need) : 1.0;
    fillWidth_ = std::max(0.0, ratio * kFillWidth);
    if (fillWidth_ > 0) {
        auto fill = platform::Shape::roundedRect(barX + 4, barY + 4, fillWidth_, 18, 4);
        fill->setFillColor(platform::Color::rgb255(0, 120, 200));
        gauge->insert(fill);
    }
    // The text shows the true amounts, so it can read 1500 of 1200 while the bar is capped.
    gaugeText_ = std::to_string(charged) + "젬/" + valueText(needed) + "젬";
    gauge->insert(client_.labels.create({.text = gaugeText_,
                                         .x = barX + kBarWidth / 2,
                                         .y = barY + 2,
                                         .size = 20,
                                         .color = kGaugeColour,
                                         .align = cls::utils::Align::Center}));
}

void Vip::drawList(platform::Group& layer, const std::vector<std::string>& texts, double x, double y) {
    auto list = platform::ScrollView::create(
        client_.platform.loop,
        {.width = kListWidth,
         .height = kListHeight,
         .horizontalScrollDisabled = true,
         .friction = libs::enum_::svParam::friction(client_.platform.device.platformName()),
         .listener = [this](const platform::ScrollEvent& event) { scroll_.listener(event.phase); }});
    list->setPosition(x, y);
    double top = 0;
    for (const std::string& text : texts) {
        auto row = client_.labels.create({.text = text,
                                          .x = kListWidth / 2,
                                          .y = top,
                                          .size = kEffectSize,
                                          .color = kEffectColour,
                                          .align = cls::utils::Align::Center,
                                          .width = kListWidth,
                                          .height = 0});
        // A text wrapped over several lines pushes the next row down by its own height, while a
        // short one still takes at least `kEffectSize` + 6.
        top += std::max(row->height(), kEffectSize + 6);
        list->content().insert(row);
    }
    layer.insert(list);
}

void Vip::update() {
    auto* frame = content();
    if (!frame) return;
    // The old layer goes first, or its texts and buttons would stay beneath the new ones.
    if (layer_) layer_->removeSelf();
    layer_ = platform::Group::create();
    frame->insert(layer_);
    const auto& p = frame->getPos();
    drawGauge(*layer_, *frame);

    // The current grade.
    const double boxWidth = p.w - 2 * kPad;
    // The lists are inserted into the layer and not into the boxes, so their position starts from
    // the frame and has to be centred over the box by hand.
    const double listX = p.x + kPad + (boxWidth - kListWidth) / 2;
    double top = p.y + kGaugeTop + kGaugeHeight + 8;
    auto current = box(*layer_, p.x + kPad, top, boxWidth, kBoxHeight);
    current->insert(client_.labels.create({.text = "현재 VIP" + std::to_string(data_.nowGrade) + " 등급",
                                           .x = boxWidth / 2,
                                           .y = 8,
                                           .size = kTitleSize,
                                           .align = cls::utils::Align::Center}));
    currentList_.clear();
    // Grade 0 has its own numbered texts, from 1 to `kGradeZeroTexts`.
    if (data_.nowGrade == 0) {
        for (int i = 1; i <= kGradeZeroTexts; ++i) currentList_.push_back(getBeginVipEffectText(i));
    } else {
        currentList_ = effectTexts(data_.nowGrade);
    }
    drawList(*layer_, currentList_, listX, top + 42);

    // The paged grade.
    top += kBoxHeight + 8;
    auto paged = box(*layer_, p.x + kPad, top, boxWidth, kBoxHeight);
    paged->insert(client_.labels.create({.text = "VIP" + std::to_string(data_.slot2Grade) + " 효과",
                                         .x = boxWidth / 2,
                                         .y = 8,
                                         .size = kTitleSize,
                                         .align = cls::utils::Align::Center}));
    left_ = control::MyButton::create(client_.controls, control::MyButtonType::LEFT);
    right_ = control::MyButton::create(client_.controls, control::MyButtonType::RIGHT);
    // The left button is shifted by its own width, so both leave 120 free on their side of the
    // centre.
    left_->setPosition(boxWidth / 2 - 120 - left_->buttonWidth(), 0);
    right_->setPosition(boxWidth / 2 + 120, 0);
    left_->setDisable(data_.slot2Grade <= 1);
    right_->setDisable(data_.slot2Grade >= kTopGrade);
    // At either end the button is disabled and gets no listener. Paging calls update(), which
    // makes both buttons anew, so the listeners follow the grade.
    if (data_.slot2Grade > 1)
        left_->addTapListener([this](const platform::TapEvent&) {
            pageLeft();
            return true;
        });
    if (data_.slot2Grade < kTopGrade)
        right_->addTapListener([this](const platform::TapEvent&) {
            pageRight();
            return true;
        });
    paged->insert(left_);
    paged->insert(right_);
    pagedList_ = effectTexts(data_.slot2Grade);
    drawList(*layer_, pagedList_, listX, top + 42);

    // The charge box.
    top += kBoxHeight + 8;
    // The last box takes the height that is left, ending 10 above the frame's bottom edge.
    const double chargeHeight = p.y + p.h - top - 10;
    auto chargeBox = box(*layer_, p.x + kPad, top, boxWidth, chargeHeight);
    const int64_t charged = jsonInt(client_.masterData.User, "CoinCharge");
    const std::array<std::string, 3> lines{"젬 누적 충전량에 따라 VIP등급 상승",
                                           "누적 충전 금액 : " + std::to_string(charged),
                                           "현재 VIP 등급 : " + std::to_string(data_.nowGrade)};
    for (std::size_t i = 0; i < lines.size(); ++i)
        chargeBox->insert(client_.labels.create(
            {.text = lines[i], .x = 14, .y = 8 + static_cast<double>(i) * 26, .size = 20}));
    auto giftButton =
        control::MyButton::create(client_.controls, control::MyButtonType::BLUE_VIP_CHARGE, "선물");
    auto chargeButton =
        control::MyButton::create(client_.controls, control::MyButtonType::BLUE_VIP_CHARGE, "충전");
    // Fits two stacked buttons with 4 above, between and below them, and does not enlarge them.
    // With a height of 112 and buttons of 60 the scale is 100 / 120, so they are 50 high, at 4 and
    // 58, and the second ends at 108.
    const double scale = std::min(1.0, (chargeHeight - 12) / (2 * giftButton->buttonHeight()));
    for (auto* button : {giftButton.get(), chargeButton.get()}) button->setScale(scale, scale);
    const double buttonX = boxWidth - giftButton->buttonWidth() * scale - 12;
    giftButton->setPosition(buttonX, 4);
    chargeButton->setPosition(buttonX, 8 + giftButton->buttonHeight() * scale);
    giftButton->addTapListener([this](const platform::TapEvent&) {
        gift();
        return true;
    });
    chargeButton->addTapListener([this](const platform::TapEvent&) {
        charge();
        return true;
    });
    chargeBox->insert(giftButton);
    chargeBox->insert(chargeButton);
    // The new layer is the latest child of the frame, so the close button has to be brought above
    // it again.
    frame->toFrontCloseButton();
}

}  // namespace ui::popup
