#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/MainService.hpp"
#include "libs/service/TradeService.hpp"
#include "platform/log/Logger.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/TradeRules.hpp"
#include "ui/popup/TradeWindow.hpp"

class Client;

namespace ui::popup {

// The market of the trade window: the open offers of one good, ten to a page, with the player's gold. A
// row's cart, or a tap on the selected row, opens the contract for that offer. The good and the page stay
// from one visit to the next.
class TradePurchase : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.TradePurchase";

    explicit TradePurchase(Client& client);

    // Reloads the user record, then the current page of the chosen good.
    void refresh();
    // Another good: page 1 of its offers.
    void chooseGood(int goodsId);
    void firstPage();
    void previousPage();
    void nextPage();

    int selFeatureId() const { return selFeatureId_; }
    const trade::TradePager& pages() const { return pages_; }
    TradeTable* table() const { return table_.get(); }
    control::PagingButton* pager() const { return pager_.get(); }
    control::ComboBox* chooser() const { return chooser_.get(); }
    const cls::utils::Label* goldLabel() const { return lbCoin_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void sellPageCountAndList();
    void showOffers(const libs::service::ServiceValue& reply);
    void openContract(std::size_t row);

    Client& client_;
    libs::service::TradeService service_;
    libs::service::MainService main_;
    platform::Logger log_{"TradePurchase"};
    int selFeatureId_ = 0;
    trade::TradePager pages_;
    std::vector<nlohmann::json> offers_;
    std::unique_ptr<TradeTable> table_;
    std::shared_ptr<control::PagingButton> pager_;
    std::shared_ptr<control::ComboBox> chooser_;
    std::shared_ptr<cls::utils::Label> lbCoin_;
};

}  // namespace ui::popup
