#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace standin {

// How a command's reply goes wrong.
enum class FaultKind {
    Stall,            // hold the reply past the client's time-out (or until released), then answer normally
    CloseConnection,  // drop the connection without a reply body
    EmptyBody,        // HTTP 200 with an empty body
    NotJson,          // HTTP 200 with a body that is not JSON
    Http500,          // HTTP 500
};

// A fault as one request took it. `releases` counts the releases before it, so a stall ends on any release
// made after the request took its fault.
struct TakenFault {
    FaultKind kind;
    std::uint64_t releases = 0;
    bool untilReleased = false;  // a hold: no time limit
};

// The fault control tests set per command name. Thread-safe.
class Faults {
  public:
    static constexpr int kEveryTime = -1;

    // The next `times` requests of the command (every one with kEveryTime) take the fault.
    void set(const std::string& command, FaultKind kind, int times = kEveryTime);
    // The next `times` requests of the command wait, however long, until `releaseStalls` or `shutDown`, then
    // are answered normally: what a test uses when a check must come before the reply.
    void hold(const std::string& command, int times = 1);
    void clear();
    // The fault of this request of the command, counting it down.
    std::optional<TakenFault> take(const std::string& command);

    // Waits `length`, or until a `releaseStalls` after the fault was taken, or `shutDown`.
    void stall(const TakenFault& fault, std::chrono::milliseconds length);
    void releaseStalls();
    // The requests waiting in a stall or a hold now.
    int waiting() const { return waiting_.load(); }
    // Ends every stall now and later ones at once (the server is stopping).
    void shutDown();

  private:
    struct Entry {
        FaultKind kind;
        int times;
        bool untilReleased = false;
    };
    std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, Entry> faults_;
    std::uint64_t releases_ = 0;
    bool shutDown_ = false;
    std::atomic<int> waiting_ = 0;
};

}  // namespace standin
