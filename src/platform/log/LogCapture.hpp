#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/log/LogLevel.hpp"

namespace platform {

/// One line as a logger wrote it.
struct CapturedLogLine {
    LogLevel level;
    std::string loggerName;
    std::string message;  // the message, with the value beside it when one was logged
    std::string line;     // the whole formatted line, without the line end
};

/// Records every line written by any logger while it exists (lines still go to stderr too).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<CapturedLogLine> lines() const;
    /// True when a captured line at `level` or above contains `text` in its message.
    bool contains(std::string_view text, LogLevel level = LogLevel::Debug) const;
    void clear();

  private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace platform
