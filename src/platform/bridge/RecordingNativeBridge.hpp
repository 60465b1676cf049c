/*
 * Lets a test play the native layer: calls are logged in order as a name with JSON arguments,
 * while getters return public fields the test may change beforehand. Callbacks for web views and
 * purchases wait in separate queues until answerWebView or answerPurchase releases the oldest. The
 * push function is kept for repeated use, and unconsumedPurchases is answered within the call.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/bridge/NativeBridge.hpp"
#include "platform/messenger/RecordingMessenger.hpp"

namespace platform {

// A bridge for tests: records each call with its arguments, gives the values the test set, and keeps the
// callbacks until the test answers them (at once, the oldest first; false when none waits).
class RecordingNativeBridge final : public NativeBridge {
  public:
    // The arguments form a JSON array in parameter order, so notificationCancel(2, 7) is kept as
    // [2, 7].
    struct Call {
        std::string name;
        nlohmann::json args;
    };

    void tstoreCheck(const std::string& appId) override { record("tstoreCheck", {appId}); }
    std::string getPUID() override {
        // An explicit empty array, because plain {} would make the arguments null instead of an
        // empty list.
        record("getPUID", nlohmann::json::array());
        return puid;
    }
    std::string getAccount() override {
        record("getAccount", nlohmann::json::array());
        return account;
    }
    void webView(const std::string& url, ResultCallback callback) override {
        record("webView", {url});
        // Queued even when empty, so that answers stay in step with the requests.
        webViews_.push_back(std::move(callback));
    }
    void notification(int id, int badge, double minutes, const std::string& title, const std::string& ticker,
                      const std::string& message) override {
        record("notification", {id, badge, minutes, title, ticker, message});
    }
    void notificationCancel(int kind, int id) override { record("notificationCancel", {kind, id}); }
    void receiveMsg(PushCallback callback) override {
        record("receiveMsg", nlohmann::json::array());
        push_ = std::move(callback);
    }
    std::string getRegistrationId() override {
        record("getRegistrationId", nlohmann::json::array());
        return registrationId;
    }
    void purchaseRequest(const std::string& kind, const std::string& first, const std::string& second,
                         const std::string& payload, PurchaseCallback callback) override {
        // The payload is left out of the recorded arguments and goes to `payloads`, where the
        // entry at index i belongs to purchase request i.
        record("purchaseRequest", {kind, first, second});
        payloads.push_back(payload);
        purchases_.push_back(std::move(callback));
    }
    void unconsumedPurchases(StorePurchasesCallback callback) override {
        record("unconsumedPurchases", nlohmann::json::array());
        // Needs no answer call from the test, unlike web views and purchases.
        if (callback) callback(unconsumed);
    }
    void consumePurchase(const std::string& kind, const std::string& first) override {
        record("consumePurchase", {kind, first});
        // Removes all entries with this kind and `first`; if none match, the call is still
        // recorded and the list stays as it is.
        std::erase_if(unconsumed,
                      [&](const StorePurchase& taken) { return taken.kind == kind && taken.first == first; });
    }
    // The narrower return type lets a test reach the recording messenger without a cast.
    RecordingMessenger& talpo() override { return messenger_; }

    bool answerWebView(const nlohmann::json& result) {
        if (webViews_.empty()) return false;
        auto callback = std::move(webViews_.front());
        // Taken off the queue before it is called, so a callback that opens another web view
        // queues it normally, and a nested answer goes to the next request.
        webViews_.pop_front();
        if (callback) callback(result);
        return true;
    }
    bool answerPurchase(const nlohmann::json& result, const std::string& first, const std::string& second) {
        // False means no request was waiting. With requests A and B pending, the first answer goes
        // to A and the second to B; an empty callback uses up its answer and still returns true.
        if (purchases_.empty()) return false;
        auto callback = std::move(purchases_.front());
        purchases_.pop_front();
        if (callback) callback(result, first, second);
        return true;
    }
    bool pushMessage(const nlohmann::json& result, const std::string& message) {
        if (!push_) return false;
        // The function stays registered, so a test can push several messages through it.
        push_(result, message);
        return true;
    }

    const std::vector<Call>& calls() const { return calls_; }
    // Returns copies in call order, which stay valid when later calls are recorded; the reference
    // from calls() shows those later calls as well.
    std::vector<Call> callsNamed(const std::string& name) const {
        std::vector<Call> named;
        for (const Call& call : calls_)
            if (call.name == name) named.push_back(call);
        return named;
    }

    std::string puid = "test-puid";
    std::string account = "test@example.com";
    std::string registrationId = "test-registration-id";
    // What the store answers `unconsumedPurchases` with, at once; consumed purchases leave it.
    std::vector<StorePurchase> unconsumed;
    // The payload of every purchase request, in order.
    std::vector<std::string> payloads;

  private:
    void record(const char* name, nlohmann::json args) { calls_.push_back({name, std::move(args)}); }

    std::vector<Call> calls_;
    std::deque<ResultCallback> webViews_;
    std::deque<PurchaseCallback> purchases_;
    PushCallback push_;
    RecordingMessenger messenger_;
};

}  // namespace platform
