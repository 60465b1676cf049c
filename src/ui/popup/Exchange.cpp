/*
 * Lets the player trade one resource for another at the market's rate. The amounts live in
 * `calc_`: the choice buttons, the slider and the step buttons change it, and display() then
 * redraws gauges, labels and the confirm button from it. updateExchange() loads holdings, capacity
 * and rate whenever the scene is refreshed. confirm() sends the trade once, and `sending_` keeps
 * the button off until the reply has come, after which the popup closes.
 */
#include "ui/popup/Exchange.hpp"

#include <algorithm>
#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "cls/utils/Theme.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"

namespace ui::popup {

namespace {

namespace ET = libs::enum_::EffectType;
using Resource = ExchangeCalc::Resource;
using Column = ExchangeCalc::Column;

constexpr platform::Size kTitlePlateSize{354, 46};
constexpr double kTitleTop = 10;
constexpr platform::Rect kBackPlate{118, 74, 338, 261};
constexpr double kGaugeLeft = 118;
// Indexed by the resource number, like the holdings in updateExchange(). Entry 0 is a filler, as
// the rows start with Lumber.
constexpr std::array<double, 4> kRowTop{0, 75, 147, 219};
constexpr platform::Size kGauge{258, 33};
constexpr double kRowLabelRight = 376;
constexpr double kRowLabelDrop = 5;
constexpr platform::Point kGoldLabel{442, 296};
constexpr double kSourceLeft = 40;
constexpr double kTargetLeft = 388;
// Also indexed by the resource number, with one entry more than the rows because Gold can be
// given.
constexpr std::array<double, 5> kChoiceTop{0, 57, 129, 201, 273};
constexpr double kChoiceSize = 68;
constexpr double kIconSize = 40;
// The mark is 4 larger than a choice button, so an inset of 2 leaves an even border of 2 around
// it.
constexpr double kMarkSize = 72;
constexpr double kMarkInset = 2;
constexpr platform::Rect kSliderPlate{89, 344, 320, 75};
constexpr platform::Rect kSliderTrack{94, 365, 287, 33};
constexpr platform::Point kMinusAt{12, 352};
constexpr platform::Point kPlusAt{418, 352};
constexpr platform::Point kRateAt{249, 424};
constexpr double kRateSize = 24;
constexpr platform::Point kExplanationAt{249, 459};
constexpr double kExplanationSize = 22;
constexpr double kExplanationBox = 529;
constexpr double kExplanationInset = 16;  // from the frame's sides, where the frame is narrower than the box
constexpr double kButtonsBottom = 14;
constexpr double kConfirmLeft = 72;
constexpr double kCancelLeft = 248;
constexpr libs::enum_::Rgb kTextColor{123, 46, 0};
constexpr const char* kTitlePlate = "res/image/ui/popup/pop_title_2.png";
constexpr const char* kBackImage = "res/image/ui/common/conveyance_market_bg.png";
constexpr const char* kChoiceOff = "res/image/ui/button/conveyance_market_btn_off.png";
constexpr const char* kChoiceOn = "res/image/ui/button/conveyance_market_btn_on.png";
constexpr const char* kMarkImage = "res/image/ui/common/conveyance_market_select.png";
constexpr const char* kSliderBack = "res/image/ui/common/conveyance_market_gage_bg.png";

const char* iconOf(Resource r) {
    switch (r) {
        case Resource::Lumber:
            return "res/image/ui/ingame/ingame_icon_lumber.png";
        case Resource::Stone:
            return "res/image/ui/ingame/ingame_icon_stone.png";
        case Resource::Iron:
            return "res/image/ui/ingame/ingame_icon_ingot.png";
        case Resource::Gold:
            return "res/image/ui/ingame/ingame_icon_gold.png";
    }
    return "";
}

int64_t floorOf(const nlohmann::json& res, const char* key) {
    // Fractions are cut downwards, so 1234.9 counts as 1234 and the player is not offered a unit
    // that is not fully there.
    return static_cast<int64_t>(std::floor(cls::utils::jsonNumber(res, key)));
}

std::string count(int64_t value) {
    return std::to_string(value);
}

}  // namespace

Exchange::Exchange(Client& client)
    : PopupScene(client.controls, "EXCHANGE", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client)),
      buildings_(libs::model::ModelContext::of(client)) {}

