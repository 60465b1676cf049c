#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "libs/model/HttpPoster.hpp"
#include "platform/log/Logger.hpp"

namespace config {
struct Application;
}

namespace libs::utils {

class MyAuth;
class DeviceUtil;

// The keys the attribution service issues: the app key (9 digits) and the signing key (16 characters).
// Build settings; never logged.
struct AttributionKeys {
    std::string appKey;
    std::string signingKey;
};

// The "attribution" object of the build settings' extra values; nothing (with a log line) when either key is
// missing or not a text.
std::optional<AttributionKeys> attributionKeysFrom(const nlohmann::json& extra);

// The signed install-attribution form: appkey, puid, version, activityid, vendor and signedvalue (HMAC-MD5 of
// the five values joined, keyed with the signing key, in lower-case hex), each value form-encoded.
std::string attributionForm(const AttributionKeys& keys, const std::string& puid, const std::string& vendor);

// The install-attribution request, sent at start while the install has no app id.
class CPICheckUtil {
  public:
    static constexpr int64_t kTimeoutMs = 5'000;
    static constexpr const char* kVersion = "1.7.0";
    static constexpr const char* kActivityId = "1";

    // Without keys nothing is ever sent.
    CPICheckUtil(const config::Application& application, const MyAuth& auth, const DeviceUtil& device,
                 libs::model::HttpPoster poster, std::optional<AttributionKeys> keys);

    // Posts the form to the attribution address of the build target unless an app id is stored; only the
    // reply's status is logged.
    void check();

  private:
    const config::Application& application_;
    const MyAuth& auth_;
    const DeviceUtil& device_;
    libs::model::HttpPoster poster_;
    std::optional<AttributionKeys> keys_;
    platform::Logger log_{"CPICheckUtil"};
};

}  // namespace libs::utils
