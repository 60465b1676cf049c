#pragma once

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
// under the signing key; it is valid while it is signed right and has not been revoked (logout).
class Sessions {
  public:
    explicit Sessions(std::string signingKey) : signingKey_(std::move(signingKey)) {}

    std::string issue(int serverId, const std::string& guid);
    std::optional<Session> find(const std::string& cookie) const;
    void revoke(const std::string& cookie);
    // Drops every cookie of the account on that server (the character was deleted).
    void revokeAll(int serverId, const std::string& guid);

  private:
    std::string signature(const std::string& nonce, int serverId, const std::string& guid) const;

    std::string signingKey_;
    std::map<std::string, Session> live_;
};

}  // namespace standin
