/*
 * Lets the player spend several gather orders at one building and sends them as a single request.
 * refresh loads the selected building and the user's resources into calc_, which owns the count
 * and its limits; the slider and the step buttons change the count there, and show then redraws
 * the texts, the projected bar and the execute button. execute sends the count, and the reply
 * updates the master data, closes the popup and floats the gain over the town. kind_ is empty for
 * a building that gathers nothing, and the code that uses it allows for that.
 */
#include "ui/popup/Gathering.hpp"

#include <array>
#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "cls/utils/StringEx.hpp"
#include "cls/utils/Theme.hpp"
#include "libs/enum/CollectedType.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/Town.hpp"
#include "ui/popup/ActionScreenLayout.hpp"

namespace ui::popup {

namespace {

namespace ET = libs::enum_::EffectType;
namespace CT = libs::enum_::CollectedType;
using cls::utils::jsonNumber;

// The third value is the kind sent with the request; kind 3, the gold, is the one refresh treats
// as having no storage limit.
constexpr std::array<GatheringKind, 4> kKinds{{
    {201, "Lumber", 0, "LOG", CT::Sawmill, ET::GETHERING},
    {202, "Stone", 1, "QUARRY", CT::Quarry, ET::QUARRY},
    {203, "Iron", 2, "MINE", CT::Furnace, ET::MINE},
    {102, "Gold", 3, "TAX", CT::Farmhouse, ET::TAX},
}};

constexpr const char* kGoldBack = "res/image/ui/popup/gathering_gold_bg.png";
using action_layout::kInset;
constexpr double kTextTop = 64, kTextHeight = 90;
constexpr double kIconTop = 160, kIconSize = 60;
constexpr platform::Rect kGauge{100, 170, 360, 24};
constexpr double kAmountTop = 200;
constexpr double kOrdersTop = 250;
constexpr platform::Point kRefillAt{420, 244};
constexpr platform::Rect kSliderTrack{90, 310, 310, 10};
constexpr platform::Point kMinusAt{24, 296}, kPlusAt{420, 296};
constexpr double kSpendTop = 340;
constexpr double kButtonBottom = 20;

// Drops a fraction of an order and pads to two digits: 7.8 becomes "07".
std::string orderCount(double orders) {
    return cls::utils::StringEx::fillZero(static_cast<int64_t>(std::floor(orders)), 2);
}

}  // namespace

// Searches by building type, returning a copy of the entry: 203 gives the iron entry, an unlisted
// type gives nullopt.
std::optional<GatheringKind> gatheringKindOf(int buildingType) {
    for (const GatheringKind& kind : kKinds)
        if (kind.building == buildingType) return kind;
    return std::nullopt;
}

Gathering::Gathering(Client& client)
    : PopupScene(client.controls, "GATHERING", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client)) {}