void Exchange::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& p = frame.getPos();
    const auto& labels = client_.labels;
    frame.insert(client_.imageEx.newImage(kTitlePlate, p.x + (p.w - kTitlePlateSize.width) / 2, p.y,
                                          kTitlePlateSize.width, kTitlePlateSize.height));
    frame.insert(labels.create({.text = client_.text.getName("BUTTON", "EXCHANGE"),
                                .x = p.x + p.w / 2,
                                .y = p.y + kTitleTop,
                                .size = cls::utils::H2,
                                .align = cls::utils::Align::Center}));
    frame.insert(client_.imageEx.newImage(kBackImage, p.x + kBackPlate.x, p.y + kBackPlate.y,
                                          kBackPlate.width, kBackPlate.height));
    // Gold has no gauge row; its amount appears in `goldLabel_`.
    for (int r = Resource::Lumber; r <= Resource::Iron; ++r) {
        Row& row = rows_[static_cast<std::size_t>(r)];
        const auto gauge = [&](const char* color) {
            // The maximum of 1 is a starting value. display() passes the amount and the real
            // capacity with each update.
            auto made = frame.add(control::MyGage::create(client_.controls, {.maxValue = 1,
                                                                             .maxWidth = kGauge.width,
                                                                             .maxHeight = kGauge.height,
                                                                             .color = color,
                                                                             .bLabel = false}));
            made->setPosition(p.x + kGaugeLeft, p.y + kRowTop[static_cast<std::size_t>(r)]);
            return made;
        };
        // The three gauges of a row lie at the same place, so the order of creation is the
        // stacking order: green at the bottom, red over it, yellow on top. display() relies on
        // this to show a loss or a gain as a coloured strip.
        row.green = gauge("greenheight");
        row.red = gauge("red");
        row.yellow = gauge("yellow");
        row.label = frame.add(labels.create({.text = "",
                                             .x = p.x + kRowLabelRight,
                                             .y = p.y + kRowTop[static_cast<std::size_t>(r)] + kRowLabelDrop,
                                             .size = cls::utils::H3,
                                             .align = cls::utils::Align::Right}));
    }
    goldLabel_ = frame.add(labels.create({.text = "",
                                          .x = p.x + kGoldLabel.x,
                                          .y = p.y + kGoldLabel.y,
                                          .size = cls::utils::H2,
                                          .align = cls::utils::Align::Right}));
    // Comes before the first display(), and needs `calc_` to have its starting choice already.
    buildChoices(frame);

    frame.insert(client_.imageEx.newImage(kSliderBack, p.x + kSliderPlate.x, p.y + kSliderPlate.y,
                                          kSliderPlate.width, kSliderPlate.height));
    // Dragging passes the raw slider value to the calculator; apply() then moves the slider to the
    // value the calculator answers with, if it gives one.
    slider_ = frame.add(platform::Slider::create(
        client_.platform.images, client_.platform.loop.stage(), cls::utils::theme::sliderTheme(),
        {.left = p.x + kSliderTrack.x,
         .top = p.y + kSliderTrack.y,
         .width = kSliderTrack.width,
         .height = kSliderTrack.height,
         .listener = [this](const platform::SliderEvent& event) { apply(calc_.slide(event.value)); }}));
    // `step` is a pointer to a method of ExchangeCalc, so both buttons share this code and differ
    // just in the method called.
    const auto stepButton = [&](control::MyButtonType kind, platform::Point at, auto step) {
        auto button = frame.add(control::MyButton::create(client_.controls, kind, "  "));
        button->setPosition(p.x + at.x, p.y + at.y);
        button->addTapListener([this, step](const platform::TapEvent&) {
            apply((calc_.*step)());
            return true;
        });
        return button;
    };
    minus_ = stepButton(control::MyButtonType::MINUS, kMinusAt, &ExchangeCalc::minus);
    plus_ = stepButton(control::MyButtonType::PLUS, kPlusAt, &ExchangeCalc::plus);

    rateLabel_ = frame.add(labels.create({.text = "",
                                          .x = p.x + kRateAt.x,
                                          .y = p.y + kRateAt.y,
                                          .size = kRateSize,
                                          .color = kTextColor,
                                          .align = cls::utils::Align::Center}));
    // The text box is 529 wide but shrinks in a narrow frame: at a frame width of 540 it becomes
    // 540 - 32 = 508.
    frame.insert(labels.create({.text = client_.text.getName("UI", "EXCHANGE_DESC"),
                                .x = p.x + kExplanationAt.x,
                                .y = p.y + kExplanationAt.y,
                                .size = kExplanationSize,
                                .color = kTextColor,
                                .align = cls::utils::Align::Center,
                                .width = std::min(kExplanationBox, p.w - 2 * kExplanationInset),
                                .height = 0}));

    const auto bottomButton = [&](const char* caption, double left, auto onTap) {
        auto button = frame.add(control::MyButton::create(
            client_.controls, control::MyButtonType::GREEN_NORMAL, client_.text.getName("UI", caption)));
        // Placed from the frame's bottom edge with the button's real height, so the lower margin
        // stays 14 whatever the button picture measures.
        button->setPosition(p.x + left, p.y + p.h - kButtonsBottom - button->buttonHeight());
        button->addTapListener([onTap](const platform::TapEvent&) {
            onTap();
            return true;
        });
        return button;
    };
    confirm_ = bottomButton("BUTTON_CONFIRM", kConfirmLeft, [this] { confirm(); });
    cancel_ = bottomButton("BUTTON_CANCEL", kCancelLeft, [this] { close(); });
}

