#pragma once

#include <array>
#include <memory>

#include "ui/WorldMapShared.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/GatewayLadder.hpp"

class Client;

namespace ui::popup {

// The stage chosen on a ladder list: its NPC with the lap's values, the reward, the stage text and the NPC's
// 3 x 3 formation with the lap's troop counts; the challenge goes to the hero roster (gateway) or to the
// corps formation (hardcore gateway).
class GatewayInfo : public control::PopupScene {
  public:
    static constexpr double kCell = 84, kCellGap = 6;

    GatewayInfo(Client& client, MapShared& shared, const GatewayLadder& ladder);

    // The grid cells by column (0 left) and row (0 top); a troop stands in the cell's group.
    platform::Group* cell(int column, int row) const {
        return cells_[static_cast<std::size_t>(column * 3 + row)].get();
    }
    control::MyButton* challengeButton() const { return challenge_.get(); }
    void tapChallenge();

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    Client& client_;
    MapShared& shared_;
    const GatewayLadder& ladder_;
    std::array<std::shared_ptr<platform::Group>, 9> cells_;
    std::shared_ptr<platform::Group> detail_;
    std::shared_ptr<control::MyButton> challenge_;
};

class GatewayLadderInfo : public GatewayInfo {
  public:
    static constexpr const char* kSceneName = "ui.popup.GatewayInfo";
    GatewayLadderInfo(Client& client, MapShared& shared)
        : GatewayInfo(client, shared, GatewayLadder::gateway()) {}
};

class HardcoreGatewayInfo : public GatewayInfo {
  public:
    static constexpr const char* kSceneName = "ui.popup.HardcoreGatewayInfo";
    HardcoreGatewayInfo(Client& client, MapShared& shared)
        : GatewayInfo(client, shared, GatewayLadder::hardcore()) {}
};

}  // namespace ui::popup
