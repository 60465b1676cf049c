#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/service/DispatchService.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// The third tab of the hero window: every region the player owns apart from the start region, with its
// hourly lumber, stone and iron (raised by the hero dispatched there), that hero and the time its dispatch
// has left. A row opens the hero dispatch screen for its region. Everything comes from the user record and
// the static rows; the list is built anew on every entry.
class Dispatch : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Dispatch";
    static constexpr int kRegions = 17;

    struct Row {
        int regionId = 0;
        std::string name;
        int64_t lumber = 0, stone = 0, iron = 0;
        nlohmann::json hero;  // `HeroNew`, null without a dispatch
        int64_t remain = 0;   // as received
    };
    // The rows of the owned regions in id order, the start region left out; a running dispatch (`Remain`
    // above 0) raises each output by its hero level's share, rounded down.
    static std::vector<Row> rows(Client& client, const libs::service::DispatchService& dispatches);

    explicit Dispatch(Client& client);

    const std::vector<std::shared_ptr<platform::Group>>& rowGroups() const { return rowGroups_; }
    platform::ScrollView* list() const { return list_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    std::shared_ptr<platform::Group> makeRow(const Row& row) const;
    void tapRow(int regionId, double tapY);

    Client& client_;
    libs::service::DispatchService dispatches_;
    std::shared_ptr<platform::ScrollView> list_;
    std::vector<std::shared_ptr<platform::Group>> rowGroups_;
};

}  // namespace ui::popup
