#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/bridge/NativeBridge.hpp"
#include "platform/log/Logger.hpp"
#include "platform/native/NextFrame.hpp"
#include "platform/notify/LocalNotifications.hpp"
#include "platform/purchase/DesktopPurchaseOutcome.hpp"
#include "platform/store/KeptRecords.hpp"

namespace platform {

class EventLoop;
class NativeUi;

struct DesktopBridgeConfig {
    std::string puid = "desktop-puid";
    std::string account;
    std::string registrationId = "desktop-registration-id";
    DesktopPurchaseOutcome purchaseOutcome = DesktopPurchaseOutcome::Complete;
    // Where the payments taken and not consumed are kept; empty: in memory only.
    std::filesystem::path paymentsFile;
};

// The bridge on the desktop, for running the Android paths there: values from its configuration,
// notifications kept by the local notifications, web pages in a web popup of the native UI, store dialogs
// that end as the purchase setting says, and the messenger it is given. Answers come on the next frame. As a
// phone's store does, it keeps every payment it took, with its product, proof and payload, in a file of its
// own until the app consumes it, and hands the unconsumed ones over again in a later run; a file it cannot
// write leaves them in memory.
class DesktopNativeBridge final : public NativeBridge {
  public:
    DesktopNativeBridge(EventLoop& loop, DesktopBridgeConfig config, NativeUi& ui,
                        LocalNotifications& notifications, Messenger& messenger);

    void tstoreCheck(const std::string& appId) override;
    std::string getPUID() override { return config_.puid; }
    std::string getAccount() override { return config_.account; }
    void webView(const std::string& url, ResultCallback callback) override;
    void notification(int id, int badge, double minutes, const std::string& title, const std::string& ticker,
                      const std::string& message) override;
    void notificationCancel(int kind, int id) override;
    void receiveMsg(PushCallback callback) override { push_ = std::move(callback); }
    std::string getRegistrationId() override { return config_.registrationId; }
    void purchaseRequest(const std::string& kind, const std::string& first, const std::string& second,
                         const std::string& payload, PurchaseCallback callback) override;
    void unconsumedPurchases(StorePurchasesCallback callback) override;
    void consumePurchase(const std::string& kind, const std::string& first) override;
    Messenger& talpo() override { return messenger_; }

    void setPurchaseOutcome(DesktopPurchaseOutcome outcome) { config_.purchaseOutcome = outcome; }
    // Hands a push message to the registered function on the next frame; false when none is registered.
    bool deliverPushMessage(const std::string& message);
    const std::vector<std::string>& storePagesOpened() const { return storePages_; }
    // The payments taken and not consumed yet.
    std::vector<StorePurchase> unconsumed() const;
    // Whether they are all written to the payments file.
    bool paymentsOnDisk() const { return taken_.onDisk(); }

  private:
    EventLoop& loop_;
    DesktopBridgeConfig config_;
    NativeUi& ui_;
    LocalNotifications& notifications_;
    Messenger& messenger_;
    Logger log_{"bridge"};
    PushCallback push_;
    std::map<int, NotificationId> notificationIds_;  // the bridge's ids to the local notifications' handles
    std::vector<std::string> storePages_;
    KeptRecords taken_;
    int nextTransaction_ = 1;
    NextFrame nextFrame_;
};

}  // namespace platform
