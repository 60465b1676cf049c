#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace standin {

// Whose login a cookie carries, and where it is valid: one game server, or every game server (`kAnyServer`,
// the development "Login").
struct Session {
    static constexpr int kAnyServer = 0;
    int serverId = kAnyServer;
    std::string guid;

    bool validOn(int server) const { return serverId == kAnyServer || serverId == server; }
};

// Issues and checks the login cookies. A cookie is a random nonce and an HMAC of nonce, server and account
// under the signing key; it is valid while it is signed right, has not been revoked (logout) and has been
// used within kIdleLimit (idle cookies are dropped, so the server does not grow with every login).
class Sessions {
  public:
    using Now = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::minutes kIdleLimit{30};

    explicit Sessions(std::string signingKey, Now now = &std::chrono::steady_clock::now)
        : signingKey_(std::move(signingKey)), now_(std::move(now)) {}

    std::string issue(int serverId, const std::string& guid);
    // The cookie's session, which counts as a use of it.
    std::optional<Session> find(const std::string& cookie);
    std::size_t size() const { return live_.size(); }
    void revoke(const std::string& cookie);
    // Drops every cookie of the account on that server (the character was deleted).
    void revokeAll(int serverId, const std::string& guid);

  private:
    struct Live {
        Session session;
        std::chrono::steady_clock::time_point lastUse;
    };

    std::string signature(const std::string& nonce, int serverId, const std::string& guid) const;
    void dropIdle(std::chrono::steady_clock::time_point now);

    std::string signingKey_;
    Now now_;
    std::map<std::string, Live> live_;
};

}  // namespace standin
