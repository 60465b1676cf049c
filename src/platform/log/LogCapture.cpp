/*
 * Attaches a recording sink to the shared fan-out sink for as long as the capture object lives.
 * Logger threads append to the record under the mutex of the spdlog base class, and readers take
 * the same mutex and get copies. Lines below the minimum level are dropped by the logger
 * beforehand and are not recorded.
 */
#include "platform/log/LogCapture.hpp"

#include <mutex>

#include <spdlog/sinks/base_sink.h>

#include "platform/log/LogSinks.hpp"

namespace platform {

class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    // Uses the same formatter as stderr, so the recorded line has the same layout.
    Sink() { set_formatter_(logsinks::makeLineFormatter()); }

    std::vector<CapturedLogLine> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

  protected:
    // The base class calls this with mutex_ already held, so locking it here would deadlock.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t formatted;
        formatter_->format(msg, formatted);
        // The formatter ends the line with the platform's line end, which the loop below strips.
        std::string line(formatted.data(), formatted.size());
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        // The message's texts are views valid only during this call, hence the string copies.
        lines_.push_back({logsinks::fromSpdlogLevel(msg.level),
                          std::string(msg.logger_name.data(), msg.logger_name.size()),
                          std::string(msg.payload.data(), msg.payload.size()), std::move(line)});
    }
    void flush_() override {}

  private:
    std::vector<CapturedLogLine> lines_;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    logsinks::shared()->add_sink(sink_);
}

// The fan-out sink shares ownership, so without this removal recording would go on after the
// capture is gone.
LogCapture::~LogCapture() {
    logsinks::shared()->remove_sink(sink_);
}

std::vector<CapturedLogLine> LogCapture::lines() const {
    return sink_->lines();
}

bool LogCapture::contains(std::string_view text, LogLevel level) const {
    for (const auto& captured : sink_->lines()) {
        if (captured.level >= level && captured.message.find(text) != std::string::npos) return true;
    }
    return false;
}

void LogCapture::clear() {
    sink_->clear();
}

}  // namespace platform
