#include "app/FrameLog.hpp"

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

}  // namespace app
