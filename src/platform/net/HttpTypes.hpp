#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/Directories.hpp"

namespace platform {

enum class HttpMethod { Get, Post };

std::string_view httpMethodName(HttpMethod method);

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

using HttpHeaders = std::vector<HttpHeader>;

/// The value of the first header called `name` (compared without case); nothing when there is none.
std::optional<std::string> findHeader(const HttpHeaders& headers, std::string_view name);

/// Where a download stores its body: a file name inside the documents or temporary directory.
struct DownloadTarget {
    DirectoryKind directory = DirectoryKind::Temporary;
    std::string name;
};

struct HttpRequest {
    static constexpr int64_t kDefaultTimeoutMs = 30'000;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;  // sent with POST
    int64_t timeoutMs = kDefaultTimeoutMs;
    bool followRedirects = false;
    std::optional<DownloadTarget> download;

    static HttpRequest get(std::string url, int64_t timeoutMs = kDefaultTimeoutMs);
    static HttpRequest post(std::string url, std::string body, HttpHeaders headers = {},
                            int64_t timeoutMs = kDefaultTimeoutMs);
    /// A GET whose body is stored in `name` of `directory` only when the server answers with a 2xx status.
    static HttpRequest downloadTo(std::string url, DirectoryKind directory, std::string name,
                                  int64_t timeoutMs = kDefaultTimeoutMs);
};

/// Why a request cannot be sent (a URL that is not http or https, a header that would break the request
/// apart, a time-out that is not positive, a download into the resource directory); nothing when it can.
std::optional<std::string> requestProblem(const HttpRequest& request);

enum class HttpResultKind {
    Reply,             // the server answered: see `status`, `headers` and `body`
    TransportFailure,  // no answer: no connection, time-out, broken or oversized transfer
    StoreFailure,      // a download arrived but could not be written to its file
    InvalidRequest,    // the request was refused before it was sent (see requestProblem)
};

std::string_view httpResultKindName(HttpResultKind kind);

struct HttpResponse {
    HttpResultKind kind = HttpResultKind::TransportFailure;
    int status = 0;
    HttpHeaders headers;
    std::string body;                                 // empty for a download: its body goes to the file
    std::string error;                                // why, for every kind but Reply
    std::optional<std::filesystem::path> storedFile;  // the downloaded file, once stored
    int64_t durationMs = 0;                           // from the send to the completion, on the loop's clock

    bool isReply() const { return kind == HttpResultKind::Reply; }
    /// A reply with a 2xx status (for a download: the file is stored).
    bool succeeded() const { return isReply() && status >= 200 && status < 300; }

    static HttpResponse reply(int status, std::string body = {}, HttpHeaders headers = {});
    static HttpResponse failure(HttpResultKind kind, std::string error);
};

using RequestId = uint64_t;
using HttpCompletion = std::function<void(const HttpResponse&)>;

}  // namespace platform
