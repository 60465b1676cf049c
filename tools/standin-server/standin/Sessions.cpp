/*
 * Issues signed cookies and keeps each in `live_` until it is revoked or idle too long. A cookie
 * must both be in that map and carry a matching signature, and the idle sweep runs on each issue()
 * and find(), not on a timer.
 */
#include "standin/Sessions.hpp"

#include "standin/Crypto.hpp"

namespace standin {

std::string Sessions::signature(const std::string& nonce, int serverId, const std::string& guid) const {
    return hmacSha256Hex(signingKey_, nonce + ":" + std::to_string(serverId) + ":" + guid);
}

void Sessions::dropIdle(std::chrono::steady_clock::time_point now) {
    std::erase_if(live_, [&](const auto& entry) { return now - entry.second.lastUse > kIdleLimit; });
}

std::string Sessions::issue(int serverId, const std::string& guid) {
    const auto now = now_();
    dropIdle(now);
    const std::string nonce = randomHex(16);
    std::string cookie = nonce + "." + signature(nonce, serverId, guid);
    live_[cookie] = Live{Session{serverId, guid}, now};
    return cookie;
}

std::optional<Session> Sessions::find(const std::string& cookie) {
    const auto now = now_();
    // The sweep comes before the lookup, or a cookie past the limit would be found and renewed.
    dropIdle(now);
    const auto it = live_.find(cookie);
    if (it == live_.end()) return std::nullopt;
    const std::size_t dot = cookie.find('.');
    if (dot == std::string::npos) return std::nullopt;
    const Session& session = it->second.session;
    // The signature is recomputed for the stored server and account; a mismatch returns before
    // `lastUse` is renewed.
    if (!equalConstantTime(cookie.substr(dot + 1),
                           signature(cookie.substr(0, dot), session.serverId, session.guid))) {
        return std::nullopt;
    }
    it->second.lastUse = now;
    return session;
}

void Sessions::revoke(const std::string& cookie) {
    live_.erase(cookie);
}

void Sessions::revokeAll(int serverId, const std::string& guid) {
    std::erase_if(live_, [&](const auto& entry) {
        return entry.second.session.serverId == serverId && entry.second.session.guid == guid;
    });
}

}  // namespace standin
