/*
 * Builds the one output that loggers share and the line format used on it. The fan-out sink is
 * created on first use with stderr attached, and captures join or leave it later. Levels are
 * mapped to spdlog's on the way in and back again when a line is formatted, so the text shows this
 * program's names.
 */
#include "platform/log/LogSinks.hpp"

#include <spdlog/details/log_msg.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace platform::logsinks {

spdlog::level::level_enum toSpdlogLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warn:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Fatal:
            // Leaves the switch for the critical level below, which fromSpdlogLevel turns back
            // into Fatal.
            break;
    }
    return spdlog::level::critical;
}

// Undoes toSpdlogLevel for the five levels. spdlog has more levels than LogLevel: trace joins
// Debug, and whatever is not listed, critical included, becomes Fatal.
LogLevel fromSpdlogLevel(spdlog::level::level_enum level) {
    switch (level) {
        case spdlog::level::trace:
        case spdlog::level::debug:
            return LogLevel::Debug;
        case spdlog::level::info:
            return LogLevel::Info;
        case spdlog::level::warn:
            return LogLevel::Warn;
        case spdlog::level::err:
            return LogLevel::Error;
        default:
            return LogLevel::Fatal;
    }
}

namespace {

// Writes the level under our own names (spdlog would write "warning", "critical").
class LevelFlag final : public spdlog::custom_flag_formatter {
  public:
    void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& dest) override {
        const std::string_view name = logLevelName(fromSpdlogLevel(msg.level));
        dest.append(name.data(), name.data() + name.size());
    }
    // spdlog copies a pattern formatter by cloning its flags, so a custom flag has to provide
    // this.
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<LevelFlag>(); }
};

}  // namespace

std::unique_ptr<spdlog::formatter> makeLineFormatter() {
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    // The flag must be registered before set_pattern, which compiles the pattern and looks up '*'
    // at that point.
    formatter->add_flag<LevelFlag>('*').set_pattern("%Y-%m-%d %H:%M:%S.%e %* %n %v");
    return formatter;
}

std::shared_ptr<spdlog::sinks::dist_sink_mt> shared() {
    // Initialized once, even if several threads log first at the same time.
    static const std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks = [] {
        auto stderrSink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        // A sink owns its formatter, so stderr and captures are given one each.
        stderrSink->set_formatter(makeLineFormatter());
        auto fanOut = std::make_shared<spdlog::sinks::dist_sink_mt>();
        fanOut->add_sink(stderrSink);
        return fanOut;
    }();
    return sinks;
}

}  // namespace platform::logsinks
