#pragma once

// Internal to the log facility: the sinks every logger writes to.

#include <memory>

#include <spdlog/formatter.h>
#include <spdlog/sinks/dist_sink.h>

#include "platform/log/LogLevel.hpp"

namespace platform::logsinks {

spdlog::level::level_enum toSpdlogLevel(LogLevel level);
LogLevel fromSpdlogLevel(spdlog::level::level_enum level);

/// The process-wide fan-out sink: stderr, plus any capture attached by tests.
std::shared_ptr<spdlog::sinks::dist_sink_mt> shared();

/// A formatter writing "<date> <LEVEL> <class> <message>".
std::unique_ptr<spdlog::formatter> makeLineFormatter();

}  // namespace platform::logsinks
