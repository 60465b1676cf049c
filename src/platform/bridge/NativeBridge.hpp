#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/messenger/Messenger.hpp"

namespace platform {

// The app's own native layer on Android, by the names of its calls. Results come later, on the event loop;
// result codes keep the loose types the bridge gives (a number or a numeric text) as JSON values.
class NativeBridge {
  public:
    static constexpr int kCancelAllNotifications = 1;
    static constexpr int kCancelOneNotification = 2;

    using ResultCallback = std::function<void(const nlohmann::json& result)>;
    using PushCallback = std::function<void(const nlohmann::json& result, const std::string& message)>;
    // The store dialog's result (0: paid; for the T store -2: cancelled) with what the store hands back:
    // the T store's transaction id in `first`, or Google Play's signed purchase data and signature.
    using PurchaseCallback = std::function<void(const nlohmann::json& result, const std::string& first,
                                                const std::string& second)>;
    // A payment the store took and has not seen consumed: its kind ("tstore" or "google"), what the store
    // dialog hands back for it (the T store's transaction id; Google Play's signed data and signature), and
    // the app's payload given with its request (whom it credits, which account paid).
    struct StorePurchase {
        std::string kind;
        std::string first;
        std::string second;
        std::string payload;
    };
    using StorePurchasesCallback = std::function<void(const std::vector<StorePurchase>& purchases)>;

    virtual ~NativeBridge() = default;

    // Opens the app's page in the T store.
    virtual void tstoreCheck(const std::string& appId) = 0;
    virtual std::string getPUID() = 0;
    // The device's store account name.
    virtual std::string getAccount() = 0;
    // Shows the page in the bridge's own web view; the callback's result is only logged by callers.
    virtual void webView(const std::string& url, ResultCallback callback) = 0;
    virtual void notification(int id, int badge, double minutes, const std::string& title,
                              const std::string& ticker, const std::string& message) = 0;
    // kCancelOneNotification cancels the notification of the id, kCancelAllNotifications all of them.
    virtual void notificationCancel(int kind, int id) = 0;
    // Keeps the function and calls it for each push message received.
    virtual void receiveMsg(PushCallback callback) = 0;
    virtual std::string getRegistrationId() = 0;
    // Kind "tstore" (first: transaction id, second: product id) or "google" (first: product id). The store
    // keeps `payload` with the payment it takes and hands it back with it.
    virtual void purchaseRequest(const std::string& kind, const std::string& first, const std::string& second,
                                 const std::string& payload, PurchaseCallback callback) = 0;
    // Asks the store for the payments it took and never saw consumed (a payment whose answer never reached
    // the app, for one); they come on the event loop.
    virtual void unconsumedPurchases(StorePurchasesCallback callback) = 0;
    // Tells the store that the payment of that kind and `first` has been credited.
    virtual void consumePurchase(const std::string& kind, const std::string& first) = 0;
    // The messenger calls the bridge carries.
    virtual Messenger& talpo() = 0;
};

}  // namespace platform
