/*
 * Polls a notice file over HTTP and hands newer notices to the ticker. timerRequest sends the
 * first request and starts the repeating timer; each request notes the last version shown, and
 * received compares the parsed reply with it, queues the text and stores the new version. A failed
 * or unreadable reply changes nothing, so the next poll tries again.
 */
#include "libs/utils/ServerNotificationUtil.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "cls/utils/JsonRead.hpp"
#include "cls/utils/StringEx.hpp"
#include "config.hpp"
#include "libs/utils/MyAuth.hpp"
#include "libs/utils/VerUtil.hpp"
#include "platform/store/BoundedJson.hpp"

namespace libs::utils {

namespace {

constexpr double kLargestVersion = 9.0e15;  // whole numbers a double holds exactly

// An absent key and a value that is no number give the same empty result, so the caller needs one
// test for both.
std::optional<double> numberOf(const nlohmann::json& object, const char* key) {
    const nlohmann::json* value = cls::utils::jsonField(object, key);
    return value ? versionNumber(*value) : std::nullopt;
}

}  // namespace

std::optional<ServerNotice> parseServerNotice(const std::string& body) {
    const nlohmann::json doc = platform::parseBoundedJson(body);
    if (!doc.is_object()) return std::nullopt;
    const auto count = numberOf(doc, "count");
    const auto version = numberOf(doc, "ver");
    const nlohmann::json* msg = cls::utils::jsonField(doc, "msg");
    if (!count || !version || !msg || !msg->is_string()) return std::nullopt;
    // The last version shown is stored as a whole number: a fractional one would be stored cut down and
    // shown again on every poll. A count from the file is capped so that no notice holds the ticker for good.
    if (*version != std::floor(*version) || std::fabs(*version) > kLargestVersion) return std::nullopt;
    ServerNotice notice;
    // The cast is exact: only whole numbers up to 9.0e15 get here, and that is below 2^53.
    notice.version = static_cast<int64_t>(*version);
    // Clamped as a double before the cast, so a huge count cannot overflow the int: 1e12 becomes
    // 100, 0 becomes 1, and 2.7 is cut to 2.
    notice.passes =
        static_cast<int>(std::clamp(*count, 1.0, static_cast<double>(ServerNotificationUtil::kMaxPasses)));
    notice.text = cls::utils::StringEx::utf8_decode(msg->get_ref<const std::string&>());
    return notice;
}

// std::to_string writes six decimals, so a quarter of a second gives 0.250000.
std::string processorSecondsText() {
    return std::to_string(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

ServerNotificationUtil::ServerNotificationUtil(const config::Application& application, MyAuth& auth,
                                               PushNotice& ticker, platform::HttpTransport& http,
                                               platform::Timers& timers)
    : application_(application), auth_(auth), ticker_(ticker), http_(http), timers_(timers) {}

ServerNotificationUtil::~ServerNotificationUtil() {
    // Both the timer and the request call back into this object, so neither may outlive it.
    timer_.cancel();
    if (inFlight_) http_.cancel(*inFlight_);
}

void ServerNotificationUtil::timerRequest() {
    if (timer_.isActive()) return;
    request();
    timer_ = timers_.schedule(
        kPollMs, [this](int) { request(); }, platform::Timers::kForever);
}

void ServerNotificationUtil::request() {
    // The target counts from 1 and the address table from 0, so target 1 reads entry 0; a target
    // below 1 or past the table must not get here.
    const std::string& base =
        application_.server.serverNotificationUrl[static_cast<std::size_t>(application_.target - 1)];
    // Without an address for the target the timer keeps running, but no request leaves.
    if (base.empty()) return;
    const std::optional<int64_t> shown = auth_.serverNotificationVer();
    inFlight_ = http_.send(platform::HttpRequest::get(base + "?" + processorSecondsText(), kTimeoutMs),
                           [this, shown](const platform::HttpResponse& response) {
                               // Cleared before the reply is handled, so waiting() is already
                               // false and the destructor does not cancel a finished request.
                               inFlight_.reset();
                               received(shown, response);
                           });
}

void ServerNotificationUtil::received(std::optional<int64_t> shownVersion,
                                      const platform::HttpResponse& response) {
    if (!response.isReply() || response.status != 200) {
        log_.debug("no notice",
                   response.isReply() ? nlohmann::json(response.status) : nlohmann::json(response.error));
        return;
    }
    const auto notice = parseServerNotice(response.body);
    if (!notice) {
        log_.warn("notice file not readable");
        return;
    }
    // With version 7 stored, a notice of version 7 or lower is dropped; with none stored, any
    // version counts as new.
    if (shownVersion && *shownVersion >= notice->version) return;
    ticker_.push({notice->text, notice->passes});
    // Stored as soon as the text is queued, not when it has scrolled through, or the next poll
    // could queue it again.
    auth_.setServerNotificationVer(notice->version);
    auth_.save();
}

}  // namespace libs::utils
