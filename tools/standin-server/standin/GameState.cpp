/*
 * Keeps accounts, characters, server records, used proofs and transaction ids in memory and turns
 * them into JSON and back. A lookup that hands out a writable record also marks its key as
 * touched. takeChanges walks the marks, compares accounts, characters and server records with the
 * copies in told_, returns what differs and clears the marks. merge puts such a document, or a
 * full one from toJson, back into a state. The free functions near the end replace the file on
 * disk and read it again, and save and load join them to the state.
 */
#include "standin/GameState.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace standin {

// Works on a copy, so the character keeps its ServerState. The object check is needed because
// erasing by key throws on other JSON types.
nlohmann::json clientUser(const Character& character) {
    nlohmann::json user = character.user;
    if (user.is_object()) user.erase("ServerState");
    return user;
}

namespace {

// Added to a counter that is raised first, so the first id is TID1000000001. The numbers have ten
// digits from the start, which the text order in bindTransaction relies on.
constexpr std::int64_t kFirstTransaction = 1000000000;

nlohmann::json accountJson(const Account& account) {
    return {{"guid", account.guid},
            {"userId", account.userId},
            {"talpoId", account.talpoId},
            {"passwordSalt", account.passwordSalt},
            {"passwordHash", account.passwordHash}};
}

// The server id is passed in because a Character does not hold it. merge and the comparison in
// takeChanges read these same key names, so they have to change together.
nlohmann::json characterJson(int serverId, const Character& character) {
    return {{"serverId", serverId},
            {"id", character.id},
            {"guid", character.guid},
            {"user", character.user},
            {"heroes", character.heroes},
            {"attendanceWeek", character.attendanceWeek},
            {"attendance", character.attendance}};
}

nlohmann::json transactionJson(const std::string& id, const IssuedTransaction& transaction) {
    return {{"id", id},
            {"serverId", transaction.serverId},
            {"characterId", transaction.characterId},
            {"productId", transaction.productId}};
}

// Every record kind of the file under its key, in the order written.
constexpr const char* kAccounts = "accounts";
constexpr const char* kCharacters = "characters";
// Written by takeChanges alone; a full document from toJson shows a removal by leaving the
// character out.
constexpr const char* kRemovedCharacters = "removedCharacters";
constexpr const char* kServers = "servers";
constexpr const char* kUsedProofs = "usedProofs";
constexpr const char* kTransactions = "transactions";

// A missing list reads as an empty one, so merge can take a document with just a few kinds. The
// empty array is static because the returned reference must outlive the call.
const nlohmann::json& listOf(const nlohmann::json& document, const char* key) {
    static const nlohmann::json none = nlohmann::json::array();
    return document.contains(key) ? document.at(key) : none;
}

}  // namespace

// The guid is marked even if the caller only reads; takeChanges drops it later when nothing
// differs. The pointer survives the adding of other accounts, since map nodes do not move. Look
// the account up again after takeChanges: a write through an older pointer leaves no mark.
Account* GameState::accountByGuid(const std::string& guid) {
    const auto it = accounts_.find(guid);
    if (it == accounts_.end()) return nullptr;
    touchedAccounts_.insert(guid);
    return &it->second;
}

// Scans in guid order, so among several matches the smallest guid wins. Accounts tested on the way
// are not marked.
Account* GameState::accountWhere(const std::function<bool(const Account&)>& match) {
    for (auto& [guid, account] : accounts_) {
        if (!match(account)) continue;
        touchedAccounts_.insert(guid);
        return &account;
    }
    return nullptr;
}

// Messenger accounts are passed over, even if their userId is equal.
Account* GameState::accountByUserId(const std::string& userId) {
    return accountWhere([&](const Account& a) { return a.talpoId.empty() && a.userId == userId; });
}

// The emptiness check keeps an empty argument from matching accounts that have no messenger id.
Account* GameState::accountByTalpoId(const std::string& talpoId) {
    return accountWhere([&](const Account& a) { return !a.talpoId.empty() && a.talpoId == talpoId; });
}

// An account with the same guid is replaced, which is how merge brings in a changed record.
Account& GameState::addAccount(Account account) {
    // Copied first, so the key does not depend on an account that is being moved from.
    const std::string guid = account.guid;
    touchedAccounts_.insert(guid);
    return accounts_.insert_or_assign(guid, std::move(account)).first->second;
}

