#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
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

// Writes all of `text` to the file descriptor; false when a write fails.
bool writeAll(int fd, std::string_view text);
// Syncs the folder that holds `path`, so a name made or replaced in it is durable; false on failure.
bool syncFolderOf(const std::filesystem::path& path);

// Writes a document to the file atomically (temporary file, then rename, then the folder synced); returns its
// size in bytes, throws std::runtime_error on failure.
std::size_t saveDocument(const std::filesystem::path& path, const nlohmann::json& document);
// Removes the temporaries "<file>.tmp.*" of saves that were cut off, then reads the file: null when it is
// absent; throws std::runtime_error for an unreadable file or one that is not JSON.
nlohmann::json loadDocument(const std::filesystem::path& path);

// A one-store transaction id as "GetTId" handed it out: to whom, and the product of the "CoinChargeTry" that
// followed it (empty until then).
struct IssuedTransaction {
    int serverId = 0;
    std::int64_t characterId = 0;
    std::string productId;
};

// Every account and character, in memory, optionally saved to and loaded from a JSON file. Whatever a
// command may have changed (every record handed out for writing) is told by `takeChanges`, in the shape of
// the file, so a journal can keep it without writing the rest.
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
    std::int64_t nextId();
    // A store proof is accepted once, also across restarts of the server.
    bool proofUsed(const std::string& proof) const { return usedProofs_.contains(proof); }
    void useProof(const std::string& proof);

    // A one-store transaction id for the character, never handed out before, also across restarts.
    std::string issueTransaction(int serverId, std::int64_t characterId);
    // Binds the product to the character's newest transaction id that has none yet; false without one.
    bool bindTransaction(int serverId, std::int64_t characterId, const std::string& productId);
    std::optional<IssuedTransaction> transaction(const std::string& id) const;

    // What a game server keeps for all its players together (the trade market), saved with the rest; an
    // empty object at first.
    nlohmann::json& serverRecord(int serverId);

    nlohmann::json toJson() const;
    // Throws std::runtime_error for a document of another shape.
    static GameState fromJson(const nlohmann::json& document);

    // The records changed since the last call, as a document of the file's shape holding only them (empty
    // when nothing changed); `merge` of it on the state as it was gives the state as it is.
    nlohmann::json takeChanges();
    // Takes the records of a document of the file's shape over, as they are there. Throws
    // std::runtime_error for a malformed one.
    void merge(const nlohmann::json& document);

    // Writes the file atomically (temporary file, then rename, then the folder synced); throws
    // std::runtime_error on failure.
    void save(const std::filesystem::path& path) const;
    // Removes the temporaries of saves that were cut off, then loads the file. An absent file gives an empty
    // state; an unreadable or malformed one throws std::runtime_error.
    static GameState load(const std::filesystem::path& path);

  private:
    std::map<std::string, Account> accounts_;                      // by guid
    std::map<std::pair<int, std::string>, Character> characters_;  // by server id and guid
    std::set<std::string> usedProofs_;
    std::map<int, nlohmann::json> serverRecords_;            // by server id
    std::map<std::string, IssuedTransaction> transactions_;  // by id
    std::int64_t lastId_ = 0;
    std::int64_t lastTransaction_ = 0;

    // Records handed out for writing since the last `takeChanges`, and what was last told of each, so a
    // record read but left as it was is not told again.
    std::set<std::string> touchedAccounts_;
    std::set<std::pair<int, std::string>> touchedCharacters_, removedCharacters_;
    std::set<int> touchedServers_;
    std::set<std::string> newProofs_, touchedTransactions_;
    bool countersTouched_ = false;
    std::unordered_map<std::string, nlohmann::json> told_;
};

}  // namespace standin
