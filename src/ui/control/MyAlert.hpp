#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/model/GameModel.hpp"
#include "libs/service/CommonService.hpp"
#include "libs/service/ShopService.hpp"
#include "libs/service/VipService.hpp"
#include "platform/log/Logger.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/control/ControlContext.hpp"

namespace config {
struct Application;
}
namespace ui {
class MasterData;
}

namespace ui::control {

// What the dialogs act on beside the screen: the user store, the services of their paid actions and rewards,
// the build's settings, and three actions of screens outside the dialogs.
struct MyAlertContext {
    const ControlContext& controls;
    ui::MasterData& masterData;
    libs::model::ModelContext models;
    const config::Application& application;
    // Ends the process.
    std::function<void()> exitProcess;
    // Opens the app's page in its store; absent on builds without the native bridge (no store page then).
    std::function<void()> openStorePage;
    // Sets the tutorial up for the player's current level and starts it when that level has a first step.
    std::function<void()> startLevelTutorial;
};

// One queued dialog. A quick entry shows nothing: taking it only runs its open function.
struct AlertQueueEntry {
    std::shared_ptr<platform::Group> value;
    std::vector<std::string> buttons;
    AlertDialog::Callback callback;
    bool useCurtain = true;
    std::function<void()> openCallback;
    bool quickClose = false;
    // The account session it was queued for; none: it shows for whoever is logged in when its turn comes.
    std::optional<int> account;
};

// The modal dialogs of the client: dialogs shown at once, the queue of notices released one at a time by the
// screens that end an action, the network-failure dialog with its reconnecting notice, and the named dialogs
// of the recurring questions. One lives for the whole process; logout and login keep its queue, but for what
// was queued of one account's own progress (its level-up chain, its heroes' levels, its challenge results),
// which goes unshown once that account has logged out.
class MyAlert {
  public:
    using Callback = AlertDialog::Callback;

    // The common content form: one left-aligned label at (24, 24), wrapped at `wrap`.
    static constexpr double kLabelInset = 24;
    static constexpr double kTextSize = 24;
    static constexpr int64_t kDeletionConfirmDelayMs = 3000;
    static constexpr double kDeletionRaise = 180;

    explicit MyAlert(MyAlertContext context);

    // Builds and shows a dialog at once. No captions: one confirm button. Throws std::invalid_argument for a
    // missing content or more than two captions. The callback runs for the screen that asked, and not at all
    // once that screen has gone.
    std::shared_ptr<AlertDialog> create(const std::shared_ptr<platform::Group>& content,
                                        std::vector<std::string> buttons = {}, Callback callback = {},
                                        bool useCurtain = true);
    // Queues a dialog; nothing shows.
    void push(const std::shared_ptr<platform::Group>& content, std::vector<std::string> buttons = {},
              Callback callback = {}, bool useCurtain = true, std::function<void()> openCallback = {},
              bool quickClose = false);
    // Shows the oldest queued dialog; true when the queue was empty.
    bool pop();
    // The release of a screen that has settled: true when the queue is empty, else shows exactly one entry.
    bool allPop();
    std::size_t queued() const { return queue_.size(); }

    // The request layer's report: false for a request that failed at the network level (with the function
    // that sends it again), true for every reply that arrives.
    void serverConnect(bool ok, std::function<void()> resend);
    // False shows the reconnecting notice unless one stands; true closes a standing notice.
    void retryServerConnect(bool ok);
    // The reconnecting notice while it stands.
    AlertDialog* retrySC() const { return retrySC_.get(); }
    void endProcess() const;

    std::shared_ptr<AlertContent> label(const std::string& text, double size = kTextSize, double wrap = 400,
                                        AlertContentType type = AlertContentType::Plain) const;
    // The confirm and cancel captions.
    std::vector<std::string> confirmCancel() const;
    const ControlContext& controls() const { return c_.controls; }

