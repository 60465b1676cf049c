/*
 * Filters lines by the process-wide minimum level and hands the rest to a spdlog logger writing to
 * the shared sinks.
 */
#include "platform/log/Logger.hpp"

#include <spdlog/logger.h>
#include <nlohmann/json.hpp>

#include "platform/log/LogSinks.hpp"

namespace platform {

Logger::Logger(std::string name)
    : name_(std::move(name)), sink_(std::make_shared<spdlog::logger>(name_, logsinks::shared())) {
    // Opens spdlog's own filter fully, leaving minimumLogLevel as the only threshold.
    sink_->set_level(spdlog::level::trace);
}

bool Logger::enabled(LogLevel level) const {
    return level >= minimumLogLevel();
}

void Logger::log(LogLevel level, std::string_view message) const {
    if (enabled(level)) write(level, message);
}

void Logger::log(LogLevel level, std::string_view message, const nlohmann::json& value) const {
    // Tested before the value is turned into text, so a dropped line costs no dump.
    if (!enabled(level)) return;
    // The value follows in compact form on the same line: "loaded" with {"n":3} gives "loaded
    // {"n":3}".
    std::string line(message);
    line += ' ';
    // Invalid UTF-8 in a logged value is replaced rather than thrown.
    line += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    write(level, line);
}

void Logger::write(LogLevel level, std::string_view line) const {
    // Passed as a plain string view, the text is not parsed as a format string, so braces in JSON
    // stay as they are.
    sink_->log(logsinks::toSpdlogLevel(level), spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace platform
