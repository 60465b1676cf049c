#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/log/Logger.hpp"
#include "platform/net/HttpTransport.hpp"
#include "platform/store/Files.hpp"

namespace ui::control {

// The sequential downloader of the music files: queued files are fetched one at a time, in order, each into
// its name + ".tmp" and moved to its name once complete, so a broken transfer never leaves a partial file
// under the final name. The first failure ends the run and empties the queue.
class Download {
  public:
    static constexpr int64_t kTimeoutMs = 120'000;
    static constexpr const char* kTemporarySuffix = ".tmp";

    // Why a file could not be stored: the server's status when it answered (anything but 200), else none.
    struct Failure {
        std::optional<int> status;
        std::string error;
    };

    Download(platform::HttpTransport& transport, platform::Files files);
    ~Download();
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    // Queues base URL + file name for the directory (documents or temporary). False, queueing nothing, for a
    // file already waiting in the queue or a name the directory refuses.
    bool request(const std::string& baseUrl, const std::string& fileName, platform::DirectoryKind directory);
    // Active, then starts the first queued file.
    void start();
    // Starts the first queued file unless a transfer is under way; an empty queue does nothing.
    void download();
    // Inactive: the transfer under way completes and reports, the next one does not start.
    void pause();
    // `pause`, then empties the queue. The settings screen also calls it when the player refuses the
    // download.
    void stop();

    bool isActive() const { return active_; }
    bool isTransferring() const { return inFlight_.has_value(); }
    std::size_t queued() const { return queue_.size(); }

    // After each file stored under its final name.
    std::function<void()> OnSuccess;
    // After the failure that ended the run.
    std::function<void(const Failure&)> OnError;

  private:
    struct Entry {
        std::string baseUrl;
        std::string fileName;
        platform::DirectoryKind directory;
    };

    void finished(const Entry& entry, const platform::HttpResponse& response);
    // Moves the ".tmp" file to the final name; false, leaving neither file, when that fails.
    bool storeFinal(const Entry& entry, std::string& error);
    void fail(const Entry& entry, Failure failure);

    platform::HttpTransport& transport_;
    platform::Files files_;
    std::deque<Entry> queue_;
    bool active_ = false;
    std::optional<platform::RequestId> inFlight_;
    platform::Logger log_{"Download"};
};

// The track files of every music list that the documents directory does not hold yet.
std::vector<std::string> missingMusicFiles(const platform::Files& files);

}  // namespace ui::control
