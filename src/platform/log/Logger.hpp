/*
 * Offers one shorthand per level, with or without a JSON value, and each leads to one of the two
 * log overloads. Those test the level and pass the finished text to write.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/log/LogLevel.hpp"

namespace spdlog {
// A forward declaration is enough for the shared_ptr member and keeps the spdlog headers out of
// files that include this one.
class logger;
}

namespace platform {

/// A named logger. Each line reads "<date> <LEVEL> <name> <message>", followed by the value when one is
/// given. Lines below the process-wide minimum level (setMinimumLogLevel) are dropped.
class Logger {
  public:
    explicit Logger(std::string name);

    const std::string& name() const { return name_; }
    // Lets a caller skip building a costly message; log makes the same test itself.
    bool enabled(LogLevel level) const;

    void log(LogLevel level, std::string_view message) const;
    void log(LogLevel level, std::string_view message, const nlohmann::json& value) const;

    void debug(std::string_view message) const { log(LogLevel::Debug, message); }
    void info(std::string_view message) const { log(LogLevel::Info, message); }
    void warn(std::string_view message) const { log(LogLevel::Warn, message); }
    void error(std::string_view message) const { log(LogLevel::Error, message); }
    void fatal(std::string_view message) const { log(LogLevel::Fatal, message); }

    void debug(std::string_view message, const nlohmann::json& value) const {
        log(LogLevel::Debug, message, value);
    }
    void info(std::string_view message, const nlohmann::json& value) const {
        log(LogLevel::Info, message, value);
    }
    void warn(std::string_view message, const nlohmann::json& value) const {
        log(LogLevel::Warn, message, value);
    }
    void error(std::string_view message, const nlohmann::json& value) const {
        log(LogLevel::Error, message, value);
    }
    void fatal(std::string_view message, const nlohmann::json& value) const {
        log(LogLevel::Fatal, message, value);
    }

  private:
    // Does not test the level, so callers must have done so.
    void write(LogLevel level, std::string_view line) const;

    // Must stay declared before sink_, whose initializer reads it.
    std::string name_;
    // Copies of a Logger share this spdlog logger.
    std::shared_ptr<spdlog::logger> sink_;
};

}  // namespace platform
