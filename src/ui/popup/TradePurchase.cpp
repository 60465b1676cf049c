/*
 * Lists the open offers for one good and hands the chosen one to the contract screen. Entry
 * reloads the user record, then the offer count, then the page, each request being sent from the
 * reply to the one before. Choosing a good or turning the page starts at the count. `offers_`
 * keeps the records behind the visible rows in the same order, so a row number from the table is
 * enough for `openContract` to fill `client_.var.tradeContractInfo` before it changes the scene.
 */
#include "ui/popup/TradePurchase.hpp"

#include <map>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/MyTimeLabel.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::jsonText;

constexpr platform::Point kChooserAt{24, 16};
constexpr double kGoldRight = 250, kGoldTop = 22;
constexpr double kTableTop = 80, kTableInset = 15, kTableHeight = 360;
constexpr double kPagerBottom = 76;
constexpr const char* kHeader = "res/image/ui/common/trade_buy_list_title.png";

std::string count(int64_t value) {
    return std::to_string(value);
}

}  // namespace

TradePurchase::TradePurchase(Client& client)
    : PopupScene(client.controls, "TRADE", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client)),
      main_(libs::model::ModelContext::of(client), client.masterData) {
    // The first good in the list is selected to begin with. With an empty list `selFeatureId_`
    // keeps its initial value.
    const std::vector<int> goods = tradeGoodsIds(client);
    if (!goods.empty()) selFeatureId_ = goods.front();
}

void TradePurchase::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    addTradeTabs(client_, frame, control::TabType::TRADE_PURCHASE);
    const auto& p = frame.getPos();
    chooser_ = tradeGoodsChooser(client_, frame, {p.x + kChooserAt.x, p.y + kChooserAt.y},
                                 [this](int goodsId) { chooseGood(goodsId); });
    lbCoin_ = tradeGoldLabel(client_, frame, {p.x + p.w - kGoldRight, p.y + kGoldTop});
    // The six columns must stay in the order in which `showOffers` fills a row.
    table_ = std::make_unique<TradeTable>(
        client_, frame,
        TradeTable::Options{.headerImage = kHeader,
                            .columns = {{"TEXT_REGION", 90},
                                        {"TEXT_AMOUNT", 215},
                                        {"TEXT_REQUIRED_TIME", 330},
                                        {"TEXT_CLOSING", 450},
                                        {"TEXT_SELLER", 580},
                                        {"TEXT_UNIT_PRICE", 715}},
                            .box = {p.x + kTableInset, p.y + kTableTop, p.w - 2 * kTableInset, kTableHeight},
                            .rowButton = control::MyButtonType::CART});
    // Both row actions lead to the same contract screen.
    table_->setActions([this](std::size_t row) { openContract(row); },
                       [this](std::size_t row) { openContract(row); });
    pager_ = tradePager(
        client_, frame, p.y + p.h - kPagerBottom, [this](const platform::TapEvent&) { firstPage(); },
        [this](const platform::TapEvent&) { previousPage(); },
        [this](const platform::TapEvent&) { nextPage(); });
    // The chooser was added before the table and the pager, so it would lie beneath them without
    // this.
    chooser_->toFront();
}

void TradePurchase::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    frame.tabToFront();
    frame.toFrontCloseButton();
    refresh();
}

// The list is requested from inside the reply, after the gold has been updated. The market
// therefore shows the player's gold as it stands after a purchase.
void TradePurchase::refresh() {
    main_.loadUserInfo([this](const libs::service::ServiceValue& reply) {
        // A reply without an `ECode` counts as failed. The gold and the list then stay as they
        // are, and no offers are requested.
        if (jsonInt32(reply.value(), "ECode", libs::service::kNoReplyCode) != 0) return;
        // The record is updated before the label, because the label's text is read from it.
        client_.masterData.update(cls::utils::jsonObject(reply.value(), "User"));
        if (lbCoin_) lbCoin_->update(goldText(client_.masterData.User));
        sellPageCountAndList();
    });
}

