/*
 * Drives the selling side of the trade window: a form that turns typed text into a sell offer, and
 * a paged table of the player's own offers. Showing the scene reads the price and tax constants
 * first, then loads the user record, whose reply fills the labels, empties the form and starts the
 * list. An offer passes the local checks, then a stock query, and only then is sent; a successful
 * registration or withdrawal comes back through the same relabelling. Nearly all service work ends
 * in callbacks, so members such as left_, pages_ and offers_ carry the state between them. The
 * native input fields have to be hidden around each dialog.
 */
#include "ui/popup/TradeSale.hpp"

#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/MyTimeLabel.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "platform/native/NativeUi.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::jsonNumber;
using cls::utils::jsonObject;
using libs::service::ServiceValue;

// Layout offsets are added to the frame's position, except kGoldRight and kPagerBottom, which are
// measured back from its right and bottom edges, and kMaxDrop, which lifts the MAX button above
// the top of its field.
constexpr double kHeaderTop = 30, kCaptionLeft = 24, kCaravansLeft = 150, kExplainLeft = 240;
constexpr double kGoldRight = 250;
constexpr platform::Point kChooserAt{24, 70};
constexpr double kPanelLeft = 24, kFieldWidth = 180, kFieldHeight = 40;
constexpr double kQuantityCaptionTop = 136, kQuantityTop = 166, kPriceCaptionTop = 218, kPriceTop = 248;
constexpr double kMaxLeft = 214, kMaxDrop = 8;
constexpr double kCommissionTop = 300, kCaravanTop = 334, kRegisterTop = 372;
constexpr double kTextSize = 22;
constexpr platform::Rect kOffers{400, 70, 540, 360};
constexpr double kPagerBottom = 76;
constexpr int kTariffResearch = 12;
constexpr const char* kHeader = "res/image/ui/common/trade_sell_list_title.png";
// Codes for refusals decided on this side; they go through showTradeError just as the service's
// own ECode values do.
constexpr int kNothingHeld = -8201, kTooFewHeld = -8202;

// Constants arrive as optional rows with the number under "val"; a missing row yields the
// fallback.
double scalarOf(const std::optional<platform::Row>& row, double fallback) {
    return row ? jsonNumber(*row, "val", fallback) : fallback;
}

}  // namespace

TradeSale::TradeSale(Client& client)
    : PopupScene(client.controls, "TRADE", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client)),
      main_(libs::model::ModelContext::of(client), client.masterData),
      research_(libs::model::ModelContext::of(client)) {
    const std::vector<int> goods = tradeGoodsIds(client);
    // Gives the form a good before the player has chosen one; with an empty list goodToSell_ stays
    // 0.
    if (!goods.empty()) goodToSell_ = goods.front();
}

