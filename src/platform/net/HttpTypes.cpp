/*
 * Builds and checks the values that pass between callers and the HTTP transport. Factories fill in
 * requests and responses, a check names the first reason a request cannot be sent, and header
 * lookup ignores case. The small text helpers at the top serve the check and the lookup.
 */
#include "platform/net/HttpTypes.hpp"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Sequences of different lengths are unequal. The unsigned char parameters matter because
    // tolower is undefined for negative values, which bytes above 127 can be as plain char.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The size test comes first, so a text shorter than the prefix is simply no match.
    return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// CR, LF and NUL would end a request line or a header early and let the rest pass as a header of its own.
bool breaksLine(std::string_view text) {
    // The explicit length 3 keeps the NUL in the set; without it the literal would end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Accepts the visible ASCII characters 33 to 126 except the colon, which would end the name early.
// Spaces, control characters and bytes above 127 are refused.
bool isHeaderName(std::string_view name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return c > 32 && c < 127 && c != ':'; });
}

}  // namespace

std::string_view httpMethodName(HttpMethod method) {
    return method == HttpMethod::Post ? "POST" : "GET";
}

// Returns a copy of the first match; later headers of the same name are not seen. A header that is
// present but empty gives an empty string, not nullopt.
std::optional<std::string> findHeader(const HttpHeaders& headers, std::string_view name) {
    const auto found = std::ranges::find_if(
        headers, [name](const HttpHeader& h) { return equalsIgnoringCase(h.name, name); });
    if (found == headers.end()) return std::nullopt;
    return found->value;
}

HttpRequest HttpRequest::get(std::string url, int64_t timeoutMs) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeoutMs = timeoutMs;
    return request;
}

HttpRequest HttpRequest::post(std::string url, std::string body, HttpHeaders headers, int64_t timeoutMs) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers = std::move(headers);
    request.timeoutMs = timeoutMs;
    return request;
}

HttpRequest HttpRequest::downloadTo(std::string url, DirectoryKind directory, std::string name,
                                    int64_t timeoutMs) {
    // A download is a plain GET with a target attached; the transport sees the target and streams
    // the body to a file.
    HttpRequest request = get(std::move(url), timeoutMs);
    request.download = DownloadTarget{directory, std::move(name)};
    return request;
}

// Returns the first problem found, or nullopt when the request may start. The transport calls it
// before any file or handle is taken, and the text becomes the response's error.
std::optional<std::string> requestProblem(const HttpRequest& request) {
    if (!startsWithIgnoringCase(request.url, "http://") && !startsWithIgnoringCase(request.url, "https://"))
        return "the address is not http or https";
    if (breaksLine(request.url)) return "the address holds a line break";
    for (const auto& header : request.headers) {
        if (!isHeaderName(header.name) || breaksLine(header.value))
            return "a header name or value is malformed";
    }
    // A zero or negative time-out would put the deadline at or before the moment of sending.
    if (request.timeoutMs <= 0) return "the time-out is not positive";
    if (request.download && request.download->directory == DirectoryKind::Resource)
        return "downloads cannot write into the resource directory";
    return std::nullopt;
}

std::string_view httpResultKindName(HttpResultKind kind) {
    switch (kind) {
        case HttpResultKind::Reply:
            return "reply";
        case HttpResultKind::TransportFailure:
            return "transport failure";
        case HttpResultKind::StoreFailure:
            return "store failure";
        case HttpResultKind::InvalidRequest:
            return "invalid request";
    }
    // Reached only by a value outside the enumeration, since every case above returns.
    return "unknown";
}

HttpResponse HttpResponse::reply(int status, std::string body, HttpHeaders headers) {
    HttpResponse response;
    response.kind = HttpResultKind::Reply;
    response.status = status;
    response.body = std::move(body);
    response.headers = std::move(headers);
    return response;
}

// Sets only the kind and the error; status, body and headers keep their defaults.
HttpResponse HttpResponse::failure(HttpResultKind kind, std::string error) {
    HttpResponse response;
    response.kind = kind;
    response.error = std::move(error);
    return response;
}

}  // namespace platform
