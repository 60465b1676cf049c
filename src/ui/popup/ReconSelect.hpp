#pragma once

#include <memory>

#include "ui/control/OverlayPopup.hpp"

class Client;

namespace ui::popup {

// The reconnaissance chooser: a partial recon that spends resources and shows two random forces, or a full
// one that spends a magic gem and shows every force with its stats. Its buttons only note the choice in the
// log; it sends nothing. Every opening makes its own overlay.
class ReconSelect {
  public:
    static constexpr const char* kTitle = "정찰";
    static constexpr const char* kPartialText =
        "일부정찰 시 다음 자원을 소모하고 랜덤한 2개 부대를 확인합니다.";
    static constexpr const char* kFullText = "전체정찰 시 매직젬을 1 소모하고 전체 부대와 스탯을 확인합니다.";
    static constexpr const char* kPartialCaption = "일부정찰";
    static constexpr const char* kFullCaption = "전체정찰";
    static constexpr double kBoxHeight = 84, kPartialTop = 64, kTilesTop = 156, kFullTop = 232;
    static constexpr double kTile = 56, kTileGap = 20;
    static constexpr double kButtonBottom = 20;

    explicit ReconSelect(Client& client);

    // `new`: the overlay, or null when it could not open.
    std::shared_ptr<control::BasePopup> open();

  private:
    Client& client_;
    control::OverlayPopup overlay_;
};

}  // namespace ui::popup
