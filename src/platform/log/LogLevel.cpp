/*
 * Converts levels to and from their names and holds the process-wide minimum level in an atomic,
 * so it can be changed while other threads log.
 */
#include "platform/log/LogLevel.hpp"

#include <array>
#include <atomic>

namespace platform {

namespace {

// Indexed by the enum's value, so the order must match LogLevel: Warn is 2 and kNames[2] is
// "WARN".
constexpr std::array<std::string_view, 5> kNames{"DEBUG", "INFO", "WARN", "ERROR", "FATAL"};

// Being local to the function, the level is initialized by the first call, even one made during
// static initialization.
std::atomic<LogLevel>& minimumLevel() {
    static std::atomic<LogLevel> level{LogLevel::Info};
    return level;
}

}  // namespace

std::string_view logLevelName(LogLevel level) {
    // Throws std::out_of_range for a value outside the enum.
    return kNames.at(static_cast<std::size_t>(level));
}

std::optional<LogLevel> parseLogLevel(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<LogLevel>(i);
    }
    return std::nullopt;
}

void setMinimumLogLevel(LogLevel level) {
    minimumLevel().store(level);
}

LogLevel minimumLogLevel() {
    return minimumLevel().load();
}

}  // namespace platform
