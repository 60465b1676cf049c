#include "standin/AnswerLog.hpp"

#include <httplib.h>

#include <ctime>
#include <iomanip>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "standin/Wire.hpp"

namespace standin {
namespace {

double monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The times of the request this connection's thread is answering. Nothing is logged for a reply to a
// request whose head could not be read, which was never received.
struct Timing {
    std::optional<double> receivedMs;
    double answeredMs = 0;
};
thread_local Timing timing;

}  // namespace

AnswerLog::AnswerLog(const std::filesystem::path& path) : out_(path, std::ios::trunc) {
    if (!out_) throw std::runtime_error("cannot write the answer log " + path.string());
}

void AnswerLog::received() {
    timing.receivedMs = monotonicMs();
}

void AnswerLog::answering() {
    timing.answeredMs = monotonicMs();
}

void AnswerLog::answered(const httplib::Request& request) {
    const Timing done = std::exchange(timing, Timing{});
    if (!done.receivedMs) return;
    const auto command = request.method == "POST" ? parseBody(request.body) : std::nullopt;
    // The path as it came (still escaped, so it holds no space), without its query.
    const std::string path = request.target.substr(0, request.target.find('?'));
    std::lock_guard lock(mutex_);
    out_ << "answer " << (command ? command->name : path) << ' ' << std::fixed << std::setprecision(3)
         << *done.receivedMs << ' ' << done.answeredMs << std::endl;
}

}  // namespace standin
