#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "libs/utils/PushNotice.hpp"
#include "platform/log/Logger.hpp"
#include "platform/net/HttpTransport.hpp"
#include "platform/time/Timers.hpp"

namespace config {
struct Application;
}

namespace libs::utils {

class MyAuth;

// A server notice as the notice file gives it.
struct ServerNotice {
    int64_t version = 0;
    int passes = 1;
    std::string text;  // UTF-8
};

// Reads the notice file's body: a JSON object with `count` and `ver` (numbers, or texts holding one; `ver` a
// whole number) and `msg`, a text whose characters stand for the bytes of the UTF-8 notice. Nothing for a
// body of any other form. Passes above kMaxPasses are cut to it.
std::optional<ServerNotice> parseServerNotice(const std::string& body);

// The poll of the server notice file: one request at once and then one every minute for the life of the
// process. A notice newer than the last one shown goes to the ticker and its version is saved in the auth
// record.
class ServerNotificationUtil {
  public:
    static constexpr int64_t kPollMs = 60'000;
    static constexpr int64_t kTimeoutMs = 10'000;
    static constexpr int kMaxPasses = 100;

    ServerNotificationUtil(const config::Application& application, MyAuth& auth, PushNotice& ticker,
                           platform::HttpTransport& http, platform::Timers& timers);
    ~ServerNotificationUtil();
    ServerNotificationUtil(const ServerNotificationUtil&) = delete;
    ServerNotificationUtil& operator=(const ServerNotificationUtil&) = delete;

    // Starts the poll; a later call starts no second one.
    void timerRequest();
    bool polling() const { return timer_.isActive(); }
    // A request is on its way.
    bool waiting() const { return inFlight_.has_value(); }

  private:
    void request();
    void received(std::optional<int64_t> shownVersion, const platform::HttpResponse& response);

    const config::Application& application_;
    MyAuth& auth_;
    PushNotice& ticker_;
    platform::HttpTransport& http_;
    platform::Timers& timers_;
    platform::TimerHandle timer_;
    std::optional<platform::RequestId> inFlight_;
    platform::Logger log_{"ServerNotificationUtil"};
};

// The processor time the process has used, in seconds, as a decimal text: a query that makes every address
// new, so no cached copy is answered.
std::string processorSecondsText();

}  // namespace libs::utils
