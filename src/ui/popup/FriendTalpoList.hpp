#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/enum/svParam.hpp"
#include "libs/service/FriendService.hpp"
#include "libs/service/VipService.hpp"
#include "platform/display/Group.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/control/ResultCollected.hpp"
#include "ui/popup/FriendBonusRecord.hpp"
#include "ui/popup/FriendWindow.hpp"

class Client;

namespace ui::popup {

// The messenger-friends tab of the messenger edition: the player's messenger friends as the messenger
// reports them, those who play first (a friend request, and a bonus once a day each, at most 30 a day), then
// the others (an invitation, again only after 7 days and never to a friend who accepts no messages). A row is
// built once the list comes within a list's height of it, so that a long list opens with the rows it shows;
// the profile pictures download 50 rows at a time as the list scrolls. The days of the last bonus and the
// last invitation per friend are kept on the device.
class FriendTalpoList : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.FriendTalpoList";
    static constexpr int kBonusesPerDay = 30;
    static constexpr int kInviteShown = 50;
    static constexpr int64_t kInviteBlockDays = 7;  // 604800 seconds
    static constexpr std::size_t kPictureBatch = 50;
    static constexpr double kPictureStep = 89;
    static constexpr double kListWidth = 930, kListHeight = 380, kRowWidth = 925, kRowHeight = 90;
    static constexpr double kFirstRowTop = 10, kRowGap = 5;
    static constexpr double kPicture = 72, kPictureLeft = 14, kNameLeft = 100, kTextSize = 22;
    static constexpr double kRewardSize = 30, kRewardRightInset = 10;
    static constexpr const char* kPlaceholder = "res/image/ui/common/talpo_bg.png";
    static constexpr const char* kBonusIcon = "res/image/ui/button/bonus_btn_off.png";
    static constexpr const char* kInviteIcon = "res/image/ui/button/accumulate_btn_off.png";

    struct Row {
        nlohmann::json entry;
        std::string userId;  // the decimal text of `user_id`; empty when the id is not one
        bool plays = false;
        std::shared_ptr<platform::Group> group;  // null until the row is built
        std::shared_ptr<platform::DisplayObject> picture;
        std::string pictureFile;  // a profile picture downloaded before its row was built
        bool loaded = false;
        std::shared_ptr<control::MyButton> request, bonus, invite;
    };

    explicit FriendTalpoList(Client& client);

    const std::vector<Row>& rows() const { return rows_; }
    platform::ScrollView* list() const { return list_.get(); }
    const cls::utils::Label* bonusCountLabel() const { return lbTPFriendCount_.get(); }
    const cls::utils::Label* inviteCountLabel() const { return lbAddCount_.get(); }
    const FriendWindow& window() const { return window_; }
    // The rows whose picture has been asked for, by number from 1.
    std::size_t lastPictureRow() const { return lastImage_; }
    bool bonusInFlight() const { return bonusGuard_; }

    // The reward text of a bonus reply's `Reward`, part by part, in the order of the reward kinds.
    static std::vector<std::string> rewardParts(const nlohmann::json& reward);

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void updateView();
    void proTalpoFriend(const std::string& text);
    void setScrollView(const nlohmann::json& friends, std::optional<int64_t> today);
    void addRow(const nlohmann::json& entry, bool plays);
    // Builds the rows not built yet down to a list's height below the one shown.
    void buildRowsInView();
    void buildRow(std::size_t index);
    void showPicture(Row& row, const std::string& file);
    void setFriendImage(std::size_t start);
    void setImage(std::size_t number);
    void onScroll(const platform::ScrollEvent& event);
    void onRowTap(control::MyButton& button, std::function<void()> onTap);
    bool insideList(const platform::TapEvent& event) const;
    void askFriendRequest(std::size_t index);
    void takeBonus(std::size_t index);
    void bonusAnswered(const std::string& userId, const libs::service::ServiceValue& reply);
    // The row of a friend with a bonus button, none when the list no longer shows them.
    Row* rowOf(const std::string& userId);
    void showReward(const nlohmann::json& reward, const control::MyButton& button);
    void askInvite(std::size_t index);
    void invite(std::size_t index);
    void invited(std::size_t index, const nlohmann::json& reply);
    int bonusCount() const;
    void writeBonusCount();
    void writeInviteCount();
    std::function<void(const libs::service::ServiceValue&)> whileAlive(
        std::function<void(const libs::service::ServiceValue&)> onReply);

    Client& client_;
    libs::service::FriendService service_;
    libs::service::VipService vip_;
    FriendWindow window_;
    FriendBonusRecord record_;
    control::ResultCollected gains_;
    libs::enum_::svParam scrollParams_;
    std::string serverName_;
    bool bonusGuard_ = false;
    std::shared_ptr<cls::utils::Label> lbTPFriendCount_, lbAddCount_;
    std::shared_ptr<platform::ScrollView> list_;
    std::vector<Row> rows_;
    std::size_t startImage_ = 1, lastImage_ = 0;
    std::size_t builtRows_ = 0;
    int64_t today_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    std::shared_ptr<char> build_;  // one per list build: a picture of an older build is discarded
};

}  // namespace ui::popup
