/*
 * Fetches queued files one after another and stores each under its final name. `request` checks
 * and queues a name, `start` or `download` sends the head of the queue, and the reply callback
 * moves the file into place and sends the next. `inFlight_` limits the run to one transfer;
 * `active_` decides whether a finished transfer is followed by another. A failed transfer or move
 * goes through `fail`, which clears the run before the owner is told.
 */
#include "ui/control/Download.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "libs/enum/StreamType.hpp"

namespace ui::control {

namespace {

constexpr int kStatusOk = 200;

}  // namespace

Download::Download(platform::HttpTransport& transport, platform::Files files)
    : transport_(transport), files_(std::move(files)) {}

Download::~Download() {
    // The reply callback captures `this`, so a transfer must not outlive the object.
    if (inFlight_) transport_.cancel(*inFlight_);
}

bool Download::request(const std::string& baseUrl, const std::string& fileName,
                       platform::DirectoryKind directory) {
    if (!files_.pathOf(directory, fileName + kTemporarySuffix)) {
        log_.error("download name refused", fileName);
        return false;
    }
    // The same name in the other directory counts as a different file. A file whose transfer is
    // under way has left the queue, so it can be queued again.
    const bool waiting = std::any_of(queue_.begin(), queue_.end(), [&](const Entry& entry) {
        return entry.fileName == fileName && entry.directory == directory;
    });
    if (waiting) {
        log_.debug("already queued", fileName);
        return false;
    }
    queue_.push_back({baseUrl, fileName, directory});
    return true;
}

void Download::start() {
    active_ = true;
    download();
}

void Download::download() {
    if (queue_.empty() || inFlight_) return;
    // The entry leaves the queue and is copied into the callback, so `stop` can empty the queue
    // while the transfer runs.
    Entry entry = std::move(queue_.front());
    queue_.pop_front();
    auto request = platform::HttpRequest::downloadTo(entry.baseUrl + entry.fileName, entry.directory,
                                                     entry.fileName + kTemporarySuffix, kTimeoutMs);
    inFlight_ = transport_.send(std::move(request), [this, entry](const platform::HttpResponse& response) {
        finished(entry, response);
    });
}

void Download::pause() {
    active_ = false;
}

void Download::stop() {
    pause();
    queue_.clear();
}

void Download::finished(const Entry& entry, const platform::HttpResponse& response) {
    // Cleared first, because `download` starts nothing while a transfer is recorded here.
    inFlight_.reset();
    // A reply with status 404 gives status 404 and the error "status 404"; without a reply only
    // the transport's error is passed on.
    if (!response.isReply() || response.status != kStatusOk) {
        Failure failure{.error = response.error};
        if (response.isReply()) {
            failure.status = response.status;
            failure.error = "status " + std::to_string(response.status);
        }
        fail(entry, std::move(failure));
        return;
    }
    std::string error;
    if (!storeFinal(entry, error)) {
        fail(entry, {.error = error});
        return;
    }
    log_.info("stored", entry.fileName);
    if (OnSuccess) OnSuccess();
    // Read after the callback, which may have called `pause` or `stop`.
    if (active_) download();
}

bool Download::storeFinal(const Entry& entry, std::string& error) {
    const auto temporary = files_.pathOf(entry.directory, entry.fileName + kTemporarySuffix);
    const auto target = files_.pathOf(entry.directory, entry.fileName);
    std::error_code ec;
    if (temporary && target) std::filesystem::rename(*temporary, *target, ec);
    if (temporary && target && !ec) return true;
    // The previous copy, if any, stays: it is only ever replaced by a complete new one.
    error = "cannot move the downloaded file: " + (ec ? ec.message() : std::string("name refused"));
    return false;
}

void Download::fail(const Entry& entry, Failure failure) {
    files_.remove(entry.directory, entry.fileName + kTemporarySuffix);
    log_.error("download failed", {{"file", entry.fileName}, {"error", failure.error}});
    // The queue is emptied before the callback, so a handler can queue files and start again
    // without losing them.
    stop();
    if (OnError) OnError(failure);
}

std::vector<std::string> missingMusicFiles(const platform::Files& files) {
    std::vector<std::string> missing;
    for (const libs::enum_::Track& track : libs::enum_::StreamType::allTracks()) {
        const std::string name(track.file);
        if (!files.exists(platform::DirectoryKind::Documents, name)) missing.push_back(name);
    }
    return missing;
}

}  // namespace ui::control
