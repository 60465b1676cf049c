#pragma once

#include "ui/popup/NewsList.hpp"

namespace ui::popup {

// The two letter tabs of the mail window: letters received (box 2), which can be answered, and letters sent
// (box 3), which keeps its page between visits. A row shows the title and the other party; the panel the
// body.
class NewsLetters : public NewsList {
  public:
    static constexpr const char* kReceiveSceneName = "ui.popup.NewsReceive";
    static constexpr const char* kSendSceneName = "ui.popup.NewsSend";
    static constexpr double kRowHeight = 80;
    static constexpr platform::Size kBody{907, 210};
    static constexpr double kBodySize = 25;
    static constexpr const char* kReplyCaption = "답장";
    static constexpr const char* kReplyPrefix = "Re: ";

    // Box 2 or 3.
    NewsLetters(Client& client, std::shared_ptr<libs::service::NewsService> service, int box);

    control::MyButton* replyButton() const { return reply_.get(); }

  protected:
    bool resetsOnEntry() const override { return kind_ != libs::service::NewsService::kSent; }
    double rowHeight() const override { return kRowHeight; }
    void fillRow(std::size_t index, platform::Group& row) override;
    void fillPanel(std::size_t index, platform::Group& panel) override;

  private:
    void replyTo(std::size_t index);

    std::shared_ptr<control::MyButton> reply_;
};

}  // namespace ui::popup
