/*
 * Shows one side of the trade history page by page, with `side_` choosing the captions, the
 * selected tab and the service calls. `pages_` holds the page position that the buttons move and
 * the count reply updates. Loading takes two requests in sequence: the reply to the count decides
 * whether the page itself is asked for, and `showRows` turns that second reply into table rows.
 * Entry and all three paging methods go through `updateListview`.
 */
#include "ui/popup/TradeConclusions.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/MyTimeLabel.hpp"
#include "libs/enum/MyColorCode.hpp"

namespace ui::popup {

namespace {

// Offsets from the frame's corner. The right and bottom values are measured inward from the
// opposite edge.
constexpr double kDescLeft = 30, kDescTop = 28, kDescSize = 24;
constexpr double kShortcutRight = 30, kShortcutTop = 14;
constexpr double kTableTop = 80, kTableInset = 15, kTableHeight = 360;
constexpr double kPagerBottom = 76;
constexpr const char* kHeader = "res/image/ui/common/trade_state_list_title.png";

}  // namespace

TradeConclusions::TradeConclusions(Client& client, Side side)
    : PopupScene(client.controls, "TRADE", {}),
      client_(client),
      side_(side),
      service_(libs::model::ModelContext::of(client)) {}

void TradeConclusions::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const bool sales = side_ == Side::Sales;
    addTradeTabs(client_, frame,
                 sales ? control::TabType::TRADE_SELL_LIST : control::TabType::TRADE_BUY_LIST);
    const auto& p = frame.getPos();
    frame.insert(client_.labels.create(
        {.text = client_.text.getDesc("UI", sales ? "TEXT_SELL_LIST_DESC" : "TEXT_BUY_LIST_DESC"),
         .x = p.x + kDescLeft,
         .y = p.y + kDescTop,
         .size = kDescSize,
         .color = libs::enum_::MyColorCode::get("DARK_BROWN")}));
    shortcut_ = frame.add(control::MyButton::create(client_.controls, control::MyButtonType::GREEN_NORMAL,
                                                    client_.text.getName("BUTTON", "SHORTCUT")));
    // Placed from the right edge by the button's own width, so the button has to be created before
    // its position can be worked out.
    shortcut_->setPosition(p.x + p.w - kShortcutRight - shortcut_->buttonWidth(), p.y + kShortcutTop);
    // The listener captures the client and not the scene, as it needs nothing else.
    Client& client = client_;
    shortcut_->addTapListener([&client](const platform::TapEvent&) {
        client.myLink.goNewsItem();
        return true;
    });
    // The column order here must match the order in which `showRows` fills a row. Rows have no
    // button on either side, and they can be selected on the sales side alone.
    table_ = std::make_unique<TradeTable>(
        client_, frame,
        TradeTable::Options{.headerImage = kHeader,
                            .columns = {{sales ? "TEXT_TRADE_SELL_ITEM" : "TEXT_TRADE_BUY_ITEM", 110},
                                        {"TEXT_AMOUNT", 300},
                                        {"TEXT_REMAIN_TIME", 470},
                                        {sales ? "TEXT_BUYER" : "TEXT_SELLER", 640},
                                        {"TEXT_PRICE", 810}},
                            .box = {p.x + kTableInset, p.y + kTableTop, p.w - 2 * kTableInset, kTableHeight},
                            .rowButton = std::nullopt,
                            .selectable = sales});
    pager_ = tradePager(
        client_, frame, p.y + p.h - kPagerBottom, [this](const platform::TapEvent&) { firstPage(); },
        [this](const platform::TapEvent&) { previousPage(); },
        [this](const platform::TapEvent&) { nextPage(); });
}

// The page position is not reset on entry, so the list reopens on the page it was left at.
void TradeConclusions::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    frame.tabToFront();
    frame.toFrontCloseButton();
    updateListview();
}

// Reloads even when page one is already showing, unlike the other two, which stop when the pager
// cannot move. The pager is redrawn at once and again when the count arrives.
void TradeConclusions::firstPage() {
    pages_.first();
    showPagerState(*pager_, pages_);
    updateListview();
}

void TradeConclusions::previousPage() {
    if (!pages_.previous()) return;
    showPagerState(*pager_, pages_);
    updateListview();
}

void TradeConclusions::nextPage() {
    if (!pages_.next()) return;
    showPagerState(*pager_, pages_);
    updateListview();
}

void TradeConclusions::updateListview() {
    // The table exists only after `buildContent`, and this method is public.
    if (!table_) return;
    // Emptied before the request, so rows of the former page do not stand under the new page
    // number while the replies are on their way.
    table_->clear();
    // If the reply gives no count, the table stays empty and the pager keeps its last state. The
    // count has to be passed to `pages_` before `pageExists` is asked, since that answer depends
    // on it.
    const auto counted = [this](const libs::service::ServiceValue& reply) {
        const auto rows = tradeCount(reply, log_);
        if (!rows) return;
        pages_.counted(*rows);
        if (pages_.pageExists()) {
            const auto onPage = [this](const libs::service::ServiceValue& page) { showRows(page); };
            if (side_ == Side::Sales)
                service_.getTradeSellConclusionList(pages_.page(), onPage);
            else
                service_.getTradeBuyConclusionList(pages_.page(), onPage);
        }
        // Runs when there is no page to load too, so an empty list still updates the buttons.
        showPagerState(*pager_, pages_);
    };
    if (side_ == Side::Sales)
        service_.getTradeSellConclusionCount(counted);
    else
        service_.getTradeBuyConclusionCount(counted);
}

void TradeConclusions::showRows(const libs::service::ServiceValue& reply) {
    using cls::utils::jsonInt;
    // Cells follow the column order set in `buildContent`: good, amount, time left, other party,
    // price. The whole page is gathered first and handed to the table in one call.
    std::vector<std::vector<std::string>> rows;
    for (const nlohmann::json& trade : tradePage(reply))
        rows.push_back({tradeGoodName(client_, cls::utils::jsonInt32(trade, "feature")),
                        std::to_string(jsonInt(trade, "amount")),
                        cls::utils::MyTimeLabel::timeToText(jsonInt(trade, "remainTime")),
                        cls::utils::jsonText(trade, "otherName"), std::to_string(jsonInt(trade, "price"))});
    table_->show(rows);
}

void TradeConclusions::goBack() {
    client_.myLink.goTown();
}

}  // namespace ui::popup
