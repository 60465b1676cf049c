#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/TradeService.hpp"
#include "platform/log/Logger.hpp"
#include "platform/native/TextInput.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// The contract for one open offer picked on the market: the player types a quantity (or takes the most the
// gold buys), sees the total, confirms and buys. The server settles the purchase; the goods arrive as item
// mail and the market shows the offer as it then stands.
class TradeContract : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.TradeContract";
    static constexpr double kFieldFontSize = 13;

    explicit TradeContract(Client& client);

    // The field's text changed (typed, or set by MAX).
    void quantityEdited(const std::string& text);
    void max();
    // The contract button: the confirmation, then "ConcludeTradeSell" on confirm.
    void contract();

    platform::TextInput* quantityField() const { return inputBuyQuantity_.get(); }
    control::MyButton* contractButton() const { return contract_.get(); }
    control::MyButton* maxButton() const { return max_.get(); }
    const cls::utils::Label* totalLine() const { return totalLine_.get(); }
    int64_t totalPrice() const { return totalPrice_; }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void stopRunning(control::BasePopup& frame) override;
    void goBack() override;

  private:
    void buildDetails(control::BasePopup& frame);
    void showTotal(std::optional<int64_t> quantity);
    void concluded(const libs::service::ServiceValue& reply);
    void dismissKeyboard();
    // Shows the quantity field again after a dialog, unless the screen was left meanwhile.
    void showField();

    Client& client_;
    libs::service::TradeService service_;
    platform::Logger log_{"TradeContract"};
    double gold_ = 0;
    int64_t totalPrice_ = 0;
    std::optional<int64_t> quantity_;
    bool left_ = true;
    std::shared_ptr<platform::TextInput> inputBuyQuantity_;
    std::shared_ptr<control::MyButton> contract_, cancel_, max_;
    std::shared_ptr<platform::Group> details_;
    std::shared_ptr<cls::utils::Label> totalLine_;
};

}  // namespace ui::popup
