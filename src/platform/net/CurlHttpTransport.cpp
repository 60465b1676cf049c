/*
 * Runs HTTP requests on one curl multi handle, driven by the event loop's poller. A request moves
 * from the queue to the active map when a poll starts it, and to the completion queue once it has
 * a result, or straight there when it is refused before curl sees it. Sending and cancelling only
 * change these containers; the transfers themselves are started, run and taken down in the poll,
 * which delivers completions last in each round. While the loop is idle, the socket waiter sleeps
 * on the same multi handle, no longer than the nearest deadline.
 */
#include "platform/net/CurlHttpTransport.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "platform/log/Logger.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/net/CompletionQueue.hpp"
#include "platform/net/CurlTransfer.hpp"
#include "platform/net/UrlEncoding.hpp"

namespace platform {

namespace {

// Easy handles kept for reuse: a reset handle keeps its TLS session cache.
constexpr std::size_t kMaxIdleHandles = 8;

const Logger& log() {
    static const Logger logger("Http");
    return logger;
}

void initCurlOnce() {
    // The function-local static makes the global set-up run once per process, however many engines
    // are built.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) log().error("curl could not be initialised");
}

// Method, address without query, outcome and duration: never headers or bodies, which carry cookies.
void logCompletion(const HttpRequest& request, const HttpResponse& response) {
    std::string line = std::string(httpMethodName(request.method)) + " " + urlForLog(request.url) + " ";
    if (response.isReply()) {
        line += std::to_string(response.status);
    } else {
        line += std::string(httpResultKindName(response.kind)) + ": " + response.error;
    }
    line += " (" + std::to_string(response.durationMs) + " ms)";
    if (response.isReply())
        log().info(line);
    else
        log().warn(line);
}

}  // namespace

class CurlHttpTransport::Engine {
  public:
    Engine(EventLoop& loop, Files files, std::size_t maxBodyBytes);
    ~Engine();

    RequestId send(HttpRequest request, HttpCompletion completion);
    bool cancel(RequestId id);
    // Cancelled transfers still awaiting their removal do not count, since no completion is owed
    // for them.
    bool busy() const { return !queued_.empty() || !active_.empty() || !completions_.empty(); }

  private:
    struct Pending {
        RequestId id;
        HttpRequest request;
        HttpCompletion completion;
        // Loop time at which send was called; both the deadline and the reported duration count
        // from here.
        int64_t sentMs;
    };
    struct Active {
        Pending pending;
        std::unique_ptr<CurlTransfer> transfer;
        int64_t deadlineMs;
    };
    using ActiveMap = std::map<RequestId, Active>;

    void poll();
    EventLoop::SocketWait waitForSockets(int64_t maxMs);
    // One round of starting queued requests, running curl and delivering what finished.
    void pollOnce();
    void retireCancelled();
    void start(Pending pending);
    void collectFinished();
    void expireOverdue();
    // Ends an active request with curl's result, or as timed out when there is none.
    void finish(ActiveMap::iterator it, std::optional<CURLcode> result);
    void complete(Pending& pending, HttpResponse response);
    void detach(std::unique_ptr<CurlTransfer> transfer);
    CURL* acquireHandle();
    void releaseHandle(CURL* easy);

