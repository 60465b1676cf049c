#pragma once

#include "ui/popup/FriendPages.hpp"

namespace ui::popup {

// The received-requests tab: a page of the players who asked to be the player's friend, each with an
// accept button. Every refresh marks the requests seen: `NewsCnt[4]` goes to 0 and the HUD friend button
// loses its badge.
class FriendRequestedList : public FriendPages {
  public:
    static constexpr const char* kSceneName = "ui.popup.FriendRequestedList";
    static constexpr double kListHeight = 320;
    static constexpr const char* kColumns = "res/image/ui/common/friend_accept_title.png";
    static constexpr double kNameLeft = 100, kRaceCentre = 420, kAccessCentre = 590, kRegionCentre = 740;

    explicit FriendRequestedList(Client& client);

    control::MyButton* acceptButton(std::size_t index) const;

  protected:
    void buildTabs(FriendWindow& window, control::BasePopup& frame) override;
    void beforeUpdate() override;
    void fillHeader(platform::Group& header, const control::BasePopup& frame) override;
    void fillRow(std::size_t index, Row& row) override;

  private:
    void accept(std::size_t index);
};

}  // namespace ui::popup