Character* GameState::character(int serverId, const std::string& guid) {
    const auto it = characters_.find({serverId, guid});
    if (it == characters_.end()) return nullptr;
    touchedCharacters_.insert(it->first);
    return &it->second;
}

// A linear scan, since the map is ordered by server id and guid. A missing name compares as empty
// text.
Character* GameState::characterByName(int serverId, const std::string& name) {
    for (auto& [key, character] : characters_) {
        if (key.first != serverId || character.user.value("Name", "") != name) continue;
        touchedCharacters_.insert(key);
        return &character;
    }
    return nullptr;
}

Character* GameState::characterById(int serverId, std::int64_t id) {
    for (auto& [key, character] : characters_) {
        if (key.first != serverId || character.id != id) continue;
        touchedCharacters_.insert(key);
        return &character;
    }
    return nullptr;
}

Character& GameState::addCharacter(int serverId, Character character) {
    const std::pair<int, std::string> key{serverId, character.guid};
    touchedCharacters_.insert(key);
    // Cancels a removal not yet told. Otherwise the next changes would list the character as both
    // present and removed, and merge, which handles removals last, would delete it.
    removedCharacters_.erase(key);
    return characters_.insert_or_assign(key, std::move(character)).first->second;
}

void GameState::removeCharacter(int serverId, const std::string& guid) {
    // An unknown character leaves no trace, so no removal is told for it.
    if (characters_.erase({serverId, guid}) == 0) return;
    touchedCharacters_.erase({serverId, guid});
    removedCharacters_.insert({serverId, guid});
}

// Raised before it is returned: a fresh state hands out 1 first and never 0.
std::int64_t GameState::nextId() {
    countersTouched_ = true;
    return ++lastId_;
}

void GameState::useProof(const std::string& proof) {
    // Only a proof not seen before becomes news, so using one twice does not tell it twice.
    if (usedProofs_.insert(proof).second) newProofs_.insert(proof);
}

std::string GameState::issueTransaction(int serverId, std::int64_t characterId) {
    // Has the raised counter told with the next changes, so a state restored from them does not
    // issue this id again.
    countersTouched_ = true;
    const std::string id = "TID" + std::to_string(kFirstTransaction + ++lastTransaction_);
    transactions_[id] = IssuedTransaction{serverId, characterId, ""};
    touchedTransactions_.insert(id);
    return id;
}

// Walks the ids backwards and takes the first one of this character without a product. If
// TID1000000003 is bound already and TID1000000002 is not, the latter gets the product.
bool GameState::bindTransaction(int serverId, std::int64_t characterId, const std::string& productId) {
    // Ids of one length order as their numbers do: the newest comes last.
    for (auto it = transactions_.rbegin(); it != transactions_.rend(); ++it) {
        IssuedTransaction& issued = it->second;
        if (issued.serverId != serverId || issued.characterId != characterId || !issued.productId.empty())
            continue;
        issued.productId = productId;
        touchedTransactions_.insert(it->first);
        return true;
    }
    return false;
}

// Returns a copy and marks nothing, so changes to the result do not reach the state.
std::optional<IssuedTransaction> GameState::transaction(const std::string& id) const {
    const auto it = transactions_.find(id);
    if (it == transactions_.end()) return std::nullopt;
    return it->second;
}

// The first call for a server creates a null value, which is turned into an object so callers can
// set keys at once. The server is marked even for a plain read.
nlohmann::json& GameState::serverRecord(int serverId) {
    touchedServers_.insert(serverId);
    nlohmann::json& record = serverRecords_[serverId];
    if (!record.is_object()) record = nlohmann::json::object();
    return record;
}

// Looks across all servers; the guid is the second half of the key, so the map's order cannot
// shorten the search.
bool GameState::hasAnyCharacter(const std::string& guid) const {
    for (const auto& [key, character] : characters_) {
        if (key.second == guid) return true;
    }
    return false;
}

