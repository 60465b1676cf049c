/*
 * Carries one request through a curl easy handle. Configuration registers this object as the
 * target of curl's callbacks, which gather headers and either keep the body in memory or write it
 * to the download's file. When a callback stops the transfer, a flag remembers why, and the final
 * step uses the flags, curl's result and the status to build the response and to decide whether
 * the file is committed.
 */
#include "platform/net/CurlTransfer.hpp"

#include <string_view>

namespace platform {

namespace {

// Loopback must never go through a proxy named in the environment.
constexpr const char* kNoProxyHosts = "127.0.0.1,localhost,::1";
constexpr const char* kAllowedProtocols = "http,https";
// Applies only to requests that follow redirects.
constexpr long kMaxRedirects = 5;

// The loop's clock ends a request at its time-out; this real-time limit only catches a loop whose clock
// stands still.
long safetyTimeoutMs(int64_t timeoutMs) {
    // A time-out of 30 000 ms gives 70 000 ms, well behind the loop's own deadline.
    return static_cast<long>(2 * timeoutMs + 10'000);
}

// Returns a view into the given text, so it must be copied before curl's buffer goes; text of
// blanks alone gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

CurlTransfer::CurlTransfer(CURL* easy, std::unique_ptr<DownloadFile> file, std::size_t maxBodyBytes)
    : easy_(easy), file_(std::move(file)), maxBodyBytes_(maxBodyBytes) {}

CurlTransfer::~CurlTransfer() {
    // Curl does not copy the list it is given, so it is freed only here, after the handle has left
    // the multi handle.
    curl_slist_free_all(requestHeaders_);
}

bool CurlTransfer::configure(const HttpRequest& request) {
    bool ok = true;
    const auto set = [this, &ok](CURLoption option, auto value) {
        // After the first refused option the rest are skipped and the result stays false.
        ok = ok && curl_easy_setopt(easy_, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    set(CURLOPT_NOPROXY, kNoProxyHosts);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, safetyTimeoutMs(request.timeoutMs));
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
    set(CURLOPT_ERRORBUFFER, errorText_);
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    set(CURLOPT_HEADERDATA, this);
    // Without this a redirect is itself the reply. The protocol list is repeated for redirects so
    // that a server cannot lead the request to another scheme.
    if (request.followRedirects) {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    }
    for (const auto& header : request.headers)
        requestHeaders_ = curl_slist_append(requestHeaders_, (header.name + ": " + header.value).c_str());
    // The body's size is set before the body: curl copies that many bytes, where it would
    // otherwise stop at the first NUL.
    if (request.method == HttpMethod::Post) {
        // Without this curl waits for a "100 Continue" before sending larger bodies.
        requestHeaders_ = curl_slist_append(requestHeaders_, "Expect:");
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    } else {
        set(CURLOPT_HTTPGET, 1L);
    }
    if (requestHeaders_) set(CURLOPT_HTTPHEADER, requestHeaders_);
    return ok;
}

std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    const std::size_t bytes = size * count;
    // Returning the error value makes curl abort the transfer; the full count tells it to go on.
    return static_cast<CurlTransfer*>(self)->acceptBody({data, bytes}) ? bytes : CURL_WRITEFUNC_ERROR;
}

std::size_t CurlTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
    const std::size_t bytes = size * count;
    static_cast<CurlTransfer*>(self)->acceptHeaderLine({data, bytes});
    return bytes;
}

bool CurlTransfer::acceptBody(std::string_view bytes) {
    bodyBytes_ += bytes.size();
    // Counts what really arrives, since a reply need not announce its size. With a limit of 100,
    // pieces of 60 and 40 pass and one more byte fails.
    if (bodyBytes_ > maxBodyBytes_) {
        tooLarge_ = true;
        return false;
    }
    if (!file_) {
        body_.append(bytes);
        return true;
    }
    // Curl reports only a general write error, so the flag keeps the real cause for failure.
    fileWriteFailed_ = !file_->write(bytes);
    return !fileWriteFailed_;
}

void CurlTransfer::acceptHeaderLine(std::string_view line) {
    // Each status line (an interim "100 Continue", a redirect) starts the header block of a new response.
    if (line.starts_with("HTTP/")) {
        headers_.clear();
        return;
    }
    // "Content-Length: 42" splits at the first colon into the name and "42"; later colons stay in
    // the value. The blank line that ends the block has no colon and is skipped.
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return;
    headers_.push_back(
        {std::string(trimmed(line.substr(0, colon))), std::string(trimmed(line.substr(colon + 1)))});
}

HttpResponse CurlTransfer::finish(CURLcode result) {
    // Held locally, the file is destroyed on every return, which removes the temporary file unless
    // commit succeeded.
    auto file = std::move(file_);
    if (result != CURLE_OK) return failure(result);
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    auto response = HttpResponse::reply(static_cast<int>(status), std::move(body_), std::move(headers_));
    if (!file || !response.succeeded()) return response;
    std::string error;
    if (!file->commit(error)) return HttpResponse::failure(HttpResultKind::StoreFailure, error);
    response.storedFile = file->target();
    return response;
}

HttpResponse CurlTransfer::failure(CURLcode result) const {
    // The flags come before curl's own text, which would describe both of these cases merely as a
    // failed write.
    if (fileWriteFailed_)
        return HttpResponse::failure(HttpResultKind::StoreFailure, "cannot write the downloaded file");
    if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED)
        return HttpResponse::failure(HttpResultKind::TransportFailure,
                                     "the reply is larger than " + std::to_string(maxBodyBytes_) + " bytes");
    // Curl does not fill the buffer for every error, hence the generic text as a fallback.
    const std::string detail = errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(result);
    return HttpResponse::failure(HttpResultKind::TransportFailure, detail);
}

}  // namespace platform
