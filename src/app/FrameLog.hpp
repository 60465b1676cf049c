#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace app {

// The system's monotonic clock (CLOCK_MONOTONIC) in milliseconds, with a fraction.
double monotonicMs();

// A frame-time trace, one line per event:
//   work START_MS END_MS DREW PENDING CPU_MS
//                                a stretch of the loop's work (a frame, or replies handled between frames):
//                                whether it drew, whether a reply was still awaited at its end, and the loop
//                                thread's processor time since the stretch before (its own work and waking)
//   change LOOP_MS               a change of scene began in the stretch that started then (and that stretch
//                                drew its first frame)
//   shown LOOP_MS                the screen a change brings in is on view (faded in some, or slid onto the
//                                screen) from the stretch that started then
//   scene NAME LOOP_MS           the scene shown once a change has ended, from the stretch that ended it
//   mark NAME WALL_MS CPU_MS RSS_KB PEAK_KB
//                                a moment a script named, with the process's processor time so far and its
//                                resident size and peak resident size (VmRSS and VmHWM of /proc/self/status;
//                                0 where they cannot be read)
//   clock LOOP_MS MONOTONIC_MS   the loop clock against the system's monotonic clock, to time the start
//   reply COMMAND SENT_MS RAN_MS a request's completion began to run: the request's command (or, for one
//                                that carries none, such as a download, its address's path), when it was
//                                sent and when its completion ran, on the monotonic clock with a fraction
//                                (see ReplyTimingTransport)
// Other times are the loop clock's milliseconds. Without a file it writes nothing. Called on the loop's
// thread.
class FrameLog {
  public:
    explicit FrameLog(const std::string& path);
    bool isOpen() const { return out_.is_open(); }
    void work(int64_t startMs, int64_t endMs, bool drew, bool replyPending);
    void sceneChange(int64_t loopMs);
    void sceneShown(int64_t loopMs);
    void scene(const std::string& name, int64_t loopMs);
    void mark(const std::string& name, int64_t wallMs);
    void clock(int64_t loopMs);
    void reply(const std::string& command, double sentMs, double ranMs);

  private:
    std::ofstream out_;
    double threadCpuMs_ = 0;  // the loop thread's processor time at the last stretch
};

}  // namespace app
