#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/ChallengeService.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/GatewayLadder.hpp"

class Client;

namespace ui::popup {

// The ranking of a ladder, asked of the server on every entry: rank, attainment (lap-stage), lord, hero and
// date of each row in reply order. Closes back to the list or the entry it was opened from.
class GatewayRank : public control::PopupScene {
  public:
    static constexpr double kRowStep = 110;
    // The texts of one ranking row, column by column.
    struct RowTexts {
        std::string rank, attainment, lord, hero, date;
    };
    static RowTexts rowTexts(Client& client, const nlohmann::json& row, std::size_t position, int64_t stages);

    GatewayRank(Client& client, const GatewayLadder& ladder);

    const std::vector<RowTexts>& shownRows() const { return shown_; }
    const cls::utils::Label* goalLine() const { return goal_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void showRows(const nlohmann::json& reply);

    Client& client_;
    const GatewayLadder& ladder_;
    libs::service::ChallengeService service_;
    std::shared_ptr<cls::utils::Label> goal_;
    std::shared_ptr<platform::ScrollView> list_;
    std::vector<RowTexts> shown_;
    int generation_ = 0;
};

class GatewayLadderRank : public GatewayRank {
  public:
    static constexpr const char* kSceneName = "ui.popup.GatewayRank";
    explicit GatewayLadderRank(Client& client) : GatewayRank(client, GatewayLadder::gateway()) {}
};

class HardcoreGatewayRank : public GatewayRank {
  public:
    static constexpr const char* kSceneName = "ui.popup.HardcoreGatewayRank";
    explicit HardcoreGatewayRank(Client& client) : GatewayRank(client, GatewayLadder::hardcore()) {}
};

}  // namespace ui::popup