    // The level-up chain, queued: the level-up dialog, at level 5 the store-review prompt, at the level cap
    // the level-cap dialog. Each of them shows the next queued dialog when tapped.
    void userLvUp(int level, const std::function<void()>& then = {});
    void reviewPopup();
    void heroLvUp(const std::string& name, int level, const std::function<void()>& then = {});
    // Queued only when the stored record's `Challenge` (`BigWar`) is 1 or more.
    void challengeResult(const std::function<void()>& then = {});
    void hardcoreChallengeResult(const std::function<void()>& then = {});

    void serverList(std::function<void()> retry, std::function<void()> logout);
    void questListError(int questId);
    void expansionError(std::function<void()> onConfirm);
    // Cancel runs `rearm`, which gives the cancel button of the dispatch its tap back.
    void dispatchCancel(std::function<void()> onConfirm, std::function<void()> rearm);
    void purchaseShop(std::function<void()> onConfirm);
    void accessMenu(int level);
    void alreadyEvent();
    void doHelpVideo(std::function<void()> onConfirm);
    void doLogOff(std::function<void()> onConfirm);
    // True (and nothing shown) while the exit dialog is open.
    bool doExit(std::function<void()> onConfirm);
    // Two steps; only the second dialog's confirm runs `onConfirm`.
    void doSecession(std::function<void()> onConfirm);
    void doVipAction(int vipLevel);
    // Bag extension of inventory category 0 to 3 for gems; `onDone` runs after a stored reply.
    void invenAdd(int kind, std::function<void()> onDone);
    void doProduceReset(int buildingType, std::function<void()> onConfirm);
    void doStrengthenChange(int direction, std::function<void()> onOk, std::function<void()> onCancel);
    void doRebirth(int level, std::function<void()> onOk, std::function<void()> onCancel);
    void doGatewayReset(std::function<void()> onConfirm);
    void doHardcoreGatewayReset(std::function<void()> onConfirm);

  private:
    // Queues a dialog of the account logged in now.
    void pushOfAccount(const std::shared_ptr<platform::Group>& content, std::vector<std::string> buttons,
                       Callback callback, std::function<void()> openCallback = {});
    // Drops the entries at the head of the queue that were queued for an account that has logged out.
    void dropEntriesOfLeftAccounts();
    // Shows a dialog whose callback runs whoever asked (the queue's dialogs outlive the screens that queued
    // them).
    std::shared_ptr<AlertDialog> show(const std::shared_ptr<platform::Group>& content,
                                      std::vector<std::string> buttons, Callback callback, bool useCurtain);
    std::string name(const std::string& type, const nlohmann::json& id,
                     const libs::model::TextValues& values = {}) const;
    std::string desc(const std::string& type, const nlohmann::json& id,
                     const libs::model::TextValues& values = {}) const;
    // A dialog of the content form with confirm and cancel: the first runs `onOk`, the second `onCancel`.
    std::shared_ptr<AlertDialog> ask(const std::string& text, double size, double wrap,
                                     std::function<void()> onOk, std::function<void()> onCancel = {});
    // A dialog of the content form with one confirm button.
    std::shared_ptr<AlertDialog> tell(const std::string& text, double size, double wrap,
                                      std::function<void()> onConfirm = {});
    void claimReviewReward();
    // The price of the gem action from its coin row (by type), or from row id + 1 of the whole coin list.
    int coinOf(int actId) const;
    int coinListPrice(int actId) const;
    void doGatewayResetOf(const char* key, int actId, std::function<void()> onConfirm);
    void play(int effectId) const;

    MyAlertContext c_;
    libs::service::CommonService common_;
    libs::service::VipService vip_;
    libs::service::ShopService shop_;
    std::deque<AlertQueueEntry> queue_;
    platform::Ref<AlertDialog> retrySC_;
    bool doExitOpened_ = false;
    std::set<int> questListError_, questListErrorOpen_;
    platform::Logger log_{"MyAlert"};
};

}  // namespace ui::control