void TradeSale::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    addTradeTabs(client_, frame, control::TabType::TRADE_SALE);
    const auto& p = frame.getPos();
    const auto& labels = client_.labels;
    const auto color = libs::enum_::MyColorCode::get("DARK_BROWN");
    // Adds a label to the frame and returns it, so that the lines updated later can be kept in
    // members while plain captions are dropped.
    const auto label = [&](const std::string& text, double x, double y) {
        return frame.add(labels.create({.text = text, .x = x, .y = y, .size = kTextSize, .color = color}));
    };
    label(client_.text.getName("UI", "TEXT_CARAVAN"), p.x + kCaptionLeft, p.y + kHeaderTop);
    caravans_ = label("", p.x + kCaravansLeft, p.y + kHeaderTop);
    explain_ = frame.add(control::MyButton::create(client_.controls, control::MyButtonType::CARAVAN_EXPL));
    explain_->setPosition(p.x + kExplainLeft, p.y + kHeaderTop - 6);
    explain_->addTapListener([this](const platform::TapEvent&) {
        tellTrade(client_,
                  client_.text.getName("UI", "TEXT_CARAVAN_EXPL") + "\n" +
                      client_.text.getDesc("UI", "TEXT_CARAVAN_EXPL"),
                  coverFields());
        return true;
    });
    gold_ = tradeGoldLabel(client_, frame, {p.x + p.w - kGoldRight, p.y + kHeaderTop - 6});

    label(client_.text.getName("UI", "TEXT_SELL_AMOUNT"), p.x + kPanelLeft, p.y + kQuantityCaptionTop);
    // Both number fields report to edited(), which reads the two texts together, so the order of
    // typing does not matter.
    inputSaleQuantity_ =
        tradeNumberField(client_, frame, {p.x + kPanelLeft, p.y + kQuantityTop, kFieldWidth, kFieldHeight},
                         kFieldFontSize, [this](const std::string&) { edited(); });
    max_ = frame.add(control::MyButton::create(client_.controls, control::MyButtonType::GREEN, "MAX"));
    max_->setPosition(p.x + kMaxLeft, p.y + kQuantityTop - kMaxDrop);
    max_->addTapListener([this](const platform::TapEvent&) {
        max();
        return true;
    });
    label(client_.text.getName("UI", "TEXT_SELL_UNIT_PRICE"), p.x + kPanelLeft, p.y + kPriceCaptionTop);
    inputSalePrice_ =
        tradeNumberField(client_, frame, {p.x + kPanelLeft, p.y + kPriceTop, kFieldWidth, kFieldHeight},
                         kFieldFontSize, [this](const std::string&) { edited(); });
    commissionLine_ = label("", p.x + kPanelLeft, p.y + kCommissionTop);
    caravanLine_ = label("", p.x + kPanelLeft, p.y + kCaravanTop);
    register_ = frame.add(control::MyButton::create(client_.controls, control::MyButtonType::GREEN_NORMAL,
                                                    client_.text.getName("UI", "TEXT_REGISTER")));
    register_->setPosition(p.x + kPanelLeft, p.y + kRegisterTop);
    register_->addTapListener([this](const platform::TapEvent&) {
        registerOffer();
        return true;
    });
    // Nothing is typed yet, so there is no offer to register; edited() is what turns the button
    // on.
    register_->setDisable(true);
    resetFigures();

    table_ = std::make_unique<TradeTable>(
        client_, frame,
        TradeTable::Options{.headerImage = kHeader,
                            .columns = {{"TEXT_TRADE_ITEM", 70},
                                        {"TEXT_REMAIN_AMOUNT", 180},
                                        {"TEXT_CLOSING", 290},
                                        {"TEXT_UNIT_PRICE", 395}},
                            .box = {p.x + kOffers.x, p.y + kOffers.y, kOffers.width, kOffers.height},
                            .rowButton = control::MyButtonType::DELETE});
    // Both table actions lead to the same question, so neither removes an offer without a
    // confirmation.
    table_->setActions([this](std::size_t row) { withdraw(row); },
                       [this](std::size_t row) { withdraw(row); });
    pager_ = tradePager(
        client_, frame, p.y + p.h - kPagerBottom, [this](const platform::TapEvent&) { firstPage(); },
        [this](const platform::TapEvent&) { previousPage(); },
        [this](const platform::TapEvent&) { nextPage(); });
    // The native fields float above the drop-down, so they step aside while it is open.
    chooser_ = tradeGoodsChooser(
        client_, frame, {p.x + kChooserAt.x, p.y + kChooserAt.y},
        [this](int goodsId) { chooseGood(goodsId); },
        [this](platform::Shape& backdrop) { showFields(!left_ && backdrop.isVisible()); });
    // Raised after the panel and the table are in place, so that the opened list is not drawn
    // beneath them.
    chooser_->toFront();
}

// Without its row a constant becomes 0: a missing highest price makes registerOffer refuse any
// positive price, and a missing tax makes the commission 0.
void TradeSale::readConstants() {
    priceMin_ = scalarOf(service_.getTradePriceMin(), 0);
    priceMax_ = scalarOf(service_.getTradePriceMax(), 0);
    taxRate_ = scalarOf(service_.getTradeTax(), 0);
    const nlohmann::json& user = client_.masterData.User;
    // Research levels are listed by research id + 1.
    const nlohmann::json* levels = cls::utils::jsonField(user, "ResearchLv");
    const int level = levels && levels->is_array() && levels->size() > kTariffResearch
                          ? cls::utils::asInt((*levels)[kTariffResearch], 0)
                          : 0;
    const auto row = research_.getResearch(jsonInt32(user, "RaceId"), kTariffResearch, level);
    // The effect value is added to 1 to form a factor, so 0.2 would give 1.2; without a research
    // row the factor is 1 and the commission depends on the tax alone.
    tariff_ = row ? 1 + jsonNumber(*row, "efvalue1") : 1;
}

