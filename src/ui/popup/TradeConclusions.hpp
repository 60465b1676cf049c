#pragma once

#include <memory>

#include "libs/service/TradeService.hpp"
#include "platform/log/Logger.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/TradeRules.hpp"
#include "ui/popup/TradeWindow.hpp"

class Client;

namespace ui::popup {

// A list of the player's concluded trades in the trade window, ten to a page: the good, the amount, the
// time left, the other party and the price, with a shortcut to the item mail where traded goods arrive.
// The purchases and the sales are the two sides of it.
class TradeConclusions : public control::PopupScene {
  public:
    enum class Side { Purchases, Sales };

    TradeConclusions(Client& client, Side side);

    // Loads the current page: the count, then the page.
    void updateListview();
    void firstPage();
    void previousPage();
    void nextPage();

    const trade::TradePager& pages() const { return pages_; }
    TradeTable* table() const { return table_.get(); }
    control::PagingButton* pager() const { return pager_.get(); }
    control::MyButton* shortcut() const { return shortcut_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void showRows(const libs::service::ServiceValue& reply);

    Client& client_;
    Side side_;
    libs::service::TradeService service_;
    platform::Logger log_{"TradeConclusions"};
    trade::TradePager pages_;
    std::unique_ptr<TradeTable> table_;
    std::shared_ptr<control::PagingButton> pager_;
    std::shared_ptr<control::MyButton> shortcut_;
};

class TradeBuyList : public TradeConclusions {
  public:
    static constexpr const char* kSceneName = "ui.popup.TradeBuyList";
    explicit TradeBuyList(Client& client) : TradeConclusions(client, Side::Purchases) {}
};

class TradeSellList : public TradeConclusions {
  public:
    static constexpr const char* kSceneName = "ui.popup.TradeSellList";
    explicit TradeSellList(Client& client) : TradeConclusions(client, Side::Sales) {}
};

}  // namespace ui::popup