    EventLoop& loop_;
    Files files_;
    std::size_t maxBodyBytes_;
    // Holds the easy handles of the active and the cancelled transfers; idle handles are not on
    // it.
    CURLM* multi_;
    int pollerId_ = 0;
    // True during a poll, so that a nested poll or socket wait started by a completion returns at
    // once.
    bool polling_ = false;
    RequestId nextId_ = 1;
    std::deque<Pending> queued_;
    // Curl's private pointer of each transfer refers to the Active stored here, which works
    // because map nodes keep their address when others are added or erased.
    ActiveMap active_;
    std::vector<std::unique_ptr<CurlTransfer>> cancelled_;  // still on the multi handle until the next poll
    std::vector<CURL*> idleHandles_;
    CompletionQueue completions_;
};

CurlHttpTransport::Engine::Engine(EventLoop& loop, Files files, std::size_t maxBodyBytes)
    : loop_(loop), files_(std::move(files)), maxBodyBytes_(maxBodyBytes) {
    initCurlOnce();
    multi_ = curl_multi_init();
    pollerId_ = loop_.addPoller([this] { poll(); });
    loop_.setSocketWaiter([this](int64_t maxMs) { return waitForSockets(maxMs); });
}

CurlHttpTransport::Engine::~Engine() {
    // The poller and the waiter both capture this engine, so they leave the loop before anything
    // they use is torn down.
    loop_.removePoller(pollerId_);
    loop_.setSocketWaiter({});
    // Detaching may put handles on the idle list, so the idle list is cleaned after both loops,
    // and the multi handle last, once no easy handle is attached to it.
    for (auto& [id, active] : active_) detach(std::move(active.transfer));
    for (auto& transfer : cancelled_) detach(std::move(transfer));
    for (CURL* easy : idleHandles_) curl_easy_cleanup(easy);
    curl_multi_cleanup(multi_);
}

RequestId CurlHttpTransport::Engine::send(HttpRequest request, HttpCompletion completion) {
    const RequestId id = nextId_++;
    queued_.push_back({id, std::move(request), std::move(completion), loop_.nowMs()});
    return id;
}

// Looks through the three stages a request can be in: queued, active, finished but undelivered. A
// completion cancelling its own request gets false, because its entry has already left the queue.
bool CurlHttpTransport::Engine::cancel(RequestId id) {
    if (std::erase_if(queued_, [id](const Pending& p) { return p.id == id; }) > 0) return true;
    if (const auto it = active_.find(id); it != active_.end()) {
        // The transfer is only parked here, as removing it from curl waits for the next poll.
        // Erasing the map entry drops the completion now, and the id is no longer found by a
        // second cancel.
        cancelled_.push_back(std::move(it->second.transfer));
        active_.erase(it);
        return true;
    }
    return completions_.cancel(id);
}

void CurlHttpTransport::Engine::poll() {
    // A completion that pumps the loop itself must not re-enter curl.
    if (polling_) return;
    polling_ = true;
    // A request sent by a completion goes out now rather than a frame later; a few rounds at most, so that
    // a completion that always sends again cannot hold the frame.
    constexpr int kMaxRounds = 8;
    // If every completion sends another request that is refused at once, round 8 delivers the
    // eighth result and the ninth request stays queued for the next poll.
    for (int round = 0; round < kMaxRounds; ++round) {
        pollOnce();
        // Transfers still running do not need another round; they continue on the next poll.
        if (queued_.empty() && cancelled_.empty()) break;
    }
    polling_ = false;
}

void CurlHttpTransport::Engine::pollOnce() {
    // Cancelled transfers leave curl before it runs again, so no more bytes arrive for them and
    // their handles can serve the requests started below.
    retireCancelled();
    // Takes the whole batch out first, leaving an empty queue for requests that completions send
    // during delivery.
    auto starting = std::move(queued_);
    queued_.clear();
    for (auto& pending : starting) start(std::move(pending));
    if (!active_.empty()) {
        int running = 0;
        curl_multi_perform(multi_, &running);
        // Results are collected before deadlines are checked, so a transfer that finished in this
        // round reports its result even when its deadline has also passed.
        collectFinished();
        expireOverdue();
    }
    completions_.deliver();
}

EventLoop::SocketWait CurlHttpTransport::Engine::waitForSockets(int64_t maxMs) {
    if (polling_) return EventLoop::SocketWait::NoSockets;
    // Work that needs no socket is waiting, so the loop must poll now instead of sleeping.
    if (!queued_.empty() || !cancelled_.empty() || !completions_.empty()) return EventLoop::SocketWait::Ready;
    if (active_.empty()) return EventLoop::SocketWait::NoSockets;
    // The sleep is cut to the nearest deadline: with maxMs 100 and requests due in 250 and 40 ms,
    // it lasts at most 40 ms.
    int64_t waitMs = maxMs;
    for (const auto& [id, active] : active_) {
        const int64_t due = active.deadlineMs - loop_.nowMs();
        if (due <= 0) return EventLoop::SocketWait::Ready;  // to be expired
        waitMs = std::min(waitMs, due);
    }
    int ready = 0;
    // The clamp keeps a long 64-bit wait from overflowing curl's int parameter.
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::min<int64_t>(waitMs, INT_MAX)), &ready);
    return ready > 0 ? EventLoop::SocketWait::Ready : EventLoop::SocketWait::TimedOut;
}

void CurlHttpTransport::Engine::retireCancelled() {
    for (auto& transfer : cancelled_) detach(std::move(transfer));
    cancelled_.clear();
}

