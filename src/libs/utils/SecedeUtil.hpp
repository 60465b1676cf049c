#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "libs/model/HttpPoster.hpp"
#include "libs/model/Wire.hpp"

namespace platform {
class Timers;
}
namespace ui::var {
class TolvarPlatformInfo;
}

namespace libs::utils {

// Deletes the player's character on every game server of a list, each server by its own requests (no retry
// dialog, no activity indicator, the server's own cookie), about two seconds after the call.
class SecedeUtil {
  public:
    static constexpr int64_t kStartDelayMs = 2000;
    static constexpr int64_t kTimeoutMs = 5000;
    static constexpr int kMaxAttempts = 4;

    struct Steps {
        std::function<void()> unlinkMessenger;
        std::function<void()> removeTutorialStart;
        std::function<void()> deleteQuestEffect;
        std::function<void()> goLoginPage;
    };

    SecedeUtil(platform::Timers& timers, libs::model::HttpPoster poster,
               const ui::var::TolvarPlatformInfo& platformInfo, std::string gatewayFileName, Steps steps);

    // Entries with `Url`, the server's base address; entries without one are skipped with a log line.
    void secedeForAll(const nlohmann::json& serverList);

  private:
    struct Shared;
    // One server's exchange: the login check (re-sent while its reply does not decode), then the deletion.
    static void checkThenDelete(const std::shared_ptr<Shared>& shared, const std::string& url,
                                const libs::model::CommandValues& values, int attempt);

    platform::Timers& timers_;
    std::shared_ptr<Shared> shared_;
    Steps steps_;
};

}  // namespace libs::utils
