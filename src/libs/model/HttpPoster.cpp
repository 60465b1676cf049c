/*
 * Adapts the platform transport to the request layer's poster function, turning each response into
 * either a reply or a transport failure.
 */
#include "libs/model/HttpPoster.hpp"

#include "platform/net/HttpTransport.hpp"

namespace libs::model {

// The transport is captured by reference and must outlive the returned poster.
HttpPoster posterFor(platform::HttpTransport& transport) {
    return [&transport](const std::string& url, const std::string& body, const Headers& headers,
                        int64_t timeoutMs, std::function<void(PostReply)> done) {
        platform::HttpHeaders httpHeaders;
        for (const auto& [name, value] : headers) httpHeaders.push_back({name, value});
        transport.send(platform::HttpRequest::post(url, body, std::move(httpHeaders), timeoutMs),
                       [done = std::move(done)](const platform::HttpResponse& response) {
                           // A status of 500 still gives {false, 500, body, ""}; a time-out gives
                           // {true, 0, "", error}, so status 0 means no reply.
                           if (response.isReply())
                               done({false, response.status, response.body, ""});
                           else
                               done({true, 0, "", response.error});
                       });
    };
}

}  // namespace libs::model