void CurlHttpTransport::Engine::start(Pending pending) {
    const HttpRequest& request = pending.request;
    // Checked before the file and the handle are obtained, so a refused request creates no
    // temporary file. Failures here still go through the completion queue, which keeps the
    // completion out of send.
    if (const auto problem = requestProblem(request)) {
        complete(pending, HttpResponse::failure(HttpResultKind::InvalidRequest, *problem));
        return;
    }
    std::unique_ptr<DownloadFile> file;
    if (request.download) {
        const auto path = files_.pathOf(request.download->directory, request.download->name);
        if (!path) {
            complete(pending, HttpResponse::failure(HttpResultKind::InvalidRequest, "refused download name"));
            return;
        }
        std::string error;
        file = DownloadFile::open(*path, error);
        if (!file) {
            complete(pending, HttpResponse::failure(HttpResultKind::StoreFailure, error));
            return;
        }
    }
    CURL* easy = acquireHandle();
    if (!easy) {
        complete(pending, HttpResponse::failure(HttpResultKind::TransportFailure, "no curl handle"));
        return;
    }
    // The transfer uses the handle without owning it; whoever destroys the transfer must give the
    // handle back with releaseHandle.
    auto transfer = std::make_unique<CurlTransfer>(easy, std::move(file), maxBodyBytes_);
    const bool ready = transfer->configure(request);
    // Time spent in the queue counts: sent at 1000 with a time-out of 5000, the request is due at
    // 6000 even if it starts at 1200. Deadline and id are read before pending is moved into the
    // map.
    const int64_t deadlineMs = pending.sentMs + request.timeoutMs;
    const RequestId id = pending.id;
    auto& active =
        active_.emplace(id, Active{std::move(pending), std::move(transfer), deadlineMs}).first->second;
    // The steps stop at the first failure, so in this branch the handle never joined the multi
    // handle and is released directly instead of through detach.
    if (!ready || curl_easy_setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(&active)) != CURLE_OK ||
        curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        active.transfer.reset();
        releaseHandle(easy);
        complete(active.pending,
                 HttpResponse::failure(HttpResultKind::TransportFailure, "curl refused the request"));
        // The entry goes only after complete has moved the completion out of it.
        active_.erase(id);
    }
}

void CurlHttpTransport::Engine::collectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Result and id are copied out now, because finish removes the handle from the multi
        // handle, after which curl's message is no longer valid.
        const CURLcode result = message->data.result;
        char* privateData = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
        const RequestId id = reinterpret_cast<Active*>(privateData)->pending.id;
        if (const auto it = active_.find(id); it != active_.end()) finish(it, result);
    }
}

void CurlHttpTransport::Engine::expireOverdue() {
    const int64_t now = loop_.nowMs();
    for (auto it = active_.begin(); it != active_.end();) {
        // The successor is taken first because finish erases the current entry; the other map
        // iterators stay valid.
        const auto next = std::next(it);
        if (now >= it->second.deadlineMs) finish(it, std::nullopt);
        it = next;
    }
}

void CurlHttpTransport::Engine::finish(ActiveMap::iterator it, std::optional<CURLcode> result) {
    Active& active = it->second;
    // The transfer builds the response while it still exists and its handle still holds the
    // status; detach destroys the one and resets the other.
    HttpResponse response =
        result ? active.transfer->finish(*result)
               : HttpResponse::failure(
                     HttpResultKind::TransportFailure,
                     "timed out after " + std::to_string(active.pending.request.timeoutMs) + " ms");
    detach(std::move(active.transfer));
    complete(active.pending, std::move(response));
    active_.erase(it);
}

void CurlHttpTransport::Engine::complete(Pending& pending, HttpResponse response) {
    // Measured from send to the moment the result is known, so time in the queue is included and
    // the wait for delivery is not.
    response.durationMs = loop_.nowMs() - pending.sentMs;
    logCompletion(pending.request, response);
    completions_.push(pending.id, std::move(pending.completion), std::move(response));
}

void CurlHttpTransport::Engine::detach(std::unique_ptr<CurlTransfer> transfer) {
    // The order matters: the handle leaves curl first, then the transfer frees the buffers and
    // header list the handle points to, and only then is the handle reset for reuse. Destroying
    // the transfer also removes the temporary file of an uncommitted download.
    CURL* easy = transfer->easy();
    curl_multi_remove_handle(multi_, easy);
    transfer.reset();
    releaseHandle(easy);
}

CURL* CurlHttpTransport::Engine::acquireHandle() {
    // May be null when curl cannot make a handle; start turns that into a failure.
    if (idleHandles_.empty()) return curl_easy_init();
    CURL* easy = idleHandles_.back();
    idleHandles_.pop_back();
    return easy;
}

void CurlHttpTransport::Engine::releaseHandle(CURL* easy) {
    if (idleHandles_.size() >= kMaxIdleHandles) {
        curl_easy_cleanup(easy);
        return;
    }
    // The reset clears the options that still point into the destroyed transfer, such as its
    // callbacks' data and error buffer.
    curl_easy_reset(easy);
    idleHandles_.push_back(easy);
}

CurlHttpTransport::CurlHttpTransport(EventLoop& loop, Files files, std::size_t maxBodyBytes)
    : engine_(std::make_unique<Engine>(loop, std::move(files), maxBodyBytes)) {}

CurlHttpTransport::~CurlHttpTransport() = default;

RequestId CurlHttpTransport::send(HttpRequest request, HttpCompletion completion) {
    return engine_->send(std::move(request), std::move(completion));
}

bool CurlHttpTransport::cancel(RequestId id) {
    return engine_->cancel(id);
}

bool CurlHttpTransport::busy() const {
    return engine_->busy();
}

}  // namespace platform
