#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "platform/log/Logger.hpp"

namespace platform {

// The address without its query and fragment, which may carry tokens: what logs and address bars show.
std::string addressWithoutQuery(std::string_view url);

// Opening addresses in other applications. On the desktop each address is recorded and logged; when
// launching is switched on (a developer setting), http and https addresses are handed to xdg-open, started
// directly with the address as its one argument, never through a shell.
class ExternalUrlOpener {
  public:
    ExternalUrlOpener() = default;
    ~ExternalUrlOpener();
    ExternalUrlOpener(const ExternalUrlOpener&) = delete;
    ExternalUrlOpener& operator=(const ExternalUrlOpener&) = delete;

    // False for an address that is empty or holds control characters.
    bool open(const std::string& url);
    void setLaunch(bool launch) { launch_ = launch; }
    const std::vector<std::string>& opened() const { return opened_; }
    // Collects launched programs that have ended.
    void reap();

  private:
    Logger log_{"native"};
    bool launch_ = false;
    std::vector<std::string> opened_;
    std::vector<pid_t> children_;
};

}  // namespace platform
