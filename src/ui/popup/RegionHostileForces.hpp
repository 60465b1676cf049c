#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/widget/ScrollView.hpp"
#include "ui/WorldMapShared.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// One NPC force standing on the region map.
struct HostileForceRow {
    std::shared_ptr<platform::Group> group;
    nlohmann::json target;  // the point's target record, as the region map stores a tapped NPC point
    bool beaten = false;
};

// The NPC forces on the map of the region shown, the beaten ones marked. A tap on an unbeaten row selects it;
// a tap on the selected row hands the force over to the hero roster to fight it.
class RegionHostileForces : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.RegionHostileForces";
    static constexpr double kRowStep = 147;
    static constexpr platform::Size kRow{600, 142};
    static constexpr platform::Size kView{610, 500};
    static constexpr int kVisibleRows = 3;
    static constexpr const char* kWinMark = "res/img/icon/rp/win.png";

    RegionHostileForces(Client& client, MapShared& shared);

    const std::vector<HostileForceRow>& rows() const { return rows_; }
    // The selected row, counted from 1; beyond the last row when none can be chosen.
    std::size_t selected() const { return selected_; }
    const platform::DisplayObject* selectionFrame() const { return selectFrame_.get(); }
    platform::ScrollView* list() const { return list_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void build(const nlohmann::json& reply);
    std::shared_ptr<platform::Group> makeRow(const nlohmann::json& target, bool beaten, double top) const;
    void placeSelection();
    void scrollToSelection();
    void tapRow(std::size_t index);

    Client& client_;
    MapShared& shared_;
    // The scene's own: a reply that comes after the scene was purged is dropped with it.
    libs::service::RegionService region_;
    std::size_t selected_ = 1;
    std::size_t beatenBefore_ = 0;
    std::vector<HostileForceRow> rows_;
    std::shared_ptr<platform::ScrollView> list_;
    std::shared_ptr<platform::Shape> selectFrame_;
    // Replies to a load that was replaced since do nothing.
    int generation_ = 0;
};

}  // namespace ui::popup
