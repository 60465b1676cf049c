#pragma once

#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/service/ResearchUpgradeService.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/LevelRowList.hpp"

class Client;

namespace ui::popup {

// The Academy's research list: the researches the server offers ("GetResearchable" "false"), each with its
// level, locked while the server's `ECode` is negative; a tap opens the research upgrade dialog. The list is
// asked for on every entry, and the last tapped row is kept in view until the screen is closed.
class Research : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Research";
    static constexpr double kGap = 6;

    explicit Research(Client& client);

    // Builds the rows from a "GetResearchable" reply (an entry without a research text gets no row).
    void showList(const nlohmann::json& reply);
    void tapRow(std::size_t index);

    const LevelRowList& list() const { return list_; }
    std::size_t remembered() const { return remembered_; }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    Client& client_;
    libs::service::ResearchUpgradeService service_;
    LevelRowList list_;
    std::size_t remembered_ = 0;
    // Replies to a request that was replaced since do nothing.
    int generation_ = 0;
};

}  // namespace ui::popup