nlohmann::json GameState::toJson() const {
    nlohmann::json accounts = nlohmann::json::array();
    for (const auto& [guid, account] : accounts_) accounts.push_back(accountJson(account));
    nlohmann::json characters = nlohmann::json::array();
    for (const auto& [key, character] : characters_)
        characters.push_back(characterJson(key.first, character));
    nlohmann::json servers = nlohmann::json::array();
    for (const auto& [serverId, record] : serverRecords_)
        servers.push_back({{"serverId", serverId}, {"record", record}});
    nlohmann::json transactions = nlohmann::json::array();
    for (const auto& [id, transaction] : transactions_)
        transactions.push_back(transactionJson(id, transaction));
    return {{"lastId", lastId_},          {"lastTransaction", lastTransaction_},
            {kAccounts, accounts},        {kCharacters, characters},
            {kUsedProofs, usedProofs_},   {kServers, servers},
            {kTransactions, transactions}};
}

// Insists on three keys that merge would let pass, because a partial document is fine as a change
// but not as a whole state. Draining the changes afterwards also fills told_, so a loaded account
// or character that is merely read later is not told.
GameState GameState::fromJson(const nlohmann::json& document) {
    GameState state;
    if (!document.is_object() || !document.contains("lastId") || !document.contains(kAccounts) ||
        !document.contains(kCharacters))
        throw std::runtime_error("malformed state: lastId, accounts or characters missing");
    state.merge(document);
    // What was loaded is saved already.
    state.takeChanges();
    return state;
}

// Values in the document overwrite those held, counters included, so change documents must be
// merged in the order they were taken. Records ahead of a malformed one have been taken over by
// the time it throws.
void GameState::merge(const nlohmann::json& document) {
    try {
        if (document.contains("lastId")) lastId_ = document.at("lastId").get<std::int64_t>();
        // Files saved before transaction ids were kept have none.
        if (document.contains("lastTransaction"))
            lastTransaction_ = document.at("lastTransaction").get<std::int64_t>();
        for (const auto& entry : listOf(document, kAccounts)) {
            addAccount(Account{entry.at("guid").get<std::string>(), entry.at("userId").get<std::string>(),
                               entry.at("talpoId").get<std::string>(),
                               entry.at("passwordSalt").get<std::string>(),
                               entry.at("passwordHash").get<std::string>()});
        }
        for (const auto& entry : listOf(document, kCharacters)) {
            addCharacter(
                entry.at("serverId").get<int>(),
                Character{entry.at("id").get<std::int64_t>(), entry.at("guid").get<std::string>(),
                          entry.at("user"), entry.at("heroes"),
                          entry.at("attendanceWeek").get<std::int64_t>(), entry.at("attendance").get<int>()});
        }
        // Each entry is a pair of server id and guid, as takeChanges writes it.
        for (const auto& entry : listOf(document, kRemovedCharacters))
            removeCharacter(entry.at(0).get<int>(), entry.at(1).get<std::string>());
        // Files saved before proofs were kept have none.
        for (const auto& proof : listOf(document, kUsedProofs)) useProof(proof.get<std::string>());
        // Files written before the servers kept records of their own have none.
        for (const auto& entry : listOf(document, kServers))
            serverRecords_[entry.at("serverId").get<int>()] = entry.at("record");
        for (const auto& entry : listOf(document, kTransactions))
            transactions_[entry.at("id").get<std::string>()] = IssuedTransaction{
                entry.at("serverId").get<int>(), entry.at("characterId").get<std::int64_t>(),
                entry.at("productId").get<std::string>()};
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("malformed state: ") + error.what());
    }
}