void Exchange::buildChoices(control::BasePopup& frame) {
    const auto& p = frame.getPos();
    // Gold stands in this column alone: it can be given but not received.
    for (Resource r : {Resource::Lumber, Resource::Stone, Resource::Iron, Resource::Gold})
        sources_.push_back(
            {r, makeChoice(frame, Column::Source, r,
                           {p.x + kSourceLeft, p.y + kChoiceTop[static_cast<std::size_t>(r)]})});
    for (Resource r : {Resource::Lumber, Resource::Stone, Resource::Iron})
        targets_.push_back(
            {r, makeChoice(frame, Column::Target, r,
                           {p.x + kTargetLeft, p.y + kChoiceTop[static_cast<std::size_t>(r)]})});
    // The marks are made once and moved later. Both must exist before showChoices(), which
    // dereferences them.
    sourceMark_ = frame.add(client_.imageEx.newImage(kMarkImage, 0, 0, kMarkSize, kMarkSize));
    targetMark_ = frame.add(client_.imageEx.newImage(kMarkImage, 0, 0, kMarkSize, kMarkSize));
    showChoices();
}

std::shared_ptr<control::IconButton> Exchange::makeChoice(control::BasePopup& frame, Column column,
                                                          Resource resource, platform::Point at) {
    const auto& images = client_.imageEx;
    auto button =
        frame.add(control::MyButton::newIcon(images.newImage(kChoiceOff, 0, 0, kChoiceSize, kChoiceSize),
                                             images.newImage(kChoiceOn, 0, 0, kChoiceSize, kChoiceSize),
                                             images.newImage(iconOf(resource), 0, 0, kIconSize, kIconSize)));
    button->setPosition(at.x, at.y);
    // Column and resource are captured by value, so one handler serves both columns and a button
    // does not need to know its place in the list.
    button->addTapListener([this, column, resource](const platform::TapEvent&) {
        selbtn(column, resource);
        return true;
    });
    return button;
}

control::IconButton* Exchange::sourceButton(Resource r) const {
    for (const Choice& c : sources_)
        if (c.resource == r) return c.button.get();
    // Null before the content is built, when the column is still empty.
    return nullptr;
}

control::IconButton* Exchange::targetButton(Resource r) const {
    for (const Choice& c : targets_)
        if (c.resource == r) return c.button.get();
    // Gold ends here, as it is no target.
    return nullptr;
}

const cls::utils::Label* Exchange::rowLabel(int row) const {
    // `row` is a resource number, not a position from 0; Gold and numbers outside the three rows
    // give null.
    if (row < Resource::Lumber || row > Resource::Iron) return nullptr;
    return rows_[static_cast<std::size_t>(row)].label.get();
}

const control::MyGage* Exchange::rowGauge(int row, const std::string& color) const {
    if (row < Resource::Lumber || row > Resource::Iron) return nullptr;
    const Row& r = rows_[static_cast<std::size_t>(row)];
    if (color == "yellow") return r.yellow.get();
    if (color == "red") return r.red.get();
    // Any colour name other than "yellow" and "red" gives the green gauge.
    return r.green.get();
}

// Presses the chosen button of each column, releases the others and puts the marks on the chosen ones.
void Exchange::showChoices() {
    const auto mark = [](std::vector<Choice>& column, Resource chosen, platform::DisplayObject& markImage) {
        for (Choice& c : column) {
            const bool on = c.resource == chosen;
            c.button->normal.with([on](platform::DisplayObject& o) { o.setVisible(!on); });
            c.button->pressed.with([on](platform::DisplayObject& o) { o.setVisible(on); });
            // The mark is placed from the button's own position, so it follows if the layout
            // constants change.
            if (on) markImage.setPosition(c.button->x() - kMarkInset, c.button->y() - kMarkInset);
        }
        // Raised again after each move so that the mark is not covered by a button.
        markImage.toFront();
    };
    mark(sources_, calc_.source(), *sourceMark_);
    mark(targets_, calc_.target(), *targetMark_);
}

bool Exchange::selbtn(Column column, Resource resource) {
    // When the calculator refuses the choice, nothing is played, moved or redrawn.
    if (!calc_.choose(column, resource)) return false;
    client_.effects.play(ET::COMMONBUTTON);
    // A new pair starts from an empty slider. The confirm button is switched off first and
    // display() then decides afresh whether it may be used.
    slider_->setValue(0);
    setConfirm(false);
    showChoices();
    display();
    return true;
}

