#pragma once

#include <string>

#include "app/FrameLog.hpp"
#include "platform/net/HttpTransport.hpp"

namespace app {

// A transport that hands every request to another and writes to the frame log, as each completion begins
// to run, the request's command, when it was sent and when its completion ran, for traces that line the
// client's replies up with the server's answers.
class ReplyTimingTransport : public platform::HttpTransport {
  public:
    ReplyTimingTransport(platform::HttpTransport& inner, FrameLog& log) : inner_(inner), log_(log) {}

    platform::RequestId send(platform::HttpRequest request, platform::HttpCompletion completion) override;
    bool cancel(platform::RequestId id) override { return inner_.cancel(id); }

  private:
    platform::HttpTransport& inner_;
    FrameLog& log_;
};

}  // namespace app
