/*
 * Turns a typed quantity into a confirmed purchase of the offer held in
 * `client_.var.tradeContractInfo`, which must be filled before the scene is entered. Every change
 * of quantity runs through `showTotal`, which sets `quantity_`, `totalPrice_`, the total line and
 * the state of the contract button together. `contract` asks for confirmation and sends the
 * request, and `concluded` either reports an error or goes back to the market. The fixed controls
 * are built once, while the offer's details are rebuilt on each entry and dropped on leaving.
 * `left_` tells late dialog callbacks that the screen is gone.
 */
#include "ui/popup/TradeContract.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/MyTimeLabel.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "platform/native/NativeUi.hpp"
#include "ui/popup/TradeRules.hpp"
#include "ui/popup/TradeWindow.hpp"

namespace ui::popup {

namespace {

// Positions are offsets from the frame's corner, except `kButtonsBottom`, which is the space kept
// below the buttons.
constexpr platform::Rect kPicture{30, 40, 90, 90};
constexpr double kTitleLeft = 140, kTitleTop = 50, kTitleSize = 28;
constexpr double kAmountCaptionTop = 150, kFieldTop = 180, kFieldLeft = 40;
constexpr platform::Size kField{180, 40};
constexpr double kMaxLeft = 240, kMaxTop = 172;
constexpr double kLineLeft = 40, kFirstLineTop = 245, kLinePitch = 38, kLineSize = 22;
constexpr double kButtonsBottom = 20, kContractLeft = 30, kCancelLeft = 205;
constexpr const char* kSlot = "res/image/ui/common/skill_bg.png";

}  // namespace

TradeContract::TradeContract(Client& client)
    : PopupScene(client.controls, "TRADECONTRACT", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client)) {}

void TradeContract::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& p = frame.getPos();
    frame.insert(client_.labels.create({.text = client_.text.getName("UI", "TEXT_BUY_AMOUNT"),
                                        .x = p.x + kFieldLeft,
                                        .y = p.y + kAmountCaptionTop,
                                        .size = kLineSize,
                                        .color = libs::enum_::MyColorCode::get("DARK_BROWN")}));
    inputBuyQuantity_ =
        tradeNumberField(client_, frame, {p.x + kFieldLeft, p.y + kFieldTop, kField.width, kField.height},
                         kFieldFontSize, [this](const std::string& text) { quantityEdited(text); });

    max_ = frame.add(control::MyButton::create(client_.controls, control::MyButtonType::GREEN, "MAX"));
    max_->setPosition(p.x + kMaxLeft, p.y + kMaxTop);
    max_->addTapListener([this](const platform::TapEvent&) {
        max();
        return true;
    });
    // Captures the surroundings by reference, which is fine because it is used within this method
    // alone. The tap listener lives longer, so it takes its own copy of `onTap`.
    const auto bottomButton = [&](const char* caption, double left, auto onTap) {
        auto button = frame.add(control::MyButton::create(
            client_.controls, control::MyButtonType::GREEN_NORMAL, client_.text.getName("UI", caption)));
        button->setPosition(p.x + left, p.y + p.h - kButtonsBottom - button->buttonHeight());
        button->addTapListener([onTap](const platform::TapEvent&) {
            onTap();
            return true;
        });
        return button;
    };
    contract_ = bottomButton("BUTTON_TRADE_CONTRACT", kContractLeft, [this] { contract(); });
    cancel_ = bottomButton("BUTTON_CANCEL", kCancelLeft, [this] { close(); });
    // Nothing can be bought until `showTotal` has accepted a quantity.
    contract_->setDisable(true);
}

// Builds the parts that depend on the chosen offer. They share one group, so that a later entry or
// `stopRunning` can remove them in one step.
void TradeContract::buildDetails(control::BasePopup& frame) {
    const auto& p = frame.getPos();
    const var::TradeContractInfo& info = client_.var.tradeContractInfo;
    details_ = frame.add(platform::Group::create());
    details_->insert(
        client_.imageEx.newImage(kSlot, p.x + kPicture.x, p.y + kPicture.y, kPicture.width, kPicture.height));
    auto picture = client_.images.getItem(info.feature, kPicture.width, kPicture.height);
    picture->setPosition(p.x + kPicture.x, p.y + kPicture.y);
    details_->insert(picture);
    details_->insert(client_.labels.create(
        {.text = info.title, .x = p.x + kTitleLeft, .y = p.y + kTitleTop, .size = kTitleSize}));
    const auto color = libs::enum_::MyColorCode::get("DARK_BROWN");
    // Lines are 38 apart: index 0 lies 245 below the frame's top and index 3 lies 245 + 3 * 38 =
    // 359 below it.
    const auto line = [&](int index, const std::string& text) {
        return details_->add(client_.labels.create({.text = text,
                                                    .x = p.x + kLineLeft,
                                                    .y = p.y + kFirstLineTop + index * kLinePitch,
                                                    .size = kLineSize,
                                                    .color = color}));
    };
    const auto& text = client_.text;
    line(0, text.getName("UI", "TEXT_SELLER") + "    : " + info.sellers);
    // Kept apart from the other lines because `showTotal` rewrites it as the quantity changes.
    totalLine_ = line(1, text.getName("UI", "TEXT_SUM_PRICE") + "   : ");
    line(2, text.getName("UI", "TEXT_DEPARTURE_AREA") + " : " + info.departureArea);
    line(3, text.getName("UI", "TEXT_REQUIRED_TIME") + " : " +
                cls::utils::MyTimeLabel::timeToText(info.timeRequired));
}

