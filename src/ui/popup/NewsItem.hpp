#pragma once

#include <memory>
#include <vector>

#include "ui/popup/NewsList.hpp"

namespace ui::popup {

// The item tab of the mail window: mail with one attached item, taken with "TakeItem" from the row or the
// panel. Mail marked as holding an untaken attachment cannot be deleted.
class NewsItem : public NewsList {
  public:
    static constexpr const char* kSceneName = "ui.popup.NewsItem";
    static constexpr double kRowHeight = 70;
    static constexpr const char* kSlotFrame = "res/image/ui/common/skill_bg.png";
    static constexpr double kSlotSize = 90;
    static constexpr const char* kUntakenOne = "받지 않은 아이템이 첨부되어 있어 삭제할 수 없습니다.";
    static constexpr const char* kUntakenPage =
        "받지 않은 아이템이 첨부되어 있어 있는 우편이 있어 삭제할 수 없습니다.";

    NewsItem(Client& client, std::shared_ptr<libs::service::NewsService> service);

    control::MyButton* rowReceiveButton(std::size_t index) const {
        return index < rowReceive_.size() ? rowReceive_[index].get() : nullptr;
    }
    control::MyButton* panelReceiveButton() const { return panelReceive_.get(); }

  protected:
    double rowHeight() const override { return kRowHeight; }
    void fillRow(std::size_t index, platform::Group& row) override;
    void fillPanel(std::size_t index, platform::Group& panel) override;
    bool refuseDelete(const std::vector<std::size_t>& rows, bool wholePage) override;

  private:
    // Taken: `Accepted` is true. Untaken: `Accepted` is false; an entry without it is neither, so it offers
    // its receive buttons and can still be deleted.
    bool taken(std::size_t index) const;
    bool untaken(std::size_t index) const;
    void take(std::size_t index);
    void addAttachment(std::size_t index, platform::Group& panel, double top);

    std::vector<std::shared_ptr<control::MyButton>> rowReceive_;
    std::shared_ptr<control::MyButton> panelReceive_;
};

}  // namespace ui::popup
