/*
 * Sends a login check and then a user deletion to each listed server that has an address, every
 * server on its own. secedeForAll runs the local cleanup steps, sets one delayed timer per server
 * and goes to the login page without waiting for any result. Timers and reply callbacks share
 * ownership of the state they need, so an exchange does not depend on this object still being
 * there.
 */
#include "libs/utils/SecedeUtil.hpp"

#include "cls/utils/JsonRead.hpp"
#include "libs/model/Wire.hpp"
#include "platform/log/Logger.hpp"
#include "platform/store/BoundedJson.hpp"
#include "platform/time/Timers.hpp"
#include "ui/var/TolvarPlatformInfo.hpp"

namespace libs::utils {

// What an exchange uses after secedeForAll has returned. platformInfo is only a reference, so it
// must outlive the last start timer.
struct SecedeUtil::Shared {
    libs::model::HttpPoster poster;
    const ui::var::TolvarPlatformInfo& platformInfo;
    std::string gatewayFileName;
    platform::Logger log{"secede"};

    void post(const std::string& url, const std::string& command, const libs::model::CommandValues& values,
              const std::string& cookie, std::function<void(libs::model::PostReply)> done) const {
        libs::model::Headers headers;
        // The login check passes an empty cookie and goes without the header; the deletion passes
        // the one from the login reply.
        if (!cookie.empty()) headers.emplace_back("Cookie", "vkt=" + cookie);
        poster(url, libs::model::buildBody(command, values), headers, kTimeoutMs, std::move(done));
    }
};

namespace {

// Nothing for a failed transport, an empty body or a body that does not parse, which are the cases
// checkThenDelete sends again. JSON of an unexpected shape is still returned and judged there.
std::optional<nlohmann::json> decode(const libs::model::PostReply& reply) {
    if (reply.transportFailed || reply.body.empty()) return std::nullopt;
    auto parsed = platform::parseBoundedJson(reply.body);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

}  // namespace

SecedeUtil::SecedeUtil(platform::Timers& timers, libs::model::HttpPoster poster,
                       const ui::var::TolvarPlatformInfo& platformInfo, std::string gatewayFileName,
                       Steps steps)
    : timers_(timers),
      shared_(std::make_shared<Shared>(Shared{std::move(poster), platformInfo, std::move(gatewayFileName)})),
      steps_(std::move(steps)) {}

void SecedeUtil::secedeForAll(const nlohmann::json& serverList) {
    if (steps_.unlinkMessenger) steps_.unlinkMessenger();
    if (steps_.removeTutorialStart) steps_.removeTutorialStart();
    if (steps_.deleteQuestEffect) steps_.deleteQuestEffect();
    if (serverList.is_array()) {
        for (const auto& entry : serverList) {
            // The order of the tests matters: operator[] on a const object requires the key to
            // exist, so contains must come first.
            const auto* url = entry.is_object() && entry.contains("Url") && entry["Url"].is_string()
                                  ? &entry["Url"]
                                  : nullptr;
            if (!url) {
                shared_->log.warn("server entry without an address skipped");
                continue;
            }
            // The address is copied, as the list may be gone when the timer fires. The platform
            // info is read only then, so the values sent are those of that moment, and without a
            // token this server gets no request.
            timers_.after(kStartDelayMs, [shared = shared_, base = url->get<std::string>()] {
                const auto& info = shared->platformInfo;
                if (!info.authToken) return;
                // A missing guid goes as an empty text, which keeps the other values in their
                // places.
                checkThenDelete(shared, base + shared->gatewayFileName,
                                {info.guid ? nlohmann::json(*info.guid) : nlohmann::json(""), *info.authToken,
                                 info.cryptoDeviceID, info.model, info.osID},
                                1);
            });
        }
    }
    if (steps_.goLoginPage) steps_.goLoginPage();
}

void SecedeUtil::checkThenDelete(const std::shared_ptr<Shared>& shared, const std::string& url,
                                 const libs::model::CommandValues& values, int attempt) {
    shared->post(url, "LoginCheckVX", values, "",
                 [shared, url, values, attempt](libs::model::PostReply reply) {
                     const auto decoded = decode(reply);
                     if (!decoded) {
                         // The attempts count from 1, so a server whose replies never decode gets
                         // 4 login checks, each sent as soon as the one before has failed.
                         if (attempt < SecedeUtil::kMaxAttempts)
                             checkThenDelete(shared, url, values, attempt + 1);
                         return;
                     }
                     // Only ECode 0 together with a User leads to the deletion; any other decoded
                     // reply ends this server's exchange without a re-send.
                     if (!decoded->is_object() || !decoded->contains("ECode") ||
                         cls::utils::jsonInt(*decoded, "ECode", -1) != 0 || !decoded->contains("User"))
                         return;
                     const std::string cookie = cls::utils::jsonText(*decoded, "Cookie");
                     // Sent once; its reply is dropped whatever it says.
                     shared->post(url, "DeleteUser", {}, cookie, [](libs::model::PostReply) {});
                 });
}

}  // namespace libs::utils
