/*
 * Stands in for the Android native layer on a desktop by turning bridge calls into local
 * notifications, web popups and simulated store dialogs. Callbacks are posted through nextFrame_,
 * so a caller never gets its answer from inside its own call. A purchase that succeeds is first
 * added to taken_ and then answered; it stays there until consumePurchase removes it, and
 * unconsumedPurchases lists what is left.
 */
#include "platform/bridge/DesktopNativeBridge.hpp"

#include <chrono>

#include "platform/loop/EventLoop.hpp"
#include "platform/native/NativeUi.hpp"

namespace platform {

namespace {

// What a store dialog answers for the outcome setting: T store cancel is -2, Google Play's is 1.
int resultFor(DesktopPurchaseOutcome outcome, bool tstore) {
    // Lost gives 0 like Complete because the payment is taken in both cases; purchaseRequest then
    // holds back the answer for Lost.
    switch (outcome) {
        case DesktopPurchaseOutcome::Complete:
        case DesktopPurchaseOutcome::Lost:
            return 0;
        case DesktopPurchaseOutcome::Cancel:
            return tstore ? -2 : 1;
        case DesktopPurchaseOutcome::Fail:
            break;
    }
    return -1;
}

// The keys must match those read by unconsumed and consumePurchase, or kept payments could no
// longer be listed or removed.
nlohmann::json recordOf(const NativeBridge::StorePurchase& purchase) {
    return {{"kind", purchase.kind},
            {"first", purchase.first},
            {"second", purchase.second},
            {"payload", purchase.payload}};
}

}  // namespace

// taken_ reads the path from config_, not from the moved-from parameter; this works because
// config_ is declared before taken_ and so is initialized first.
DesktopNativeBridge::DesktopNativeBridge(EventLoop& loop, DesktopBridgeConfig config, NativeUi& ui,
                                         LocalNotifications& notifications, Messenger& messenger)
    : loop_(loop),
      config_(std::move(config)),
      ui_(ui),
      notifications_(notifications),
      messenger_(messenger),
      taken_(config_.paymentsFile),
      nextFrame_(loop) {}

// Opens nothing; the id is kept for storePagesOpened.
void DesktopNativeBridge::tstoreCheck(const std::string& appId) {
    storePages_.push_back(appId);
    log_.info("store page opened", appId);
}

void DesktopNativeBridge::webView(const std::string& url, ResultCallback callback) {
    WebViewOptions options;
    options.width = loop_.stage().contentWidth();
    options.height = loop_.stage().contentHeight();
    options.url = url;
    // Runs when the popup closes and answers one frame later, always with "closed". The inner
    // lambda copies the callback, since the captured one is const here.
    options.onClosed = [this, callback = std::move(callback)] {
        nextFrame_.post([callback] {
            if (callback) callback("closed");
        });
    };
    ui_.showWebPopup(std::move(options));
}

void DesktopNativeBridge::notification(int id, int badge, double minutes, const std::string& title,
                                       const std::string&, const std::string& message) {
    // Scheduling an id again replaces its earlier notification instead of adding a second one.
    if (auto it = notificationIds_.find(id); it != notificationIds_.end()) notifications_.cancel(it->second);
    NotificationRequest request;
    // The bridge takes minutes and the request seconds: 1.5 becomes 90.
    request.secondsFromNow = minutes * 60;
    request.alert = message;
    request.badge = badge;
    request.custom = {{"id", id}};
    const NotificationId handle = notifications_.schedule(std::move(request));
    if (handle) notificationIds_[id] = handle;
    // The title goes only to the log; the request carries the message, badge and id.
    log_.debug("notification", {{"id", id}, {"minutes", minutes}, {"title", title}});
}

void DesktopNativeBridge::notificationCancel(int kind, int id) {
    if (kind == kCancelAllNotifications) {
        notifications_.cancelAll();
        // The handles are dropped too, so that a later notification with an old id does not cancel
        // a handle that is already gone.
        notificationIds_.clear();
    } else if (kind == kCancelOneNotification) {
        if (auto it = notificationIds_.find(id); it != notificationIds_.end()) {
            notifications_.cancel(it->second);
            notificationIds_.erase(it);
        }
    } else {
        log_.warn("unknown notification cancel kind", kind);
    }
}

bool DesktopNativeBridge::deliverPushMessage(const std::string& message) {
    if (!push_) return false;
    nextFrame_.post([this, message] {
        // Checked again because receiveMsg may have replaced the function since the post; the one
        // registered by then gets the message.
        if (push_) push_(0, message);
    });
    return true;
}

void DesktopNativeBridge::purchaseRequest(const std::string& kind, const std::string& first,
                                          const std::string& second, const std::string& payload,
                                          PurchaseCallback callback) {
    const bool tstore = kind == "tstore";
    if (!tstore && kind != "google") {
        log_.warn("unknown purchase kind", kind);
        // An unknown kind is still answered, with -1 and empty texts, so the caller is not left
        // waiting.
        nextFrame_.post([callback = std::move(callback)] {
            if (callback) callback(-1, "", "");
        });
        return;
    }
    const int result = resultFor(config_.purchaseOutcome, tstore);
    // The T store has its transaction id first and the product second; Google Play has the product
    // first.
    const std::string product = tstore ? second : first;
    // The proof fields start empty and are filled only for result 0, so a cancelled or failed
    // purchase hands back empty texts.
    StorePurchase taken{kind, "", "", payload};
    // The T store's proof is the transaction id the caller chose, handed back unchanged.
    if (result == 0 && tstore) taken.first = first;
    if (result == 0 && !tstore) {
        // Orders stay unique across runs, as a store's are.
        const std::string number =
            std::to_string(std::chrono::system_clock::now().time_since_epoch().count()) + "-" +
            std::to_string(nextTransaction_++);
        // This exact JSON text is also what consumePurchase must be given as `first` to find the
        // payment.
        taken.first = nlohmann::json{{"productId", product},
                                     {"orderId", "desktop-order-" + number},
                                     {"purchaseToken", "desktop-token-" + number}}
                          .dump();
        taken.second = "desktop-signature";
    }
    // A store keeps what it took until the app consumes it, before it answers.
    if (result == 0) taken_.add(recordOf(taken));
    log_.debug("store dialog", {{"kind", kind}, {"product", product}, {"result", result}});
    // The payment is already in taken_, so the app can still find it through unconsumedPurchases.
    if (config_.purchaseOutcome == DesktopPurchaseOutcome::Lost) return;  // the answer never arrives
    nextFrame_.post([callback = std::move(callback), result, taken] {
        if (callback) callback(result, taken.first, taken.second);
    });
}

std::vector<NativeBridge::StorePurchase> DesktopNativeBridge::unconsumed() const {
    std::vector<StorePurchase> purchases;
    // Records that are not JSON objects are skipped, as they have no fields to read.
    for (const nlohmann::json& record : taken_.records())
        if (record.is_object())
            purchases.push_back({KeptRecords::textAt(record, "kind"), KeptRecords::textAt(record, "first"),
                                 KeptRecords::textAt(record, "second"),
                                 KeptRecords::textAt(record, "payload")});
    return purchases;
}

void DesktopNativeBridge::unconsumedPurchases(StorePurchasesCallback callback) {
    // The list is built now, not on the next frame, so payments taken or consumed in between do
    // not change this answer.
    nextFrame_.post([callback = std::move(callback), taken = unconsumed()] {
        if (callback) callback(taken);
    });
}

void DesktopNativeBridge::consumePurchase(const std::string& kind, const std::string& first) {
    // Kind and `first` must both match in full. A payment that is not known changes nothing and
    // shows only as known = false in the log.
    const bool consumed = taken_.removeIf([&](const nlohmann::json& record) {
        return KeptRecords::textAt(record, "kind") == kind && KeptRecords::textAt(record, "first") == first;
    });
    log_.debug("purchase consumed", {{"kind", kind}, {"known", consumed}});
}

}  // namespace platform