void TradePurchase::chooseGood(int goodsId) {
    selFeatureId_ = goodsId;
    // A page number belongs to one good's list, so another good starts again at the first page.
    pages_.first();
    sellPageCountAndList();
}

void TradePurchase::firstPage() {
    pages_.first();
    sellPageCountAndList();
}

void TradePurchase::previousPage() {
    // At the end of the range the pager does not move, and nothing is sent.
    if (pages_.previous()) sellPageCountAndList();
}

void TradePurchase::nextPage() {
    if (pages_.next()) sellPageCountAndList();
}

void TradePurchase::sellPageCountAndList() {
    // Rows and records are cleared together, so that a tap while the new page is loading cannot
    // open an offer from the old one.
    if (!table_) return;
    table_->clear();
    offers_.clear();
    service_.getTradeSellCount(selFeatureId_, [this](const libs::service::ServiceValue& reply) {
        // A decoded null holds no count: the list stays empty, paging forward is switched off and
        // `pages_` is left untouched. An absent reply is a different case and goes on to
        // `tradeCount`.
        if (reply.value().is_null() && !reply.isAbsent()) {
            pager_->setRightDisable(true);
            return;
        }
        const auto rows = tradeCount(reply, log_);
        if (!rows) return;
        // The new count must be in `pages_` before `pageExists` and `showPagerState` read it.
        pages_.counted(*rows);
        if (pages_.pageExists())
            service_.getTradeSellList(selFeatureId_, pages_.page(),
                                      [this](const libs::service::ServiceValue& page) { showOffers(page); });
        showPagerState(*pager_, pages_);
    });
}

void TradePurchase::showOffers(const libs::service::ServiceValue& reply) {
    offers_ = tradePage(reply);
    // A page has many offers from few regions: each region's name is read once.
    std::map<int, std::string> regionNames;
    // Ten offers from two regions cause two lookups. The returned reference stays valid while more
    // names are added, since a `std::map` does not move its entries.
    const auto regionName = [this, &regionNames](int regionId) -> const std::string& {
        // `unread` is true when the entry has just been created. A region that is not found keeps
        // its empty name and is not looked up again for this page.
        const auto [entry, unread] = regionNames.try_emplace(regionId);
        if (!unread) return entry->second;
        if (const auto region = service_.getRegionName(regionId)) entry->second = jsonText(*region, "hname");
        return entry->second;
    };
    std::vector<std::vector<std::string>> rows;
    for (const nlohmann::json& offer : offers_) {
        rows.push_back({regionName(jsonInt32(offer, "regionId")), count(jsonInt(offer, "amount")),
                        count(jsonInt(offer, "requireTime")),
                        cls::utils::MyTimeLabel::timeToText(jsonInt(offer, "remainTime")),
                        jsonText(offer, "userName"), count(jsonInt(offer, "price"))});
    }
    table_->show(rows);
}

void TradePurchase::openContract(std::size_t row) {
    // The list may have been cleared since the row was drawn, so the index is checked before use.
    if (row >= offers_.size()) return;
    const nlohmann::json& offer = offers_[row];
    var::TradeContractInfo& info = client_.var.tradeContractInfo;
    // Each field is overwritten, so nothing of an offer opened earlier remains. All of them must
    // be set before the scene changes, because the contract screen builds its details from them on
    // entry.
    info.id = jsonInt(offer, "id");
    info.feature = jsonInt32(offer, "feature");
    info.title = tradeGoodName(client_, info.feature);
    info.sellers = jsonText(offer, "userName");
    info.price = jsonInt(offer, "price");
    const auto region = service_.getRegionName(jsonInt32(offer, "regionId"));
    // An unknown region leaves the departure area empty and does not stop the contract from
    // opening.
    info.departureArea = region ? jsonText(*region, "hname") : "";
    info.timeRequired = jsonInt(offer, "requireTime");
    info.totalCount = jsonInt(offer, "amount");
    client_.myLink.goTradeContract();
}

void TradePurchase::goBack() {
    client_.myLink.goTown();
}

}  // namespace ui::popup
