#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>

namespace httplib {
struct Request;
}

namespace standin {

// A development trace of the server's answers, one line per request answered:
//   answer COMMAND RECEIVED_MS ANSWERED_MS
// COMMAND is the command a body carries, or the request's path (as sent, without its query) when it carries
// none; RECEIVED_MS is when the request's head had been read and ANSWERED_MS when its reply was handed to
// the socket, both on the machine's monotonic clock (CLOCK_MONOTONIC, milliseconds with a fraction), the
// clock the client's frame log uses. Thread-safe: each connection's thread times its own request.
class AnswerLog {
  public:
    // Throws std::runtime_error when the file cannot be written.
    explicit AnswerLog(const std::filesystem::path& path);

    // On the connection's thread: the request's head has been read.
    static void received();
    // On the same thread: the reply is about to be written.
    static void answering();
    // On the same thread, once the reply has been written: logs the request.
    void answered(const httplib::Request& request);

  private:
    std::mutex mutex_;
    std::ofstream out_;
};

}  // namespace standin
