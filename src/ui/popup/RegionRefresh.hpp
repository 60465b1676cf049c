#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/RegionService.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/OverlayPopup.hpp"

class Client;

namespace ui::popup {

// The region map's search again: it resets the map's forces, free once enough of them are beaten or the
// waiting time is over, otherwise for magic gems. At most one stands open. The reset itself is the map's work
// (its reply redraws the map after the overlay has closed); the state it shows is asked for by its own
// service.
class RegionRefresh {
  public:
    // Beaten NPC points that make the reset free.
    static constexpr int kFreeAfterBeaten = 5;
    static constexpr int kBeatenState = 255, kNpcTypeAbove = 999;

    explicit RegionRefresh(Client& client);

    // `new`: shows the overlay and asks for the region map's state.
    void open();
    bool activity() const { return overlay_.activity(); }

    const cls::utils::Label* status() const { return status_.get(); }
    control::MyButton* freeButton() const { return free_.get(); }
    control::MyButton* gemButton() const { return gem_.get(); }

    // How many more NPC points must be beaten for a free reset (never below 0).
    static int npcsLeft(const nlohmann::json& mapPoints);

  private:
    void showState(const nlohmann::json& reply);
    void reset();

    Client& client_;
    libs::service::RegionService region_;
    control::OverlayPopup overlay_;
    std::function<void()> close_;
    std::shared_ptr<cls::utils::Label> status_;
    std::shared_ptr<control::MyButton> free_, gem_;
    // Tells a reply to an earlier opening from one to this opening.
    int opening_ = 0;
};

}  // namespace ui::popup