// The constants come first because later edits and checks calculate with them. left_ is cleared
// before the fields appear, since the callbacks that show them again after a dialog test it.
void TradeSale::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    readConstants();
    refresh();
    frame.tabToFront();
    frame.toFrontCloseButton();
    left_ = false;
    showFields(true);
}

void TradeSale::stopRunning(control::BasePopup&) {
    // Left by a tab or another screen as well as by the close button, which has played it already.
    if (!closing_) client_.effects.play(libs::enum_::EffectType::C_CLOSE);
    closing_ = false;
    // From here on a dialog that closes late, or a withdraw question still open, finds left_ set
    // and leaves the fields hidden instead of floating them over the next screen.
    left_ = true;
    showFields(false);
    dismissKeyboard();
}

void TradeSale::refresh() {
    resetFigures();
    main_.loadUserInfo([this](const ServiceValue& reply) {
        // A reply without an ECode is read as kNoReplyCode. On any code but 0 the stored record,
        // the labels and the list stay as they are.
        if (jsonInt32(reply.value(), "ECode", libs::service::kNoReplyCode) != 0) return;
        client_.masterData.update(jsonObject(reply.value(), "User"));
        refresh(client_.masterData.User);
    });
}

// Everything the form shows or checks is renewed from the one record passed in, and the typed
// offer is discarded. The list is requested separately and arrives on its own.
void TradeSale::refresh(const nlohmann::json& user) {
    mySellPageCountAndList();
    // caravansAvailable_ and goldShown_ are what registerOffer checks against, so the checks agree
    // with the record last labelled here, even where the stored record differs.
    caravansAvailable_ = jsonInt(user, "Caravans");
    caravans_->update(std::to_string(caravansAvailable_) + "/" +
                      std::to_string(jsonInt(user, "MaxCaravans")));
    goldShown_ = std::floor(jsonNumber(jsonObject(user, "Res"), "Gold"));
    gold_->update(goldText(user));
    inputSaleQuantity_->setText("");
    inputSalePrice_->setText("");
    // The emptied fields hold no offer, so the button goes off here without relying on the fields'
    // own callbacks.
    register_->setDisable(true);
    resetFigures();
}

void TradeSale::resetFigures() {
    commissionLine_->update(client_.text.getName("UI", "TEXT_COMMISSION") + " : ");
    caravanLine_->update(client_.text.getName("UI", "TEXT_CONSUMPTION_CARABAN") + " : ");
}

void TradeSale::edited() {
    const std::string& quantityText = inputSaleQuantity_->text();
    const std::string& priceText = inputSalePrice_->text();
    // With one field empty there is nothing to calculate. The figure lines are blanked only if the
    // button was on, that is, on the step from a complete offer to an incomplete one.
    if (quantityText.empty() || priceText.empty()) {
        if (!register_->getDisabled()) resetFigures();
        register_->setDisable(true);
        return;
    }
    const auto quantity = trade::wholeNumber(quantityText);
    const auto price = trade::wholeNumber(priceText);
    // Only whole numbers are offers; anything else keeps the button off.
    register_->setDisable(!quantity || !price || *quantity < 1);
    if (!quantity || !price || *quantity < 1) return;
    const double most = priceMax_;
    if (static_cast<double>(*price) > most || static_cast<double>(*quantity) > most) return;
    // As an example with a tax rate of 0.05 and a factor of 1, 25 pieces at 40 give 1000 * 0.05 =
    // 50 gold, and caravansFor(25) gives 2 + 1 = 3 caravans.
    commissionShown_ = trade::commission(*quantity, *price, taxRate_, tariff_);
    commissionLine_->update(client_.text.getName("UI", "TEXT_COMMISSION") + " : " +
                            std::to_string(*commissionShown_));
    caravanLine_->update(client_.text.getName("UI", "TEXT_CONSUMPTION_CARABAN") + " : " +
                         std::to_string(trade::caravansFor(*quantity)));
}

// Fills in the whole stock of the chosen good as the service reports it, not limited by caravans
// or gold; those are checked in registerOffer. A reply that is not a number leaves the field
// alone.
void TradeSale::max() {
    service_.getItemAmount(goodToSell_, [this](const ServiceValue& reply) {
        if (reply.value().is_number())
            inputSaleQuantity_->setText(std::to_string(cls::utils::asInt(reply.value())));
    });
}

