#include "app/ReplyTimingTransport.hpp"

namespace app {
namespace {

// What a request is named in the frame log: the command of a game command's body ("c=" + name + ","
// values), else its address's path without the query, as the stand-in's answer log names it.
std::string requestCommand(const platform::HttpRequest& request) {
    constexpr std::string_view prefix = "c=";
    const std::string_view body = request.body;
    if (request.method == platform::HttpMethod::Post && body.starts_with(prefix)) {
        const std::string_view name = body.substr(prefix.size(), body.find(',') - prefix.size());
        if (!name.empty()) return std::string(name);
    }
    std::string_view url = request.url;
    url = url.substr(0, url.find_first_of("?#"));
    const auto schemeEnd = url.find("://");
    const auto pathStart = url.find('/', schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3);
    return pathStart == std::string_view::npos ? "/" : std::string(url.substr(pathStart));
}

}  // namespace

platform::RequestId ReplyTimingTransport::send(platform::HttpRequest request,
                                               platform::HttpCompletion completion) {
    std::string command = requestCommand(request);
    const double sentMs = monotonicMs();
    return inner_.send(std::move(request),
                       [this, command = std::move(command), sentMs,
                        completion = std::move(completion)](const platform::HttpResponse& response) {
                           log_.reply(command, sentMs, monotonicMs());
                           if (completion) completion(response);
                       });
}

}  // namespace app