void Exchange::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    // Off until updateExchange() has loaded the current holdings, so a trade cannot be confirmed
    // on the amounts of an earlier visit.
    setConfirm(false);
    frame.refreshBuilding();
    updateExchange();
}

void Exchange::updateExchange() {
    const nlohmann::json& res = cls::utils::jsonObject(client_.masterData.User, "Res");
    // The list is indexed by the resource number, so the leading 0 fills the unused first place
    // and the order must follow the enum. The capacity is one value shared by the three rows.
    calc_.setHoldings(
        {0, floorOf(res, "Lumber"), floorOf(res, "Stone"), floorOf(res, "Iron"), floorOf(res, "Gold")},
        floorOf(res, "ResCapa"));
    calc_.setRate(buildings_.GetEfValue(kMarketPlace));
    // Holdings and rate are set first, so the amount is reset against the new values and display()
    // draws a consistent state.
    calc_.resetAmount();
    slider_->setValue(0);
    // The rate is a factor: 0.5 is shown as 50 percent.
    rateLabel_->update("X " + cls::utils::numberText(calc_.rate() * 100) + "%");
    display();
}

void Exchange::apply(const ExchangeCalc::Outcome& outcome) {
    // The slider is moved just when the outcome carries a position, for instance to follow a step
    // button. Redrawing depends on `changed` alone, so an input without effect costs no update.
    if (outcome.slider) slider_->setValue(*outcome.slider);
    if (outcome.changed) display();
}

void Exchange::display() {
    // At least 1, so the gauges never get a maximum of zero when the capacity is missing or 0.
    const double capacity = static_cast<double>(std::max<int64_t>(calc_.capacity(), 1));
    for (int r = Resource::Lumber; r <= Resource::Iron; ++r) {
        const Row& row = rows_[static_cast<std::size_t>(r)];
        const int64_t held = calc_.holding(static_cast<Resource>(r));
        int64_t shown = held;
        // The source row shows what would be left and the target row what it would hold
        // afterwards; the third row keeps its holding.
        if (r == calc_.source()) shown = calc_.sourceLeft();
        if (r == calc_.target()) shown = calc_.targetAfter();
        // Red stays at the present holding while yellow drops for the source and green grows for
        // the target. Giving 200 of 500 draws yellow to 300 over red to 500, so a red strip of 200
        // shows the loss. A target going from 100 to 250 shows a green strip of 150 beyond the
        // other two.
        row.red->update(static_cast<double>(held), capacity);
        row.yellow->update(static_cast<double>(r == calc_.source() ? shown : held), capacity);
        row.green->update(static_cast<double>(r == calc_.target() ? shown : held), capacity);
        row.label->update(count(shown));
    }
    // Gold is reduced just when it is the source: 1000 held and 200 given reads "1000(-200)", and
    // any other source leaves "(-0)".
    const int64_t given = calc_.source() == Resource::Gold ? calc_.amount() : 0;
    goldLabel_->update(count(calc_.holding(Resource::Gold)) + "(-" + count(given) + ")");
    setConfirm(calc_.confirmable());
}

void Exchange::setConfirm(bool enabled) {
    // A running request wins over `enabled`. The slider still works while waiting, and display()
    // would otherwise switch the button on again and allow a second trade.
    confirm_->setDisable(!enabled || sending_);
}

void Exchange::confirm() {
    // The disabled state is checked here as well, so a direct call obeys the same rule as a tap.
    if (confirm_->getDisabled() || sending_) return;
    // Set before the request goes out, since the reply handler clears it and setConfirm() reads
    // it.
    sending_ = true;
    setConfirm(false);
    // Source, target and amount are read from `calc_` at this moment; moving the slider afterwards
    // does not alter the request.
    service_.Exchange(
        ExchangeCalc::sourceCode(calc_.source()), calc_.amount(), ExchangeCalc::targetCode(calc_.target()),
        [this](const libs::service::ServiceValue& value) {
            sending_ = false;
            // An error code and a missing reply both end in an alert, the latter with
            // `kNoReplyCode`. Only a real value is merged into the master data.
            if (value.isCode() || value.isAbsent())
                client_.baseFunction.alert(
                    client_.text.getErrorMsg(value.isCode() ? value.code() : libs::service::kNoReplyCode));
            else
                client_.masterData.update(value.value());
            // Closes after failure as well as success, so another try starts from refreshed
            // holdings.
            close();
        });
}

void Exchange::goBack() {
    // Leaving leads to the town, whether the player cancelled or a trade was finished.
    client_.myLink.goTownFade();
}

}  // namespace ui::popup
