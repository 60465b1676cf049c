#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/enum/svParam.hpp"
#include "libs/service/FriendService.hpp"
#include "libs/service/PageCursor.hpp"
#include "platform/display/Group.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/FriendRequest.hpp"
#include "ui/popup/FriendWindow.hpp"

class Client;

namespace ui::popup {

// What the friend list and the received-requests tab share: the friend window, one page of friend rows
// fetched with "FrGet" by anchor and direction, paging, the delete mode (which outlives reloads and
// re-entries while the scene lives), the add button that opens the add-friend overlay, and the reload after
// a row has gone. Each tab adds its header, its columns and its row action (trade or accept).
class FriendPages : public control::PopupScene {
  public:
    static constexpr double kListWidth = 930, kRowWidth = 925, kRowHeight = 100, kRowGap = 5;
    static constexpr double kListLeft = 14, kListTop = 122;
    static constexpr double kPicture = 72, kPictureLeft = 14;
    static constexpr double kMarkScale = 0.7;
    static constexpr double kActionCentre = 860;
    static constexpr double kTextSize = 20;
    static constexpr const char* kPlaceholder = "res/image/ui/common/talpo_bg.png";
    static constexpr const char* kMask = "res/image/ui/popup/mask_928_452.png";

    struct Page {
        int64_t id = 0;
        int status = libs::service::PageCursor::kBefore;
        std::optional<nlohmann::json> data;
    };
    struct Row {
        nlohmann::json record;
        std::shared_ptr<platform::Group> group;
        std::shared_ptr<platform::Group> mark;  // the remove mark, turned about its centre
        std::shared_ptr<control::MyButton> markButton, remove, action;
    };

    // `frGetTab` 3 (friends) or 2 (received requests); the list is `listHeight` high.
    FriendPages(Client& client, libs::enum_::TabType own, int frGetTab, double listHeight);

    const Page& page() const { return page_; }
    const std::vector<Row>& rows() const { return rows_; }
    bool onDelete() const { return onDelete_; }
    bool markTurned(std::size_t index) const;
    platform::ScrollView* list() const { return list_.get(); }
    control::MyButton* addButton() const { return add_.get(); }
    control::MyButton* deleteButton() const { return delete_.get(); }
    control::MyButton* leftButton() const { return left_.get(); }
    control::MyButton* rightButton() const { return right_.get(); }
    const FriendWindow& window() const { return window_; }
    FriendWindow& window() { return window_; }
    FriendRequest& addFriendOverlay() { return overlay_; }

    // Back to the first page, with no rows fetched.
    void clear() { page_ = {}; }
    // Refreshes the tab's records, rebuilds the header and shows the page, fetching it when it has no rows.
    void update();

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) final;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) final;
    void goBack() final;

    // The window's tab row, once.
    virtual void buildTabs(FriendWindow& window, control::BasePopup& frame) = 0;
    // Before the header: the badge, or marking the requests seen.
    virtual void beforeUpdate() = 0;
    // The header's content beside the add and delete-mode buttons, into a group rebuilt on every update.
    virtual void fillHeader(platform::Group& header, const control::BasePopup& frame) = 0;
    // The row's columns and its action button (`row.action`, hidden in delete mode).
    virtual void fillRow(std::size_t index, Row& row) = 0;
    // Runs `insert` once the rows may be built (the friend list may first ask the messenger).
    virtual void beforeRows(std::function<void()> insert) { insert(); }

    // A label in a row's column, centred on `centre` and on the row's middle (or at `top`).
    void addColumnText(platform::Group& row, double centre, const std::string& text,
                       std::optional<double> top = std::nullopt) const;
    // The column bar with its titles at their centres.
    void addColumnBar(platform::Group& header, const control::BasePopup& frame, const char* image,
                      const std::vector<std::pair<double, std::string>>& columns) const;
    // Adds a tap listener that acts only while the button is enabled and the tap lies inside the list.
    void onRowTap(control::MyButton& button, std::function<void()> onTap);
    // Shows or hides a row's action in delete mode's way.
    void showAction(Row& row, bool shown) const;
    // "FrGet" again after a row has gone: the page before the first row when this was the last one, else
    // the same page; `then` runs when it answers, before the rows are rebuilt.
    void reloadAfterRemoval(std::function<void()> then = {});
    // Calls back only while the scene lives.
    std::function<void(const libs::service::ServiceValue&)> whileAlive(
        std::function<void(const libs::service::ServiceValue&)> onReply);
    std::weak_ptr<char> aliveToken() const { return alive_; }
    platform::Point onScreen(const platform::DisplayObject& object) const;

    Client& client_;
    std::shared_ptr<libs::service::FriendService> service_;
    std::vector<Row> rows_;

  private:
    void getFriends();
    void request(int64_t anchorId, int direction, std::function<void(const nlohmann::json&)> onList);
    void buildHeader();
    void insertRows();
    void turnPage(int direction);
    void toggleDeleteMode();
    void tapMark(std::size_t index);
    void turnMark(Row& row, bool turned) const;
    void removeRow(std::size_t index);
    void tapAdd();
    bool insideList(const platform::TapEvent& event) const;

    libs::enum_::TabType own_;
    int frGetTab_;
    double listHeight_;
    FriendWindow window_;
    FriendRequest overlay_;
    libs::enum_::svParam scrollParams_;
    Page page_;
    bool onDelete_ = false;
    std::shared_ptr<platform::Group> header_;
    std::shared_ptr<platform::ScrollView> list_;
    std::shared_ptr<control::MyButton> add_, delete_, left_, right_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace ui::popup
