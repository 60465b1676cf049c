/*
 * Builds a client on the headless platform and hands out the pieces a test drives it with: event
 * loop, manual clock, device data and the fake poster that receives its posts.
 */
#pragma once

#include <memory>

#include "Client.hpp"
#include "support/FakePoster.hpp"
#include "support/HeadlessPlatform.hpp"

namespace testsupport {

// A fresh client on the manual clock with the shipped static data and posts answered by hand.
class TestClient {
  public:
    explicit TestClient(const std::string& environment = "device") {
        // The environment is set before the client is built, so the constructor already runs under
        // it.
        platform_.device.setEnvironment(environment);
        client_ = std::make_unique<Client>(platform_.context(poster_.poster(), platform_.fakeHttp),
                                           developmentSettings());
    }

    Client& client() { return *client_; }
    platform::EventLoop& loop() { return platform_.loop; }
    platform::ManualClock& clock() { return platform_.clock; }
    platform::DeviceInfo& device() { return platform_.device; }
    FakePoster& posts() { return poster_; }
    const platform::Directories& directories() const { return platform_.directories; }
    HeadlessPlatform& platform() { return platform_; }

  private:
    // Members are destroyed in reverse order, so the client goes before the platform and poster
    // its context was made from; keep it last.
    HeadlessPlatform platform_;
    FakePoster poster_;
    std::unique_ptr<Client> client_;
};

}  // namespace testsupport
