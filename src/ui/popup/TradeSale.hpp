#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/MainService.hpp"
#include "libs/service/ResearchService.hpp"
#include "libs/service/TradeService.hpp"
#include "platform/log/Logger.hpp"
#include "platform/native/TextInput.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/TradeRules.hpp"
#include "ui/popup/TradeWindow.hpp"

class Client;

namespace ui::popup {

// The sale screen of the trade window: registers a sell offer of one good (quantity and unit price, with the
// commission and the caravans it costs shown and checked before anything is sent) and lists the player's own
// open offers, ten to a page, any of which can be withdrawn.
class TradeSale : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.TradeSale";
    static constexpr double kFieldFontSize = 13;

    explicit TradeSale(Client& client);

    // Reloads the user record and relabels with it.
    void refresh();
    // Relabels with a user record a reply carried; the stored record stays.
    void refresh(const nlohmann::json& user);
    void chooseGood(int goodsId) { goodToSell_ = goodsId; }
    // Either field's text changed.
    void edited();
    void max();
    void registerOffer();
    // The withdraw question for an own offer, then "UnregisterTradeSell" on confirm.
    void withdraw(std::size_t row);
    void firstPage();
    void previousPage();
    void nextPage();

    int goodToSell() const { return goodToSell_; }
    const trade::TradePager& pages() const { return pages_; }
    TradeTable* table() const { return table_.get(); }
    control::PagingButton* pager() const { return pager_.get(); }
    control::ComboBox* chooser() const { return chooser_.get(); }
    platform::TextInput* quantityField() const { return inputSaleQuantity_.get(); }
    platform::TextInput* priceField() const { return inputSalePrice_.get(); }
    control::MyButton* registerButton() const { return register_.get(); }
    const cls::utils::Label* commissionLine() const { return commissionLine_.get(); }
    const cls::utils::Label* caravanLine() const { return caravanLine_.get(); }
    const cls::utils::Label* caravansLabel() const { return caravans_.get(); }
    const cls::utils::Label* goldLabel() const { return gold_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void stopRunning(control::BasePopup& frame) override;
    void goBack() override;

  private:
    std::shared_ptr<platform::TextInput> field(control::BasePopup& frame, double top);
    void readConstants();
    void resetFigures();
    void mySellPageCountAndList();
    void showOwnOffers(const libs::service::ServiceValue& reply);
    struct Offer {
        int good = 0;
        int64_t quantity = 0, price = 0;
    };
    void sendOffer(const Offer& offer, const libs::service::ServiceValue& held);
    // Native fields float above dialogs: hides them and gives what shows them again as the dialog closes.
    std::function<void()> coverFields();
    void showFields(bool shown);
    void dismissKeyboard();

    Client& client_;
    libs::service::TradeService service_;
    libs::service::MainService main_;
    libs::service::ResearchService research_;
    platform::Logger log_{"TradeSale"};
    int goodToSell_ = 0;
    double priceMin_ = 0, priceMax_ = 0, taxRate_ = 0, tariff_ = 1;
    int64_t caravansAvailable_ = 0;
    double goldShown_ = 0;
    std::optional<int64_t> commissionShown_;
    bool left_ = true;
    bool closing_ = false;  // the close button has played the close sound
    trade::TradePager pages_;
    std::vector<nlohmann::json> offers_;
    std::unique_ptr<TradeTable> table_;
    std::shared_ptr<control::PagingButton> pager_;
    std::shared_ptr<control::ComboBox> chooser_;
    std::shared_ptr<platform::TextInput> inputSaleQuantity_, inputSalePrice_;
    std::shared_ptr<control::MyButton> register_, max_, explain_;
    std::shared_ptr<cls::utils::Label> commissionLine_, caravanLine_, caravans_, gold_;
};

}  // namespace ui::popup
