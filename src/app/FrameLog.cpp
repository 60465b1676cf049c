#include "app/FrameLog.hpp"

#include <chrono>
#include <ctime>

namespace app {

FrameLog::FrameLog(const std::string& path) {
    if (!path.empty()) out_.open(path, std::ios::trunc);
}

void FrameLog::work(int64_t startMs, int64_t endMs, bool drew) {
    if (out_) out_ << "work " << startMs << ' ' << endMs << ' ' << (drew ? 1 : 0) << '\n';
}

void FrameLog::mark(const std::string& name, int64_t wallMs) {
    // std::clock counts the processor time of every thread of the process (decoders included).
    const auto cpuMs = static_cast<int64_t>(std::clock() * 1000.0 / CLOCKS_PER_SEC);
    if (out_) out_ << "mark " << name << ' ' << wallMs << ' ' << cpuMs << std::endl;
}

void FrameLog::clock(int64_t loopMs) {
    const auto monotonic = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count();
    if (out_) out_ << "clock " << loopMs << ' ' << monotonic << std::endl;
}

}  // namespace app
