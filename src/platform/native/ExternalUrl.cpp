/*
 * Records each accepted address and, with launching on, starts a child process for web addresses.
 * The child's pid stays in children_ until a later reap() finds that it has ended.
 */
#include "platform/native/ExternalUrl.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace platform {

namespace {

bool launchable(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

std::string addressWithoutQuery(std::string_view url) {
    const std::size_t cut = url.find_first_of("?#");
    if (cut == std::string_view::npos) return std::string(url);
    // Either mark yields the same ending: "page?id=7" and "page#top" both become "page?…".
    return std::string(url.substr(0, cut)) + "?\u2026";
}

ExternalUrlOpener::~ExternalUrlOpener() {
    reap();
}

bool ExternalUrlOpener::open(const std::string& url) {
    const bool control =
        std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (url.empty() || control) {
        log_.warn("refused to open an invalid address");
        return false;
    }
    opened_.push_back(url);
    log_.info("open address", addressWithoutQuery(url));
    // From here on the result is true even if nothing is launched, since it only says that the
    // address was accepted.
    if (!launch_ || !launchable(url)) return true;
    reap();
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        log_.warn("xdg-open could not be started");
        return true;
    }
    children_.push_back(child);
    return true;
}

void ExternalUrlOpener::reap() {
    // With WNOHANG, waitpid returns 0 only while the child still runs; a collected child or an
    // error drops the entry.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace platform
