#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "libs/model/WorldModel.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/OverlayPopup.hpp"

class Client;

namespace ui::popup {

// The region map's jump list: every region the player owns, by the hero levels it suits (smallest `lvmin`
// first), the region shown in its pressed look. A tap shows that region on the map (the shown one reloads).
// Every opening makes its own overlay.
class RegionNavigation {
  public:
    static constexpr double kRowGap = 5;

    explicit RegionNavigation(Client& client);

    // `new`; gives the list of the overlay it opened.
    std::shared_ptr<platform::ScrollView> open();

    // The owned regions in list order.
    std::vector<int> orderedRegions() const;
    // The list's scroll offset for the active row's place `active` (1-based, 1 when none) among `rows`: null
    // for the bottom, else the offset down to that row (0: the top).
    static std::optional<double> scrollOffset(int active, int rows, double rowHeight);

  private:
    void choose(int region, const std::function<void()>& close);

    Client& client_;
    libs::model::WorldModel world_;
    control::OverlayPopup overlay_;
};

}  // namespace ui::popup