nlohmann::json GameState::takeChanges() {
    nlohmann::json changes = nlohmann::json::object();
    // A record is told when it differs from what was told of it last.
    const auto tell = [&](const char* list, const std::string& key, nlohmann::json record) {
        // A key seen for the first time yields null, which differs from any record, so a new
        // record is told. The leading letter of the key keeps accounts, characters and servers
        // apart in the one map.
        nlohmann::json& told = told_[key];
        if (told == record) return;
        told = record;
        changes[list].push_back(std::move(record));
    };
    for (const std::string& guid : touchedAccounts_)
        if (const auto it = accounts_.find(guid); it != accounts_.end())
            tell(kAccounts, "a" + guid, accountJson(it->second));
    for (const auto& key : touchedCharacters_) {
        const auto it = characters_.find(key);
        if (it == characters_.end()) continue;
        // Compared field by field: a character's record is the largest, and most commands leave it as it was.
        const Character& character = it->second;
        // Guid abc on server 2 has the key c2:abc.
        nlohmann::json& told = told_["c" + std::to_string(key.first) + ":" + key.second];
        if (told.is_object() && told["user"] == character.user && told["heroes"] == character.heroes &&
            told["id"] == character.id && told["attendanceWeek"] == character.attendanceWeek &&
            told["attendance"] == character.attendance)
            continue;
        told = characterJson(key.first, character);
        changes[kCharacters].push_back(told);
    }
    // The remembered copy goes too; otherwise a character added again later with equal content
    // would be taken for unchanged and not told.
    for (const auto& [serverId, guid] : removedCharacters_) {
        told_.erase("c" + std::to_string(serverId) + ":" + guid);
        changes[kRemovedCharacters].push_back({serverId, guid});
    }
    for (const int serverId : touchedServers_)
        tell(kServers, "s" + std::to_string(serverId),
             {{"serverId", serverId}, {"record", serverRecords_[serverId]}});
    // Proofs and transactions skip the comparison with told_: they are marked just when they are
    // added or bound.
    if (!newProofs_.empty()) changes[kUsedProofs] = newProofs_;
    for (const std::string& id : touchedTransactions_)
        changes[kTransactions].push_back(transactionJson(id, transactions_.at(id)));
    if (countersTouched_) {
        changes["lastId"] = lastId_;
        changes["lastTransaction"] = lastTransaction_;
    }
    // The marks start afresh, while told_ stays as the base for the next comparison.
    touchedAccounts_.clear();
    touchedCharacters_.clear();
    removedCharacters_.clear();
    touchedServers_.clear();
    newProofs_.clear();
    touchedTransactions_.clear();
    countersTouched_ = false;
    return changes;
}

// One write may take just part of the text: if 4 of 10 bytes go out, the view shrinks to the other
// 6 and the loop goes on.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(fd, text.data(), text.size());
        if (count < 0 && errno == EINTR) continue;
        // Zero counts as failure as well, since retrying without progress could loop forever.
        if (count <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

bool syncFolderOf(const std::filesystem::path& path) {
    // A bare file name has no parent path, so the current folder stands in for it.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0) ::close(dir);
    return synced;
}

// A failure to sync the folder throws after the rename, when the path already names the new
// content.
std::size_t saveDocument(const std::filesystem::path& path, const nlohmann::json& document) {
    // A text that slipped past the checks is written with replacement characters rather than stopping
    // every later save.
    const std::string text = document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Placed beside the target because a rename cannot cross file systems. mkostemp overwrites the
    // six X in this string, so it then holds the real name.
    std::string temporary = path.string() + ".tmp.XXXXXX";
    // Created owner-only (mkostemp uses mode 0600), synced before the rename, removed on any failure.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot create a temporary beside " + path.string());
    bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    // close stands first so that it runs even when writing failed; its own failure counts too.
    written = ::close(fd) == 0 && written;
    std::error_code error;
    if (written) std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        ::unlink(temporary.c_str());
        throw std::runtime_error("cannot replace state file " + path.string() +
                                 (error ? ": " + error.message() : std::string()));
    }
    // The rename is durable once the folder that holds the name is synced too.
    if (!syncFolderOf(path))
        throw std::runtime_error("cannot sync the folder of state file " + path.string());
    return text.size();
}

// Must not run while a save to the same path is under way, as it would remove that save's
// temporary before the rename.
nlohmann::json loadDocument(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string prefix = path.filename().string() + ".tmp.";
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && entry.is_regular_file(error))
            std::filesystem::remove(entry.path(), error);
    }
    if (!std::filesystem::exists(path)) return nullptr;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read state file " + path.string());
    // Parsing without exceptions gives a discarded value for bad text, an empty file included.
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded()) throw std::runtime_error("state file " + path.string() + " is not JSON");
    return document;
}

// Leaves the marks alone, so takeChanges still tells afterwards what this file already holds.
void GameState::save(const std::filesystem::path& path) const {
    saveDocument(path, toJson());
}

GameState GameState::load(const std::filesystem::path& path) {
    const nlohmann::json document = loadDocument(path);
    return document.is_null() ? GameState() : fromJson(document);
}

}  // namespace standin
