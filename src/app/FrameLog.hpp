#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace app {

// A frame-time trace, one line per event:
//   work START_MS END_MS DREW    a stretch of the loop's work (a frame, or replies handled between frames)
//   mark NAME WALL_MS CPU_MS     a moment a script named, with the process's processor time so far
//   clock LOOP_MS MONOTONIC_MS   the loop clock against the system's monotonic clock, to time the start
// Times are the loop clock's milliseconds. Without a file it writes nothing.
class FrameLog {
  public:
    explicit FrameLog(const std::string& path);
    bool isOpen() const { return out_.is_open(); }
    void work(int64_t startMs, int64_t endMs, bool drew);
    void mark(const std::string& name, int64_t wallMs);
    void clock(int64_t loopMs);

  private:
    std::ofstream out_;
};

}  // namespace app
