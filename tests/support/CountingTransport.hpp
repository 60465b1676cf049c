#pragma once

#include <memory>
#include <set>

#include "platform/net/HttpTransport.hpp"

namespace testsupport {

// A transport that hands every request to another and knows which have not completed yet, so an end-to-end
// harness can hold the manual clock while a reply is on its way.
class CountingTransport : public platform::HttpTransport {
  public:
    explicit CountingTransport(platform::HttpTransport& inner) : inner_(inner) {}

    platform::RequestId send(platform::HttpRequest request, platform::HttpCompletion completion) override {
        auto id = std::make_shared<platform::RequestId>(0);
        *id = inner_.send(std::move(request), [this, id, completion = std::move(completion)](
                                                  const platform::HttpResponse& response) {
            inFlight_.erase(*id);
            if (completion) completion(response);
        });
        inFlight_.insert(*id);
        return *id;
    }
    bool cancel(platform::RequestId id) override {
        inFlight_.erase(id);
        return inner_.cancel(id);
    }
    std::size_t inFlight() const { return inFlight_.size(); }

  private:
    platform::HttpTransport& inner_;
    std::set<platform::RequestId> inFlight_;
};

}  // namespace testsupport
