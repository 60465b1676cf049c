/*
 * Sends one signed attribution request for an install that has no app id yet. The keys come from
 * the build settings through attributionKeysFrom and are handed to the constructor; check then
 * decides whether to send, has attributionForm build and sign the body, and posts it. The reply
 * changes no state and ends in a log line.
 */
#include "libs/utils/CPICheckUtil.hpp"

#include "config.hpp"
#include "libs/factory/StoreTypeFactory.hpp"
#include "libs/utils/DeviceUtil.hpp"
#include "libs/utils/MyAuth.hpp"
#include "platform/crypto/HmacMd5.hpp"
#include "platform/net/UrlEncoding.hpp"

namespace libs::utils {

std::optional<AttributionKeys> attributionKeysFrom(const nlohmann::json& extra) {
    const auto section = extra.find("attribution");
    // Each level is tested for presence and type before it is read, so a malformed section ends in
    // the warning below and not in a JSON exception.
    if (section != extra.end() && section->is_object()) {
        const auto appKey = section->find("appKey");
        const auto signingKey = section->find("signingKey");
        if (appKey != section->end() && appKey->is_string() && signingKey != section->end() &&
            signingKey->is_string())
            return AttributionKeys{appKey->get<std::string>(), signingKey->get<std::string>()};
    }
    platform::Logger("CPICheckUtil").warn("the build settings hold no attribution keys");
    return std::nullopt;
}

std::string attributionForm(const AttributionKeys& keys, const std::string& puid, const std::string& vendor) {
    const std::string version = CPICheckUtil::kVersion;
    const std::string activityId = CPICheckUtil::kActivityId;
    // The signature covers the raw values in exactly this order with no separator; form encoding
    // happens afterwards. For app key "1", puid "p" and vendor "v" the signed text is "1p1.7.01v".
    const std::string signature =
        platform::crypto::hmacMd5Hex(keys.signingKey, keys.appKey + puid + version + activityId + vendor);
    return platform::formEncode({{"appkey", keys.appKey},
                                 {"puid", puid},
                                 {"version", version},
                                 {"activityid", activityId},
                                 {"vendor", vendor},
                                 {"signedvalue", signature}});
}

// application, auth and device are kept as references and must outlive this object.
CPICheckUtil::CPICheckUtil(const config::Application& application, const MyAuth& auth,
                           const DeviceUtil& device, libs::model::HttpPoster poster,
                           std::optional<AttributionKeys> keys)
    : application_(application),
      auth_(auth),
      device_(device),
      poster_(std::move(poster)),
      keys_(std::move(keys)) {}

void CPICheckUtil::check() {
    const auto appId = auth_.APPID();
    // An empty app id counts as none, so the request still goes out.
    if (appId && !appId->empty()) {
        log_.debug("the install has an app id; no attribution request");
        return;
    }
    if (!keys_) {
        log_.warn("no attribution keys; the attribution request is not sent");
        return;
    }
    const std::string vendor =
        libs::factory::StoreTypeFactory::getCPIVendor(application_.constant.STORE_TYPE);
    // The PUID is empty on iOS or without a bridge; the form is then signed and sent with an empty
    // puid.
    const std::string form = attributionForm(*keys_, device_.getPUID(), vendor);
    // Targets count from 1 and the array from 0: target 1 reads element 0.
    const std::string& url =
        application_.server.cpiCheckOutUrl[static_cast<std::size_t>(application_.target - 1)];
    // The callback takes its own copy of the logger, so a late reply does not touch this object.
    poster_(url, form, {}, kTimeoutMs, [log = log_](const libs::model::PostReply& reply) {
        if (reply.transportFailed)
            log.warn("attribution request failed", reply.error);
        else
            log.info("attribution reply", reply.status);
    });
}

}  // namespace libs::utils
