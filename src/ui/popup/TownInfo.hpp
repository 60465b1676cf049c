#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// The value at a path of the user record: parts separated by "/", each a field, except that the third of
// four parts is the 1-based entry of a list. A number is rounded down; null when the path leads nowhere.
nlohmann::json townInfoValue(const nlohmann::json& user, const std::string& path);

// The first tab of the town window: a read-only sheet of the lord's and the town's figures from the user
// record (name, level, experience, heroes, gold, gems, honour, stamina and the three resources with their
// capacities and hourly rates). Sends nothing; every entry fills the values again.
class TownInfo : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.TownInfo";
    static constexpr double kPanelGap = 12, kRowHeight = 38, kPanelPad = 12, kIconSize = 30;
    static constexpr double kValueX = 230, kRateX = 420, kRateSize = 18;

    explicit TownInfo(Client& client);

    // The label of a value key ("UserLumber", "UserLumberAdd"); null for an unknown key.
    const cls::utils::Label* valueLabel(const std::string& key) const;

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    Client& client_;
    std::map<std::string, std::shared_ptr<cls::utils::Label>> values_;
};

}  // namespace ui::popup
