#pragma once

#include <memory>

#include "ui/control/ResultCollected.hpp"
#include "ui/popup/FriendPages.hpp"

namespace ui::popup {

// The friend list tab: a page of the player's friends, each with a gem-gift button and a trade button
// (enabled while the server marks the friend tradable and fewer than 100 trades were made today), the day's
// trade counter and the requests badge. In the messenger edition a friend's messenger nickname shows under
// the name.
class FriendList : public FriendPages {
  public:
    static constexpr const char* kSceneName = "ui.popup.FriendList";
    static constexpr int kTradesPerDay = 100;
    static constexpr double kListHeight = 300;
    static constexpr const char* kColumns = "res/image/ui/common/friend_list_title.png";
    static constexpr const char* kCounterIcon = "res/image/ui/button/bonus_btn_off.png";
    static constexpr const char* kMessengerIcon = "res/image/ui/icon/talpo.png";
    static constexpr double kNameLeft = 100, kRaceCentre = 390, kAccessCentre = 520, kPresentCentre = 640,
                            kRegionCentre = 750;
    static constexpr double kNicknameShift = 22, kMessengerIconSize = 32;

    explicit FriendList(Client& client);

    // The trades made today (`CountAct[1].Count`).
    int tradeCount() const;
    const cls::utils::Label* counterLabel() const { return counter_.get(); }
    control::MyButton* tradeButton(std::size_t index) const;
    control::MyButton* giftButton(std::size_t index) const;

  protected:
    void buildTabs(FriendWindow& window, control::BasePopup& frame) override;
    void beforeUpdate() override;
    void fillHeader(platform::Group& header, const control::BasePopup& frame) override;
    void fillRow(std::size_t index, Row& row) override;
    void beforeRows(std::function<void()> insert) override;

  private:
    void trade(std::size_t index);
    void tradeAnswered(const std::shared_ptr<control::MyButton>& button, platform::Point at,
                       const libs::service::ServiceValue& reply);
    void giveGems(std::size_t index);
    void setCounter(int count);

    control::ResultCollected gains_;
    std::shared_ptr<cls::utils::Label> counter_;
    std::vector<std::shared_ptr<control::MyButton>> gifts_;
};

}  // namespace ui::popup