void TradeContract::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    frame.toFrontCloseButton();
    // The gold is read once per entry; both the MAX button and the check in `showTotal` use this
    // figure until the next entry.
    gold_ = cls::utils::jsonNumber(cls::utils::jsonObject(client_.masterData.User, "Res"), "Gold");
    // An earlier group is taken out first, otherwise two sets of details would lie on top of each
    // other.
    if (details_) details_->removeSelf();
    buildDetails(frame);
    // The field is cleared before the quantity and the total are reset, so the state ends up empty
    // even if the change of text reaches `quantityEdited`.
    inputBuyQuantity_->setText("");
    left_ = false;
    inputBuyQuantity_->setVisible(true);
    quantity_.reset();
    totalPrice_ = 0;
    contract_->setDisable(true);
}

void TradeContract::showField() {
    // Dialog callbacks call this after the player may have gone. With `left_` set the field stays
    // hidden and does not appear over another screen.
    if (inputBuyQuantity_) inputBuyQuantity_->setVisible(!left_);
}

void TradeContract::stopRunning(control::BasePopup&) {
    // `left_` is set first, so that any `showField` from here on keeps the field hidden. The
    // details and the total line are released, which is why `showTotal` tests `totalLine_` before
    // using it.
    left_ = true;
    inputBuyQuantity_->setVisible(false);
    if (details_) details_->removeSelf();
    details_.reset();
    totalLine_.reset();
    dismissKeyboard();
}

void TradeContract::showTotal(std::optional<int64_t> quantity) {
    const var::TradeContractInfo& info = client_.var.tradeContractInfo;
    quantity_ = quantity;
    const std::string caption = client_.text.getName("UI", "TEXT_SUM_PRICE") + "   : ";
    // Dividing the limit by the price tests for overflow without multiplying first, and the price
    // check in front keeps the division from being by zero. With a price of 250, a quantity of 12
    // fits and gives 3000; a product beyond the 64-bit range gives a total of 0.
    const bool fits = quantity && info.price > 0 && *quantity <= INT64_MAX / info.price;
    totalPrice_ = fits ? *quantity * info.price : 0;
    // No quantity leaves the caption without a number.
    if (totalLine_) totalLine_->update(quantity ? caption + std::to_string(totalPrice_) : caption);
    // The button follows the rule in `contractAllowed`, which weighs the quantity against the
    // amount on offer, the price and the gold.
    contract_->setDisable(
        !(quantity && trade::contractAllowed(*quantity, info.totalCount, info.price, gold_)));
}

void TradeContract::quantityEdited(const std::string& text) {
    if (text.empty()) {
        showTotal(std::nullopt);
        return;
    }
    // Anything but a whole number shows no total and cannot be confirmed.
    const auto quantity = trade::wholeNumber(text);
    showTotal(quantity);
    if (!quantity && totalLine_) totalLine_->update(client_.text.getName("UI", "TEXT_SUM_PRICE") + "   : ");
}

void TradeContract::max() {
    const var::TradeContractInfo& info = client_.var.tradeContractInfo;
    // Takes the quantity from the offer's amount, its price and the gold read on entry.
    // `showTotal` is called directly, so the total does not depend on `setText` reporting the
    // change.
    const int64_t quantity = trade::affordable(info.totalCount, info.price, gold_);
    inputBuyQuantity_->setText(std::to_string(quantity));
    showTotal(quantity);
}

void TradeContract::contract() {
    // The method is public, so it checks the button's state itself; the test of `quantity_` also
    // protects the dereference in the dialog callback.
    if (contract_->getDisabled() || !quantity_) return;
    // Disabled while the question is open, so a second tap cannot open another dialog or send the
    // purchase twice.
    contract_->setDisable(true);
    inputBuyQuantity_->setVisible(false);
    const var::TradeContractInfo& info = client_.var.tradeContractInfo;
    const std::string question =
        "   " + client_.text.getName("UI", "TRADE_BUY_DESC", {info.title, std::to_string(totalPrice_)});
    client_.alert.create(client_.alert.label(question), client_.alert.confirmCancel(), [this](int index) {
        // Index 1 is the confirm button. Any other answer restores the field and the button, and
        // the typed quantity with its total is still in place.
        if (index != 1) {
            showField();
            contract_->setDisable(false);
            return;
        }
        // The field stays aside until the reply: a refusal opens its box over it.
        service_.concludeTradeSell(client_.var.tradeContractInfo.id, *quantity_,
                                   [this](const libs::service::ServiceValue& reply) { concluded(reply); });
    });
}

void TradeContract::concluded(const libs::service::ServiceValue& reply) {
    // A bare null is the server's plain yes; a body that did not decode at all is no answer.
    if (reply.isAbsent()) {
        client_.baseFunction.alert(client_.text.getErrorMsg(libs::service::kNoReplyCode),
                                   [this] { showField(); });
        return;
    }
    // Null counts as code 0. An object without an `ECode` counts as no reply, so it is handled as
    // an error and not as a purchase.
    const int code = reply.value().is_null()
                         ? 0
                         : cls::utils::jsonInt32(reply.value(), "ECode", libs::service::kNoReplyCode);
    // After an error `showField` brings back the field alone. The contract button stays disabled
    // until an edit or MAX runs `showTotal` again.
    if (code != 0) {
        showTradeError(client_, log_, code, [this] { showField(); });
        return;
    }
    // The market reloads the user record and its page on entry.
    client_.myLink.goTradePurchase();
}

void TradeContract::dismissKeyboard() {
    // Passing null takes the focus from the field, so the keyboard does not stay open on the next
    // screen.
    client_.platform.nativeUi.setKeyboardFocus(nullptr);
}

void TradeContract::goBack() {
    client_.myLink.goTradePurchase();
}

}  // namespace ui::popup
