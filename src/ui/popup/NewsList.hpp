#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/service/NewsService.hpp"
#include "libs/service/PageCursor.hpp"
#include "platform/display/Group.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/NewsTabs.hpp"

class Client;

namespace ui::popup {

// A list tab of the mail window: one page of entries asked for by anchor id and direction, one row per entry
// with its date, at most one open detail panel, paging, and deleting one entry or the whole page. A button of
// the list waits while a mail command is in flight, as the tabs do, so a reply is never taken for another.
class NewsList : public control::PopupScene {
  public:
    static constexpr platform::Size kView{927, 380};
    static constexpr double kRowGap = 5;
    static constexpr platform::Size kPanel{927, 291};
    static constexpr double kPanelGap = 5;
    static constexpr double kPanelShift = kPanel.height + kPanelGap;
    static constexpr double kTextSize = 24;
    static constexpr double kDateSize = 20;
    static constexpr double kInset = 15;
    static constexpr libs::enum_::Rgb kTextColor{74, 42, 12};
    static constexpr const char* kDeleteAllCaption = "전체 삭제";
    static constexpr const char* kDeleteAllQuestion = "현재 페이지에 있는 우편들을 모두 삭제하시겠습니까?";

    // The page shown: the anchor id and direction it was asked with, and its entries (none before the first
    // reply).
    struct Page {
        int64_t id = 0;
        int status = libs::service::PageCursor::kBefore;
        std::optional<nlohmann::json> data;
    };
    struct Row {
        nlohmann::json entry;
        std::shared_ptr<platform::Group> group;
        double top = 0;
    };

    // `kind` is the news kind or the letter box the tab asks for; `countTab` the tab whose unread count the
    // tab zeroes when shown, if any.
    NewsList(Client& client, std::shared_ptr<libs::service::NewsService> service, libs::enum_::TabType tab,
             std::string titleKey, int kind, std::optional<std::size_t> countTab);

    const Page& page() const { return page_; }
    const std::vector<Row>& rows() const { return rows_; }
    std::optional<std::size_t> openRow() const { return openRow_; }
    platform::Group* panel() const { return panel_.get(); }
    platform::ScrollView* list() const { return list_.get(); }
    control::MyButton* beforeButton() const { return before_.get(); }
    control::MyButton* afterButton() const { return after_.get(); }
    control::MyButton* deleteAllButton() const { return deleteAll_.get(); }
    control::MyButton* panelDeleteButton() const { return panelDelete_.get(); }

    // Zeroes the own count, refreshes the badges and shows the page, asking for it when it has no entries
    // yet.
    void update();
    // Back to the newest page, with no entries.
    void clear() { page_ = {}; }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

    // The sent tab keeps its page between visits.
    virtual bool resetsOnEntry() const { return true; }
    virtual double rowHeight() const = 0;
    // The row's content beside its background and date.
    virtual void fillRow(std::size_t index, platform::Group& row) = 0;
    // The panel's content beside its background and delete button.
    virtual void fillPanel(std::size_t index, platform::Group& panel) = 0;
    // Refuses (and tells why) before anything is sent: the rows to delete, by index, and whether they are
    // the whole page.
    virtual bool refuseDelete(const std::vector<std::size_t>& rows, bool wholePage) {
        (void)rows;
        (void)wholePage;
        return false;
    }

    // A button at the panel's bottom right, `slot` buttons left of the rightmost one; a tap counts only
    // inside the list and while no mail command is in flight.
    std::shared_ptr<control::MyButton> addPanelButton(platform::Group& panel, int slot,
                                                      libs::enum_::MyButtonType kind,
                                                      const std::string& caption,
                                                      std::function<void()> onTap);
    // Adds a tap listener that acts only for taps inside the list.
    void onListTap(platform::DisplayObject& object, std::function<void()> onTap);
    bool busy() const { return service_->getActive(); }
    std::weak_ptr<char> aliveToken() const { return alive_; }
    // Changes a field of a row's entry and of the page's copy of it.
    void setEntryField(std::size_t index, const std::string& key, const nlohmann::json& value);
    // Calls back only while the scene lives.
    std::function<void(const libs::service::ServiceValue&)> whileAlive(
        std::function<void(const nlohmann::json&)> onReply);

    Client& client_;
    std::shared_ptr<libs::service::NewsService> service_;
    int kind_;

  private:
    void request(int64_t anchorId, int direction, std::function<void(const nlohmann::json&)> onList);
    void sendDelete(const std::vector<int64_t>& ids, std::function<void()> then);
    void draw();
    void tapRow(std::size_t index);
    void openPanel(std::size_t index);
    void closePanel();
    void moveRowsBelow(std::size_t index, double dy);
    void turnPage(int direction);
    void deleteOne(std::size_t index);
    void reloadAfterDelete();
    void askDeleteAll();
    void deleteAll();
    bool insideList(const platform::TapEvent& event) const;

    libs::enum_::TabType tab_;
    std::string titleKey_;
    std::optional<std::size_t> countTab_;
    NewsTabs tabs_;
    Page page_;
    std::vector<Row> rows_;
    std::optional<std::size_t> openRow_;
    std::shared_ptr<platform::ScrollView> list_;
    std::shared_ptr<platform::Group> panel_;
    std::shared_ptr<control::MyButton> before_, after_, deleteAll_, panelDelete_;
    std::string forenoon_, afternoon_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace ui::popup
