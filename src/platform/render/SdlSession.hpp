#pragma once

#include <memory>
#include <string>

namespace platform {

// SDL (video and events) and its image loader for the desktop program, for a window or headless (the dummy
// video and audio drivers, set before SDL starts). Both end when the session is destroyed.
class SdlSession {
  public:
    // Nothing, with the reason in `error`, when SDL cannot start.
    static std::unique_ptr<SdlSession> start(bool headless, std::string& error);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

  private:
    SdlSession() = default;
};

}  // namespace platform
