/*
 * Sells refills of stamina or of an order count for gems. openKind works out the offers from the
 * user record and the price rows, then opens the overlay, whose builder lays out one button per
 * offer. A tap passes through tapOffer and a confirmation to buy, which sends the action, stores
 * the returned user record, calls onDone_ and closes. kind_ and offers_ are shared by these steps
 * and must be filled before the overlay opens.
 */
#include "ui/popup/RefillCharge.hpp"

#include <algorithm>
#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/CoinAct.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "platform/display/Shapes.hpp"

namespace ui::popup {

using cls::utils::jsonInt32;
using nlohmann::json;
namespace CoinAct = libs::enum_::CoinAct;

namespace {

// A missing or non-numeric field counts as 0, so with neither value on record there is no room and
// no offer of a positive count is enabled.
double number(const json& record, const char* key) {
    const json* value = cls::utils::jsonField(record, key);
    return value && value->is_number() ? value->get<double>() : 0;
}

}  // namespace

// Any id other than the first patrol or war action gives the gather kind.
RefillCharge::Kind RefillCharge::orderKind(Client& client, int firstActionId) {
    const auto name = [&client](const char* id) { return client.text.getName("UI", id); };
    if (firstActionId == CoinAct::Patrol1)
        return {"PROCLAMATIONCHARGE", CoinAct::Patrol1,           "Patrol",
                "PatrolMax",          name("TEXT_PATROL_COMMON"), false};
    if (firstActionId == CoinAct::War1)
        return {"PROCLAMATIONCHARGE", CoinAct::War1, "War", "WarMax", name("TEXT_MILITARY_COMMAND"), false};
    return {"PROCLAMATIONCHARGE", CoinAct::Gather1, "Gather", "GatherMax", name("TEXT_COLLECTION"), false};
}

RefillCharge::Kind RefillCharge::staminaKind() {
    return {"STAMINACHARGE", CoinAct::Stamina1, "Stamina", "StaminaMax", "", true};
}

// Checks room and price. Stamina compares exact values, while orders count in whole units: with
// 3.7 of 5, an order offer of 2 fits (3 + 2 = 5), but a stamina offer of 2 does not, since only
// 1.3 is free.
bool RefillCharge::enabled(const Kind& kind, const Offer& offer, double current, double maximum,
                           int64_t gems) {
    const bool fits = kind.stamina ? offer.cnt <= maximum - current
                                   : std::floor(current) + offer.cnt <= std::floor(maximum);
    return fits && offer.coin <= gems;
}

RefillCharge::RefillCharge(Client& client, const char* popupType)
    : client_(client), overlay_(client.controls, popupType) {}

void RefillCharge::openKind(Kind kind, std::function<void()> onDone) {
    // An open popup keeps its kind and offers; a second call must not exchange them under the
    // buttons already shown.
    if (overlay_.activity()) return;
    kind_ = std::move(kind);
    onDone_ = std::move(onDone);
    sending_ = false;
    if (kind_->stamina) client_.magicGemType.init();
    const json& user = client_.masterData.User;
    const json& res = cls::utils::jsonObject(user, "Res");
    const double current = number(res, kind_->current), maximum = number(res, kind_->maximum);
    const int64_t gems = cls::utils::jsonInt(user, "Coin");
    for (int i = 0; i < kOffers; ++i) {
        // The offers of a kind have consecutive action ids, counted up from its first. An id
        // without a row keeps the Offer defaults.
        const auto row = client_.commonService.getCoin(kind_->firstActionId + i);
        Offer offer{.actionId = kind_->firstActionId + i};
        if (row) {
            offer.cnt = jsonInt32(*row, "cnt");
            offer.coinprice = jsonInt32(*row, "coinprice");
            offer.coin = jsonInt32(*row, "coin");
            // Worked out once per opening, from the amounts and gems on record at that moment.
            offer.enabled = enabled(*kind_, offer, current, maximum, gems);
        }
        offers_[static_cast<std::size_t>(i)] = offer;
    }
    overlay_.open(
        [this](control::BasePopup& frame, const std::function<void()>& close) { build(frame, close); },
        [this] {
            // After closing, close() finds nothing to call, and the tutorial no longer holds a way
            // to close this popup.
            close_ = nullptr;
            if (kind_ && kind_->stamina) client_.hooks.tutorial.StaminaClose = nullptr;
        });
}

void RefillCharge::close() {
    // Called through a copy, because closing clears close_ while the function is still running.
    const auto close = close_;
    if (close) close();
}

void RefillCharge::build(control::BasePopup& frame, const std::function<void()>& close) {
    close_ = close;
    if (kind_->stamina)
        holdTutorialSlot(client_.platform.loop.lifetimes(), client_.hooks.tutorial.StaminaClose,
                         [this] { this->close(); });
    const auto& text = client_.text;
    const auto& p = frame.getPos();
    const std::string header = kind_->stamina ? text.getDesc("UI", "MAGICGEM_CHARGE")
                                              : text.getDesc("UI", "TEXT_PROCLAMATION_CHARGE", {kind_->name});
    frame.insert(client_.labels.create({.text = header,
                                        .x = p.x + p.w / 2,
                                        .y = p.y + kHeaderTop,
                                        .size = kPriceSize,
                                        .align = cls::utils::Align::Center,
                                        .width = static_cast<double>(p.w) - 60,
                                        .height = 0}));
    // Leaves a margin of 15 on each side. With three columns, a frame 480 wide gives cells of 150.
    const double cell = (p.w - 30) / kColumns;
    for (int i = 0; i < kOffers; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const Offer& offer = offers_[index];
        auto button = control::MyButton::create(client_.controls, control::MyButtonType::BLUE_CHARGE);
        // The charge skin is wider than a third of the frame: it shrinks to its cell.
        const double scale = std::min(1.0, (cell - kOfferGap) / button->buttonWidth());
        button->setScale(scale, scale);
        // Centres the scaled button in its cell. In cells of 150 with three columns, a button
        // shrunk to 140 at i = 4 stands in column 1 of row 1, at 15 + 150 + 5 = 170 from the
        // frame's left edge.
        const double x = p.x + 15 + (i % kColumns) * cell + (cell - scale * button->buttonWidth()) / 2;
        const double y = p.y + kOfferTop + (i / kColumns) * kOfferStep;
        button->setPosition(x, y);
        // An offer whose two prices differ shows coinprice struck through with coin, the one
        // checked against the gems, below it. The content then starts higher to make room: count
        // at 6 and prices at 38 and 62, instead of 16 and 48.
        const bool twoPrices = offer.coinprice != offer.coin;
        const double top = twoPrices ? 6 : 16;
        // Children lie in the button's own coordinates and shrink with it, so the unscaled width
        // is right here.
        const double mid = button->buttonWidth() / 2;
        button->insert(client_.labels.create({.text = std::to_string(offer.cnt),
                                              .x = mid,
                                              .y = top,
                                              .size = kCountSize,
                                              .align = cls::utils::Align::Center}));
        const auto price = [&](int amount, double py) {
            auto gem = client_.images.getResIcon("coin");
            gem->setScale(0.5, 0.5);
            gem->setPosition(8, py);
            button->insert(gem);
            button->insert(client_.labels.create({.text = std::to_string(amount),
                                                  .x = button->buttonWidth() - 10,
                                                  .y = py,
                                                  .size = kPriceSize,
                                                  .align = cls::utils::Align::Right}));
        };
        price(offer.coinprice, top + 32);
        if (twoPrices) {
            auto strike = platform::Shape::rect(30, top + 32 + kPriceSize / 2, button->buttonWidth() - 36, 2);
            strike->setFillColor(platform::Color::rgb255(kStrike.r, kStrike.g, kStrike.b));
            button->insert(strike);
            strikes_[index] = strike;
            price(offer.coin, top + 56);
        } else {
            // Drops the strike an earlier opening may have left at this index.
            strikes_[index] = {};
        }
        button->setDisable(!offer.enabled);
        if (offer.enabled)
            button->addTapListener([this, i](const platform::TapEvent&) {
                tapOffer(i);
                return true;
            });
        frame.insert(button);
        buttons_[index] = button;
    }
}

std::string RefillCharge::confirmation(const Offer& offer) const {
    const auto& text = client_.text;
    // The stamina amount is first put into a phrase of its own, which then becomes the second
    // value of the question.
    if (kind_->stamina)
        return text.getDesc("UI", "MAGICGEM_BASE",
                            {offer.coin, text.getDesc("UI", "MAGICGEM_STAMINA2", {offer.cnt})});
    return text.getDesc2("UI", "TEXT_PROCLAMATION_CHARGE", {offer.coin, kind_->name, offer.cnt});
}

void RefillCharge::tapOffer(int index) {
    if (index < 0 || index >= kOffers || !kind_) return;
    // Copied, because the answer to the alert comes later and must buy the offer the question
    // named.
    const Offer offer = offers_[static_cast<std::size_t>(index)];
    if (!offer.enabled) return;
    client_.alert.create(client_.alert.label(confirmation(offer)), client_.alert.confirmCancel(),
                         [this, offer](int button) {
                             if (button == 1) buy(offer);
                         });
}

// Lets one purchase run at a time. The flag falls with any reply, and after a failed one the popup
// stays open, so the player can try again.
void RefillCharge::buy(const Offer& offer) {
    if (sending_) return;
    sending_ = true;
    client_.commonService.coinAction(offer.actionId, [this](const libs::service::ServiceValue& reply) {
        sending_ = false;
        const json* user = cls::utils::jsonField(reply.value(), "User");
        // Success needs both no error code and a User object; a reply with neither shows the
        // message for a missing reply code.
        if (reply.isCode() || !user || !user->is_object()) {
            client_.baseFunction.alert(
                client_.text.getErrorMsg(reply.isCode() ? reply.code() : libs::service::kNoReplyCode));
            return;
        }
        // The record is updated before onDone, so the callback sees the new amounts. It runs from
        // a copy and stays valid even if onDone_ is replaced meanwhile.
        client_.masterData.update(*user);
        const auto onDone = onDone_;
        if (onDone) onDone();
        close();
    });
}

}  // namespace ui::popup
