/*
 * Stands in for the messenger so that a test decides when and how a call is answered. A call notes
 * its name, then queues its callback in the deque for its kind; the matching answer method takes
 * the front callback and runs it before returning. The kinds wait independently, so replies of
 * different kinds can be given in any order, while those of one kind go out in call order.
 */
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/messenger/Messenger.hpp"

namespace platform {

// A messenger for tests: records every call and keeps its callback until the test answers it. An answer goes
// to the oldest unanswered call of its kind, at once; it gives false when no such call waits.
class RecordingMessenger final : public Messenger {
  public:
    struct SentMessage {
        std::string userId;
        std::string message;
    };

    void talpoLogin(bool flag, LoginCallback callback) override {
        record("talpoLogin");
        loginFlags_.push_back(flag);
        login_.push_back(std::move(callback));
    }
    void talpoLogout(ResultCallback callback) override {
        record("talpoLogout");
        logout_.push_back(std::move(callback));
    }
    void talpoUnregister(ResultCallback callback) override {
        record("talpoUnregister");
        unregister_.push_back(std::move(callback));
    }
    void talpoLocalUser(TextCallback callback) override {
        record("talpoLocalUser");
        localUser_.push_back(std::move(callback));
    }
    void talpoFriend(TextCallback callback) override {
        record("talpoFriend");
        friend_.push_back(std::move(callback));
    }
    void talpoSendMessage(const std::string& userId, const std::string& message,
                          SendCallback callback) override {
        record("talpoSendMessage");
        // Recorded when the call is made, so the entry is there whatever answer follows, or none.
        sent_.push_back({userId, message});
        send_.push_back(std::move(callback));
    }
    // This call has no callback, so its name in the list is the one trace it leaves.
    void talpoPlusFriend() override { record("talpoPlusFriend"); }

    bool answerLogin(const nlohmann::json& code, const std::string& access, const std::string& refresh) {
        return answer(login_, code, access, refresh);
    }
    bool answerLogout(const nlohmann::json& result) { return answer(logout_, result); }
    bool answerUnregister(const nlohmann::json& result) { return answer(unregister_, result); }
    bool answerLocalUser(const std::string& text) { return answer(localUser_, text); }
    bool answerFriend(const std::string& text) { return answer(friend_, text); }
    bool answerSendMessage(bool success, const std::string& message) {
        return answer(send_, success, message);
    }

    // Call names in the order made.
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<bool>& loginFlags() const { return loginFlags_; }
    const std::vector<SentMessage>& sentMessages() const { return sent_; }

  private:
    void record(const char* name) { calls_.emplace_back(name); }
    template <class Callback, class... Args>
    static bool answer(std::deque<Callback>& waiting, Args&&... args) {
        if (waiting.empty()) return false;
        // The callback leaves the queue before it runs, so one that makes the same kind of call
        // again adds a new entry behind the others and cannot be answered twice. With two calls
        // waiting, a first answer reaches the older, a second the newer and a third gives false.
        // An empty callback uses up its turn and still counts as answered.
        Callback callback = std::move(waiting.front());
        waiting.pop_front();
        if (callback) callback(std::forward<Args>(args)...);
        return true;
    }

    std::vector<std::string> calls_;
    std::vector<bool> loginFlags_;
    std::vector<SentMessage> sent_;
    std::deque<LoginCallback> login_;
    std::deque<ResultCallback> logout_, unregister_;
    std::deque<TextCallback> localUser_, friend_;
    std::deque<SendCallback> send_;
};

}  // namespace platform
