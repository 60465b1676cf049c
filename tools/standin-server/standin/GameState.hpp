#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

namespace standin {

// A player's account on the login server: an account-platform login (user id and password) or a messenger
// login (messenger user id). The password is kept only as a salted hash.
struct Account {
    std::string guid;
    std::string userId;
    std::string talpoId;  // set for messenger accounts
    std::string passwordSalt;
    std::string passwordHash;
};

// A character on one game server. `user` is the user record with the server's own state under "ServerState";
// `heroes` the hero list as the client receives it.
struct Character {
    std::int64_t id = 0;
    std::string guid;
    nlohmann::json user;
    nlohmann::json heroes;
    std::int64_t attendanceWeek = 0;  // yyyymmdd of the Monday the mask belongs to
    int attendance = 0;               // bit n: day n of that week (0 Monday) attended
};

// The user record as the client receives it (without the server's own state).
nlohmann::json clientUser(const Character& character);

// Every account and character, in memory, optionally saved to and loaded from a JSON file.
class GameState {
  public:
    Account* accountByGuid(const std::string& guid);
    Account* accountWhere(const std::function<bool(const Account&)>& match);
    Account* accountByUserId(const std::string& userId);
    Account* accountByTalpoId(const std::string& talpoId);
    Account& addAccount(Account account);

    Character* character(int serverId, const std::string& guid);
    Character* characterByName(int serverId, const std::string& name);
    Character* characterById(int serverId, std::int64_t id);
    Character& addCharacter(int serverId, Character character);
    void removeCharacter(int serverId, const std::string& guid);
    bool hasAnyCharacter(const std::string& guid) const;

    // Ids of characters and heroes, unique in this state.
    std::int64_t nextId() { return ++lastId_; }
    // A store proof is accepted once, also across restarts of the server.
    bool proofUsed(const std::string& proof) const { return usedProofs_.contains(proof); }
    void useProof(const std::string& proof) { usedProofs_.insert(proof); }

    // What a game server keeps for all its players together (the trade market), saved with the rest; an
    // empty object at first.
    nlohmann::json& serverRecord(int serverId);

    nlohmann::json toJson() const;
    // Throws std::runtime_error for a document of another shape.
    static GameState fromJson(const nlohmann::json& document);

    // Writes the file atomically (temporary file, then rename, then the folder synced); throws
    // std::runtime_error on failure.
    void save(const std::filesystem::path& path) const;
    // Removes the temporaries of saves that were cut off, then loads the file. An absent file gives an empty
    // state; an unreadable or malformed one throws std::runtime_error.
    static GameState load(const std::filesystem::path& path);

  private:
    // The temporaries "<file>.tmp.*" beside the state file.
    static void sweepTemporaries(const std::filesystem::path& path);

    std::map<std::string, Account> accounts_;                      // by guid
    std::map<std::pair<int, std::string>, Character> characters_;  // by server id and guid
    std::set<std::string> usedProofs_;
    std::map<int, nlohmann::json> serverRecords_;  // by server id
    std::int64_t lastId_ = 0;
};

}  // namespace standin
