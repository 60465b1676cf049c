#pragma once

#include <string>

#include "ui/control/OverlayPopup.hpp"

class Client;

namespace ui::popup {

// The cut-scene and text shown over the hero list when the player starts the last stage of an expansion
// chain, chosen by the player's race and the number of expansions made. Every opening makes its own overlay.
class ExpansionHelp {
  public:
    static constexpr double kPictureWidth = 320, kPictureHeight = 220;
    static constexpr double kTextWidth = 310, kTextSize = 21;  // the size H3 less 1
    static constexpr double kViewWidth = 324, kViewHeight = 210;
    static constexpr double kTop = 30, kGap = 12, kButtonBottom = 14;
    static constexpr const char* kConfirmCaption = "확인";

    explicit ExpansionHelp(Client& client);

    // `new`.
    void open();

    // "EU_03": the race code, an underscore and the count as two digits at least.
    static std::string helpKey(int raceId, int expansions);

  private:
    Client& client_;
    control::OverlayPopup overlay_;
};

}  // namespace ui::popup