// Creates the controls with placeholder texts; the values come from refresh, which relies on these
// pointers being set.
void Gathering::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& p = frame.getPos();
    const auto& labels = client_.labels;
    title_ = action_layout::addTitle(client_, frame, "");
    text_ = action_layout::addDescription(client_, frame, kTextTop, kTextHeight);
    goldBack_ = frame.add(
        client_.imageEx.newImage(kGoldBack, p.x + kGauge.x, p.y + kGauge.y, kGauge.width, kGauge.height));
    // Both bars share one place and size, so they can lie on top of each other.
    const auto bar = [&](const char* color) {
        auto made = frame.add(control::MyGage::create(client_.controls, {.maxValue = 1,
                                                                         .maxWidth = kGauge.width,
                                                                         .maxHeight = kGauge.height,
                                                                         .color = color,
                                                                         .bLabel = false}));
        made->setPosition(p.x + kGauge.x, p.y + kGauge.y);
        return made;
    };
    // Added before the stock bar, which therefore covers it; just the part beyond the stock, the
    // gain, stays visible in yellow.
    projected_ = bar("yellow");
    stockBar_ = bar("greenheight");
    amount_ = frame.add(
        labels.create({.text = "", .x = p.x + kGauge.x, .y = p.y + kAmountTop, .size = cls::utils::H3}));
    orders_ = frame.add(labels.create({.text = client_.text.getName("UI", "TEXT_COLLECTION") + " 00/00",
                                       .x = p.x + kInset,
                                       .y = p.y + kOrdersTop,
                                       .size = cls::utils::H3}));
    refill_ = client_.magicGem.newProclamationBtn({p.x + kRefillAt.x, p.y + kRefillAt.y},
                                                  control::OrderKind::Gathering, [this] {
                                                      // content() can be null when no popup is shown.
                                                      // Otherwise the full refresh reads the orders again
                                                      // and puts the count back to its starting value.
                                                      if (control::BasePopup* shown = content())
                                                          refresh(*shown, {});
                                                  });
    frame.insert(refill_);

    slider_ = frame.add(platform::Slider::create(client_.platform.images, client_.platform.loop.stage(),
                                                 cls::utils::theme::sliderTheme(),
                                                 {.left = p.x + kSliderTrack.x,
                                                  .top = p.y + kSliderTrack.y,
                                                  .width = kSliderTrack.width,
                                                  .height = kSliderTrack.height,
                                                  .listener = [this](const platform::SliderEvent& event) {
                                                      // A position that calc_ refuses changes neither the
                                                      // count nor the texts.
                                                      if (calc_.slide(event.value)) show(true);
                                                  }}));
    // Makes MINUS and PLUS alike; `step` is the calc_ method to run. When it accepts the step, the
    // slider is moved to match the new count.
    const auto stepButton = [&](control::MyButtonType type, platform::Point at,
                                bool (GatheringCalc::*step)()) {
        auto button = frame.add(control::MyButton::create(client_.controls, type, "  "));
        button->setPosition(p.x + at.x, p.y + at.y);
        button->addTapListener([this, step](const platform::TapEvent&) {
            if ((calc_.*step)()) {
                slider_->setValue(calc_.sliderPercent());
                show(true);
            }
            return true;
        });
        return button;
    };
    minus_ = stepButton(control::MyButtonType::MINUS, kMinusAt, &GatheringCalc::minus);
    plus_ = stepButton(control::MyButtonType::PLUS, kPlusAt, &GatheringCalc::plus);
    spend_ = frame.add(labels.create({.text = "",
                                      .x = p.x + p.w / 2.0,
                                      .y = p.y + kSpendTop,
                                      .size = cls::utils::H3,
                                      .align = cls::utils::Align::Center}));

    execute_ = action_layout::addActionButton(client_, frame, client_.text.getName("UI", "BUTTON_EXECUTION"),
                                              kButtonBottom, [this] {
                                                  // The tap can still arrive while the button is
                                                  // disabled, so its state is checked here before
                                                  // anything is sent.
                                                  if (!execute_->getDisabled()) execute();
                                              });
}

