#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// Severity of a log line, lowest first.
enum class LogLevel { Debug, Info, Warn, Error, Fatal };

/// "DEBUG", "INFO", "WARN", "ERROR" or "FATAL".
std::string_view logLevelName(LogLevel level);

/// The level of one of the five names above (exact, upper case); nothing for any other text.
std::optional<LogLevel> parseLogLevel(std::string_view name);

/// The process-wide minimum level: lines below it are dropped by every logger.
void setMinimumLogLevel(LogLevel level);
LogLevel minimumLogLevel();

}  // namespace platform
