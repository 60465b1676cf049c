#pragma once

#include "ui/popup/NewsList.hpp"

namespace ui::popup {

// The system tab of the mail window: system news and war reports, rendered from their templates.
class NewsSystem : public NewsList {
  public:
    static constexpr const char* kSceneName = "ui.popup.NewsSystem";
    static constexpr double kRowHeight = 60;

    NewsSystem(Client& client, std::shared_ptr<libs::service::NewsService> service);

  protected:
    double rowHeight() const override { return kRowHeight; }
    void fillRow(std::size_t index, platform::Group& row) override;
    void fillPanel(std::size_t index, platform::Group& panel) override;
};

}  // namespace ui::popup