// Reloads everything from the selected building and the master data. calc_.enter has to run before
// the gauges and show, which read stock, gain and count from it.
void Gathering::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    frame.refreshBuilding();
    const nlohmann::json& building = client_.var.selectedBuilding.data;
    const nlohmann::json& res = cls::utils::jsonObject(client_.masterData.User, "Res");
    const int type = static_cast<int>(cls::utils::jsonInt(building, "id"));
    const int64_t level = cls::utils::jsonInt(building, "MainLv");
    kind_ = gatheringKindOf(type);
    sending_ = false;
    const nlohmann::json perOrder = service_.getVal(type, static_cast<int>(level))["v1"];
    // With no kind, level 0 makes the maximum 0, so the count starts at 0. In `capped`, !kind_ is
    // tested first because kind_ may not be dereferenced when empty.
    calc_.enter({.orders = jsonNumber(res, "Gather"),
                 .level = kind_ ? level : 0,  // another building gathers nothing
                 .stock = kind_ ? jsonNumber(res, kind_->resource) : 0,
                 .capacity = jsonNumber(res, "ResCapa"),
                 .perOrder = perOrder.is_number() ? perOrder.get<double>() : 0,
                 .capped = !kind_ || kind_->kind != 3});

    const std::string key = kind_ ? kind_->textKey : "";
    title_->update(client_.text.getName("BUTTON", key));
    text_->update(client_.text.getDesc("DESC", key));
    // The icon depends on the building, so the former one is removed and a new one added each
    // time; without a kind the sawmill icon stands in.
    if (icon_) icon_->removeSelf();
    const auto& p = frame.getPos();
    icon_ = frame.add(client_.imageEx.newImage(std::string((kind_ ? kind_->icon : CT::Sawmill).id),
                                               p.x + kInset, p.y + kIconTop, kIconSize, kIconSize));
    orders_->update(client_.text.getName("UI", "TEXT_COLLECTION") + " " +
                    orderCount(jsonNumber(res, "Gather")) + "/" +
                    cls::utils::numberText(jsonNumber(res, "GatherMax")));
    const bool gold = kind_ && kind_->kind == 3;
    // Gold has no storage limit to measure against, so a plain background takes the place of the
    // two bars.
    goldBack_->setVisible(gold);
    projected_->setVisible(!gold);
    stockBar_->setVisible(!gold);
    const double capacity = std::floor(jsonNumber(res, "ResCapa"));
    stockBar_->update(static_cast<double>(calc_.stock()), capacity);
    // Starts level with the stock bar; it moves ahead once a count is chosen and show(true) runs.
    projected_->update(static_cast<double>(calc_.stock()), capacity);
    if (refill_) refill_->update();
    // False leaves the projected bar at the stock just set, though the amount text already
    // includes the gain of the starting count.
    show(false);
    slider_->setValue(calc_.sliderPercent());
}

void Gathering::show(bool projected) {
    // The total comes first, then the gain in it: a stock of 120 and a gain of 30 read "150(+30)".
    amount_->update(std::to_string(calc_.stock() + calc_.gain()) + "(+" + std::to_string(calc_.gain()) + ")");
    // Counts down from the maximum for one request, not from all orders held: 3 of 8 read "5(-3)".
    spend_->update(std::to_string(calc_.maximum() - calc_.count()) + "(-" + std::to_string(calc_.count()) +
                   ")");
    if (projected) projected_->update(static_cast<double>(calc_.stock() + calc_.gain()));
    enableExecute(calc_.executable());
}

void Gathering::enableExecute(bool enabled) {
    // While a request is under way the button stays disabled even if the slider moves, because
    // show calls this on each change and sending_ overrides it.
    execute_->setDisable(!enabled || sending_);
}

// Sends the chosen count once; sending_ is set before the button is updated and blocks a second
// request until the reply.
void Gathering::execute() {
    if (!kind_) return;
    // Copied for the callback, because a refresh before the reply could give kind_ another value.
    const GatheringKind kind = *kind_;
    sending_ = true;
    enableExecute(false);
    service_.gather(
        kind.kind, static_cast<int>(calc_.count()), [this, kind](const libs::service::ServiceValue& value) {
            // Cleared first, otherwise enableExecute below would keep the button disabled after a
            // failure.
            sending_ = false;
            // On failure the popup stays open with its count, and the button comes back if calc_
            // allows it.
            if (client_.baseFunction.alertFailure(value)) {
                enableExecute(calc_.executable());
                return;
            }
            const nlohmann::json& reply = value.value();
            // The user data is renewed before closing, so what is shown next reads the new stock
            // and orders.
            client_.masterData.update(cls::utils::jsonObject(reply, "User"));
            close();
            client_.effects.play(kind.sound);
            Town* town = Town::find(client_.platform.loop.scenes());
            if (!town || client_.currentMap != 1) return;  // no town on screen to float the gain over
            // A reply without this resource counts as a gain of 0.
            const nlohmann::json gained =
                cls::utils::jsonObject(reply, "Res").value(kind.resource, nlohmann::json(0));
            town->resultCollected(town->placeGain(kind.building, {.pos = town->besideSite(kind.building),
                                                                  .imgType = control::GainIcon::of(kind.icon),
                                                                  .amount = gained}));
        });
}

void Gathering::goBack() {
    client_.myLink.goMap(client_.currentMap);
}

}  // namespace ui::popup
