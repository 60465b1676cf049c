#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class HttpTransport;
}

namespace libs::model {

// What the request layer needs of HTTP: one POST, answered on the event loop.
struct PostReply {
    bool transportFailed = false;  // no connection or time-out: no reply at all
    int status = 0;
    std::string body;
    std::string error;  // why the transport failed
};

using Headers = std::vector<std::pair<std::string, std::string>>;
using HttpPoster = std::function<void(const std::string& url, const std::string& body, const Headers& headers,
                                      int64_t timeoutMs, std::function<void(PostReply)> done)>;

// Posts through the platform's HTTP transport; any HTTP status is a reply, no answer is a transport failure.
HttpPoster posterFor(platform::HttpTransport& transport);

}  // namespace libs::model
