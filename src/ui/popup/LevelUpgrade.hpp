#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/Service.hpp"
#include "ui/control/LevelUpPanel.hpp"
#include "ui/control/OverlayPopup.hpp"

class Client;

namespace ui::popup {

// The dialog design that raises a research, a specialization node or a training by one level: the title
// "<name> Lv.<n> -> <n+1>", the next level's effect and requirements, the server's cost quote against the
// stock, a stamina refill and one action button. The server decides; a user record in the action's reply
// is stored, the opener's entry handler runs and the dialog closes. At most one dialog of a kind is open.
class LevelUpgrade {
  public:
    using Action = std::function<void()>;

    static constexpr int kBlinks = 10;

    virtual ~LevelUpgrade();
    LevelUpgrade(const LevelUpgrade&) = delete;
    LevelUpgrade& operator=(const LevelUpgrade&) = delete;

    // `new`: opens for the current selection; `onRaised` is the opener's entry handler, `onClose` the close
    // follow-up. Does nothing while a dialog of this kind is open.
    void open(Action onRaised, Action onClose = {});
    bool activity() const { return overlay_.activity(); }
    void close();

    // The entry handler of a registered scene, run again as if the scene were about to show.
    static Action entryHandlerOf(Client& client, std::string sceneName);

    control::MyButton* actionButton() const { return panel_ ? panel_->action.get() : nullptr; }
    const cls::utils::Label* titleLabel() const { return panel_ ? panel_->title.get() : nullptr; }
    const cls::utils::Label* effectLabel() const { return panel_ ? panel_->effect.get() : nullptr; }
    const cls::utils::Label* conditionLabel() const { return panel_ ? panel_->condition.get() : nullptr; }
    const control::CostLines* costs() const { return panel_ ? panel_->costs.get() : nullptr; }

  protected:
    struct Selection {
        int id = 0;
        int level = 0;
        std::string name;
    };

    LevelUpgrade(Client& client, std::string popupType);

    virtual Selection selection() const = 0;
    virtual void quote(int id, libs::service::ServiceCallback callback) = 0;
    virtual void raise(int id, libs::service::ServiceCallback callback) = 0;
    virtual std::string actionText() const = 0;
    // True when the dialog may not raise the selection, whatever the quote says.
    virtual bool forbidden() const { return false; }
    // Nothing for a level without a static row.
    virtual std::optional<std::vector<std::string>> requirements(int id, int level) const = 0;
    virtual std::string effectText(int id, int level) const = 0;
    // The effect and requirement labels until the quote arrives.
    virtual std::string effectBeforeQuote() const { return ""; }
    virtual std::string conditionBeforeQuote() const { return ""; }
    virtual void playRaised() const {}
    // The tutorial hook that closes the dialog.
    virtual std::function<void()>& tutorialClose() = 0;

    Client& client_;

  private:
    void build(control::BasePopup& frame, const std::function<void()>& close);
    void onQuote(const nlohmann::json& reply);
    void disable();
    bool armed_ = true;
    void onAction();
    void onRaised(const nlohmann::json& user);
    void reopenAfterStamina();

    control::OverlayPopup overlay_;
    std::function<void()> close_;
    std::function<void()>* hook_ = nullptr;  // the tutorial's close hook, set at the first opening
    Action onRaised_, onClose_;
    Selection shown_;
    // Tells the replies of this opening from those of an earlier one.
    int opening_ = 0;
    std::unique_ptr<control::LevelUpPanel> panel_;
};

}  // namespace ui::popup
