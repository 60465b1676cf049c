#pragma once

#include <array>
#include <memory>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "libs/model/BuildingModel.hpp"
#include "libs/service/ExchangeService.hpp"
#include "platform/widget/Slider.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/MyGage.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/ExchangeCalc.hpp"

class Client;

namespace ui::popup {

// The market exchange: one resource into another at the market place's rate. The player picks a source
// and a target, sets the amount in steps of 100 with the slider or the plus and minus buttons, sees the
// holdings before and after on the gauges, and confirms; "Exchange" goes to the server, which decides.
// The choices of source and target stay for the next visit; the amount does not.
class Exchange : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Exchange";
    static constexpr int kMarketPlace = 16;

    explicit Exchange(Client& client);

    // The choice of a column's resource (1 lumber, 2 stone, 3 iron, 4 gold); true when it was made.
    bool selbtn(ExchangeCalc::Column column, ExchangeCalc::Resource resource);
    // The entry refresh: holdings, capacity and rate read again, the amount back to 0.
    void updateExchange();

    const ExchangeCalc& calc() const { return calc_; }
    platform::Slider* slider() const { return slider_.get(); }
    control::MyButton* confirmButton() const { return confirm_.get(); }
    control::MyButton* cancelButton() const { return cancel_.get(); }
    control::MyButton* plusButton() const { return plus_.get(); }
    control::MyButton* minusButton() const { return minus_.get(); }
    control::IconButton* sourceButton(ExchangeCalc::Resource r) const;
    control::IconButton* targetButton(ExchangeCalc::Resource r) const;
    const cls::utils::Label* goldLabel() const { return goldLabel_.get(); }
    const cls::utils::Label* rateLabel() const { return rateLabel_.get(); }
    // Row 1 to 3: its label and its three gauges.
    const cls::utils::Label* rowLabel(int row) const;
    const control::MyGage* rowGauge(int row, const std::string& color) const;
    const platform::DisplayObject* sourceMark() const { return sourceMark_.get(); }
    const platform::DisplayObject* targetMark() const { return targetMark_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    struct Row {
        std::shared_ptr<control::MyGage> green, red, yellow;
        std::shared_ptr<cls::utils::Label> label;
    };
    struct Choice {
        ExchangeCalc::Resource resource;
        std::shared_ptr<control::IconButton> button;
    };

    void buildChoices(control::BasePopup& frame);
    std::shared_ptr<control::IconButton> makeChoice(control::BasePopup& frame, ExchangeCalc::Column column,
                                                    ExchangeCalc::Resource resource, platform::Point at);
    void showChoices();
    // Gauges, labels and the confirm button for the current amount.
    void display();
    void apply(const ExchangeCalc::Outcome& outcome);
    void confirm();
    void setConfirm(bool enabled);

    Client& client_;
    libs::service::ExchangeService service_;
    libs::model::BuildingModel buildings_;
    ExchangeCalc calc_;
    std::array<Row, 4> rows_;  // rows 1 to 3
    std::vector<Choice> sources_, targets_;
    std::shared_ptr<platform::DisplayObject> sourceMark_, targetMark_;
    std::shared_ptr<cls::utils::Label> goldLabel_, rateLabel_;
    std::shared_ptr<platform::Slider> slider_;
    std::shared_ptr<control::MyButton> plus_, minus_, confirm_, cancel_;
    bool sending_ = false;
};

}  // namespace ui::popup