// Checks run from price to commission to caravans, all without a request, and the first that fails
// ends the attempt with its message. What is left to check, the stock, needs the service and
// continues in sendOffer.
void TradeSale::registerOffer() {
    if (register_->getDisabled()) return;
    const auto quantity = trade::wholeNumber(inputSaleQuantity_->text());
    const auto price = trade::wholeNumber(inputSalePrice_->text());
    // Switched off before the checks so that a second tap cannot start the same offer twice. After
    // a refusal it stays off until edited() sees a valid quantity and price again.
    register_->setDisable(true);
    if (!quantity || !price) return;
    const auto tell = [this](const std::string& text) { tellTrade(client_, text, coverFields()); };
    // Both limits are allowed prices: with a range of 5 to 100, 5 and 100 pass while 4 and 101 are
    // refused.
    if (static_cast<double>(*price) < priceMin_ || static_cast<double>(*price) > priceMax_) {
        tell(client_.text.getName("UI", "TRADE_FEATURE_MIN_PRICE",
                                  {cls::utils::numberText(priceMin_), cls::utils::numberText(priceMax_)}));
        return;
    }
    // Before any figure was shown (every edit had a quantity beyond the highest price) the check takes the
    // commission of what is typed.
    const int64_t commission =
        commissionShown_.value_or(trade::commission(*quantity, *price, taxRate_, tariff_));
    // A commission equal to the gold still passes; only a larger one is refused.
    if (static_cast<double>(commission) > goldShown_) {
        tell(client_.text.getName("UI", "TRADE_COMMISSION_INSUFFICIENCY"));
        return;
    }
    // For 41 pieces 5 caravans are needed, so with 4 available the offer stops here, and with 5 it
    // goes on.
    if (trade::caravansFor(*quantity) > caravansAvailable_) {
        tell(client_.text.getName("UI", "TRADE_CARABAN_INSUFFICIENCY"));
        return;
    }
    // The good checked is the good offered, whatever is chosen while the check runs.
    service_.getItemAmount(goodToSell_,
                           [this, offer = Offer{.good = goodToSell_, .quantity = *quantity, .price = *price}](
                               const ServiceValue& held) { sendOffer(offer, held); });
}

// Second half of registerOffer, run when the stock is known. A reply that is not a number ends the
// attempt without a message. Holding none and holding too few have separate codes: 8 held against
// an offer of 10 is kTooFewHeld, while exactly 10 is enough.
void TradeSale::sendOffer(const Offer& offer, const ServiceValue& held) {
    if (!held.value().is_number()) return;
    const double amount = held.value().get<double>();
    if (amount <= 0) {
        showTradeError(client_, log_, kNothingHeld, coverFields());
        return;
    }
    if (amount < static_cast<double>(offer.quantity)) {
        showTradeError(client_, log_, kTooFewHeld, coverFields());
        return;
    }
    service_.registerTradeSell(
        offer.quantity, offer.price, 1, 1, 1, offer.good, [this](const ServiceValue& reply) {
            const int code = jsonInt32(reply.value(), "ECode", libs::service::kNoReplyCode);
            // A refusal leaves the typed numbers in place, so the player can correct them; only
            // success goes on to the relabelling that empties the fields.
            if (code != 0) {
                showTradeError(client_, log_, code, coverFields());
                return;
            }
            refresh(jsonObject(reply.value(), "User"));
        });
}

