#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/UpgradeService.hpp"
#include "ui/control/LevelUpPanel.hpp"
#include "ui/control/OverlayPopup.hpp"

class Client;

namespace ui::popup {

// The construction of a planned building on an empty site (`MainLv` 0 in the selected building record) or
// the raising of a built one by a level: the server's cost quote, what the next level does and requires,
// and one "Build" or "Upgrade". Both complete at once; the town is redrawn from the new user record. One
// screen at a time.
class Upgrade {
  public:
    using Action = std::function<void()>;

    // Resends of a quote that came back empty, after the first request.
    static constexpr int kMaxResends = 5;

    explicit Upgrade(Client& client);
    ~Upgrade();
    Upgrade(const Upgrade&) = delete;
    Upgrade& operator=(const Upgrade&) = delete;

    // `new`: opens the screen for the selected building record; does nothing while one is open.
    void open(Action onDone, Action onClose);
    bool activity() const { return overlay_.activity(); }
    void close();

    control::MyButton* actionButton() const { return panel_ ? panel_->action.get() : nullptr; }
    const cls::utils::Label* titleLabel() const { return panel_ ? panel_->title.get() : nullptr; }
    const cls::utils::Label* effectLabel() const { return panel_ ? panel_->effect.get() : nullptr; }
    const cls::utils::Label* conditionLabel() const { return panel_ ? panel_->condition.get() : nullptr; }
    const control::CostLines* costs() const { return panel_ ? panel_->costs.get() : nullptr; }
    std::optional<int> retryCount() const { return retryCount_; }

  private:
    void build(control::BasePopup& frame, const std::function<void()>& close);
    void sendQuote();
    void onQuote(const libs::service::ServiceValue& value);
    void arm(bool armed);
    void onAction();
    void onUpgraded(const nlohmann::json& user);
    void onBuilt(const nlohmann::json& user);
    void reopenAfterStamina();
    int siteId() const;
    int buildingType() const;
    int level() const;

    Client& client_;
    control::OverlayPopup overlay_;
    libs::service::UpgradeService service_;
    std::function<void()> close_;
    Action onDone_, onClose_;
    bool isBuild_ = false;
    bool armed_ = false;
    std::optional<int> retryCount_;
    // Tells the replies of this opening from those of an earlier one.
    int opening_ = 0;
    std::unique_ptr<control::LevelUpPanel> panel_;
};

}  // namespace ui::popup
