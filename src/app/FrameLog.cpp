/*
 * Writes timed events as text lines to one output stream. Loop times arrive as arguments, while
 * processor time, memory sizes and the monotonic clock are read here during the call. One value is
 * carried between calls: the thread's processor time at the last stretch, from which the cost of
 * the next one is worked out.
 */
#include "app/FrameLog.hpp"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <stdexcept>
#include <string>

namespace app {

namespace {

double clockMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double threadCpuMs() {
    return clockMs(CLOCK_THREAD_CPUTIME_ID);
}

// A size in kB of /proc/self/status ("VmRSS", "VmHWM"); 0 when it cannot be read.
int64_t statusKb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    // The colon makes the key match whole, not as the start of a longer name. std::stoll then
    // skips the blanks and stops at the unit, so "VmRSS:   5120 kB" gives 5120.
    const std::string prefix = key + ':';
    for (std::string line; std::getline(status, line);)
        if (line.rfind(prefix, 0) == 0) {
            try {
                return std::stoll(line.substr(prefix.size()));
            } catch (const std::exception&) {
                return 0;
            }
        }
    return 0;
}

}  // namespace

double monotonicMs() {
    return clockMs(CLOCK_MONOTONIC);
}

FrameLog::FrameLog(const std::string& path) {
    if (!path.empty()) out_.open(path, std::ios::trunc);
}

void FrameLog::work(int64_t startMs, int64_t endMs, bool drew, bool replyPending) {
    // Read before the line is formatted, so the cost of writing it counts towards the next
    // stretch. Readings of 40.0 and then 43.5 give 3.50; the first stretch counts from 0 and so
    // includes the thread's earlier work.
    const double cpuMs = threadCpuMs();
    if (out_)
        out_ << "work " << startMs << ' ' << endMs << ' ' << (drew ? 1 : 0) << ' ' << (replyPending ? 1 : 0)
             << ' ' << std::fixed << std::setprecision(2) << cpuMs - threadCpuMs_ << '\n';
    threadCpuMs_ = cpuMs;
}

void FrameLog::sceneChange(int64_t loopMs) {
    if (out_) out_ << "change " << loopMs << '\n';
}

void FrameLog::sceneShown(int64_t loopMs) {
    if (out_) out_ << "shown " << loopMs << '\n';
}

void FrameLog::scene(const std::string& name, int64_t loopMs) {
    if (out_) out_ << "scene " << name << ' ' << loopMs << '\n';
}

void FrameLog::mark(const std::string& name, int64_t wallMs) {
    // std::clock counts the processor time of every thread of the process (decoders included).
    const auto cpuMs = static_cast<int64_t>(std::clock() * 1000.0 / CLOCKS_PER_SEC);
    // std::endl flushes, so a mark and the lines before it reach the file at once instead of
    // waiting in the stream's buffer.
    if (out_)
        out_ << "mark " << name << ' ' << wallMs << ' ' << cpuMs << ' ' << statusKb("VmRSS") << ' '
             << statusKb("VmHWM") << std::endl;
}

void FrameLog::reply(const std::string& command, double sentMs, double ranMs) {
    if (out_)
        out_ << "reply " << command << ' ' << std::fixed << std::setprecision(3) << sentMs << ' ' << ranMs
             << '\n';
}

void FrameLog::clock(int64_t loopMs) {
    const auto monotonic = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count();
    if (out_) out_ << "clock " << loopMs << ' ' << monotonic << std::endl;
}

}  // namespace app