void TradeSale::withdraw(std::size_t row) {
    if (row >= offers_.size()) return;
    dismissKeyboard();
    showFields(false);
    // The id is taken before the question opens: a list reply may replace offers_ while it is on
    // screen, and the row number could then mean another offer.
    const int64_t offerId = jsonInt(offers_[row], "id");
    client_.alert.create(
        client_.alert.label(client_.text.getName("UI", "TRADE_IS_REGISTER_CANCEL")),
        client_.alert.confirmCancel(), [this, offerId](int index) {
            // Runs for either answer, because the fields were hidden for the question itself; only
            // index 1 goes on to withdraw the offer.
            showFields(!left_);
            if (index != 1) return;
            service_.unregisterTradeSell(offerId, [this](const ServiceValue& reply) {
                const int code = jsonInt32(reply.value(), "ECode", libs::service::kNoReplyCode);
                if (code != 0) {
                    showTradeError(client_, log_, code, coverFields());
                    return;
                }
                const nlohmann::json& user = jsonObject(reply.value(), "User");
                tellTrade(client_, client_.text.getName("UI", "TRADE_REGISTER_CANCEL"), coverFields());
                const auto* counts = cls::utils::jsonField(user, "NewsCnt");
                // Only the news count is copied into the stored record; the rest of the reply's
                // user serves the labels through refresh(user).
                if (counts && client_.masterData.User.is_object())
                    client_.masterData.User["NewsCnt"] = *counts;
                refresh(user);
            });
        });
}

// Reloads even when page 1 is already shown, unlike the other two steps, which do nothing at their
// ends.
void TradeSale::firstPage() {
    pages_.first();
    showPagerState(*pager_, pages_);
    mySellPageCountAndList();
}

void TradeSale::previousPage() {
    if (!pages_.previous()) return;
    // The strip moves at once, ahead of the reply; the count that follows may still correct the
    // page and redraw it.
    showPagerState(*pager_, pages_);
    mySellPageCountAndList();
}

void TradeSale::nextPage() {
    // Whether there is a next page is judged by the total of the last count, which is 1 until one
    // has arrived.
    if (!pages_.next()) return;
    showPagerState(*pager_, pages_);
    mySellPageCountAndList();
}

// The list shown stays until a count or a page replaces it: a failed count or page changes nothing.
void TradeSale::mySellPageCountAndList() {
    // The count comes before the page because it may change which page to request. Each call makes
    // both requests anew, so offers closed in the meantime drop out of the total.
    service_.getTradeMysellCount([this](const ServiceValue& reply) {
        const auto rows = tradeCount(reply, log_);
        if (!rows) return;
        // No offers means no page to request, so the table and offers_ are emptied here together.
        if (*rows == 0) {
            table_->clear();
            offers_.clear();
            pages_.counted(0);
            pager_->setRightDisable(true);
            return;
        }
        // Withdrawing the 21st offer while on page 3 leaves 20 rows and 2 pages, so page 2 is
        // requested instead of one that no longer exists.
        pages_.counted(*rows, true);
        service_.getTradeMysellList(pages_.page(), [this](const ServiceValue& page) { showOwnOffers(page); });
        showPagerState(*pager_, pages_);
    });
}

void TradeSale::showOwnOffers(const ServiceValue& reply) {
    if (reply.value().is_number()) {
        log_.warn("an own-offer page that is a number", reply.value());
        return;
    }
    // offers_ and the table rows are filled in the same order from the same reply; withdraw
    // depends on that to turn a row number into an offer id.
    offers_ = tradePage(reply);
    std::vector<std::vector<std::string>> rows;
    for (const nlohmann::json& offer : offers_)
        rows.push_back({tradeGoodName(client_, jsonInt32(offer, "feature")),
                        std::to_string(jsonInt(offer, "amount")),
                        cls::utils::MyTimeLabel::timeToText(jsonInt(offer, "remainTime")),
                        std::to_string(jsonInt(offer, "price"))});
    table_->show(rows);
}

// Called as an argument, it hides the fields before the dialog function starts. The returned
// function reads left_ when the dialog closes, not when it opens, so a screen left in between
// stays without fields.
std::function<void()> TradeSale::coverFields() {
    showFields(false);
    return [this] { showFields(!left_); };
}

void TradeSale::showFields(bool shown) {
    // The fields do not exist until buildContent has made them, hence the null checks.
    if (inputSaleQuantity_) inputSaleQuantity_->setVisible(shown);
    if (inputSalePrice_) inputSalePrice_->setVisible(shown);
}

void TradeSale::dismissKeyboard() {
    // Clearing the focus is separate from hiding the fields; leaving the screen and opening the
    // withdraw question do both.
    client_.platform.nativeUi.setKeyboardFocus(nullptr);
}

void TradeSale::goBack() {
    // Set before navigating, because stopRunning reads the flag to decide whether the close sound
    // is still to be played, then resets it for the next visit.
    closing_ = true;
    client_.myLink.goTown();
}

}  // namespace ui::popup
