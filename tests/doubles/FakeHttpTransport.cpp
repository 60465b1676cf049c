#include "doubles/FakeHttpTransport.hpp"

#include <algorithm>

#include "platform/loop/EventLoop.hpp"

namespace platform {

FakeHttpTransport::FakeHttpTransport(EventLoop& loop, std::optional<Files> files)
    : loop_(loop), files_(std::move(files)), pollerId_(loop_.addPoller([this] { poll(); })) {}

FakeHttpTransport::~FakeHttpTransport() {
    loop_.removePoller(pollerId_);
}

RequestId FakeHttpTransport::send(HttpRequest request, HttpCompletion completion) {
    const RequestId id = nextId_++;
    log_.push_back({id, std::move(request)});
    waiting_.push_back({id, std::move(completion), loop_.nowMs()});
    return id;
}

bool FakeHttpTransport::cancel(RequestId id) {
    if (std::erase_if(waiting_, [id](const Waiting& w) { return w.id == id; }) > 0) return true;
    return completions_.cancel(id);
}

void FakeHttpTransport::queueResponse(HttpResponse response) {
    canned_.push_back(std::move(response));
}

void FakeHttpTransport::queueReply(int status, std::string body, HttpHeaders headers) {
    queueResponse(HttpResponse::reply(status, std::move(body), std::move(headers)));
}

void FakeHttpTransport::queueTransportFailure(std::string error) {
    queueResponse(HttpResponse::failure(HttpResultKind::TransportFailure, std::move(error)));
}

const HttpRequest& FakeHttpTransport::requestOf(RequestId id) const {
    return log_[id - 1].request;
}

std::optional<HttpResponse> FakeHttpTransport::refusal(const HttpRequest& request) const {
    if (const auto problem = requestProblem(request))
        return HttpResponse::failure(HttpResultKind::InvalidRequest, *problem);
    if (request.download && files_ && !files_->pathOf(request.download->directory, request.download->name))
        return HttpResponse::failure(HttpResultKind::InvalidRequest, "refused download name");
    return std::nullopt;
}

HttpResponse FakeHttpTransport::answer(const HttpRequest& request, HttpResponse canned) const {
    if (!request.download || !canned.succeeded()) return canned;
    const auto& target = *request.download;
    if (!files_ || !files_->write(target.directory, target.name, canned.body))
        return HttpResponse::failure(HttpResultKind::StoreFailure, "cannot store " + target.name);
    canned.storedFile = files_->pathOf(target.directory, target.name);
    canned.body.clear();
    return canned;
}

void FakeHttpTransport::poll() {
    const int64_t now = loop_.nowMs();
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        const HttpRequest& request = requestOf(it->id);
        std::optional<HttpResponse> response = refusal(request);
        if (!response && !canned_.empty()) {
            response = answer(request, std::move(canned_.front()));
            canned_.pop_front();
        }
        if (!response && now >= it->sentMs + request.timeoutMs)
            response = HttpResponse::failure(HttpResultKind::TransportFailure,
                                             "timed out after " + std::to_string(request.timeoutMs) + " ms");
        if (!response) {
            ++it;
            continue;
        }
        response->durationMs = now - it->sentMs;
        completions_.push(it->id, std::move(it->completion), std::move(*response));
        it = waiting_.erase(it);
    }
    completions_.deliver();
}

}  // namespace platform
