#include "standin/GameState.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace standin {

nlohmann::json clientUser(const Character& character) {
    nlohmann::json user = character.user;
    if (user.is_object()) user.erase("ServerState");
    return user;
}

Account* GameState::accountByGuid(const std::string& guid) {
    const auto it = accounts_.find(guid);
    return it == accounts_.end() ? nullptr : &it->second;
}

Account* GameState::accountWhere(const std::function<bool(const Account&)>& match) {
    for (auto& [guid, account] : accounts_) {
        if (match(account)) return &account;
    }
    return nullptr;
}

Account* GameState::accountByUserId(const std::string& userId) {
    return accountWhere([&](const Account& a) { return a.talpoId.empty() && a.userId == userId; });
}

Account* GameState::accountByTalpoId(const std::string& talpoId) {
    return accountWhere([&](const Account& a) { return !a.talpoId.empty() && a.talpoId == talpoId; });
}

Account& GameState::addAccount(Account account) {
    const std::string guid = account.guid;
    return accounts_.insert_or_assign(guid, std::move(account)).first->second;
}

Character* GameState::character(int serverId, const std::string& guid) {
    const auto it = characters_.find({serverId, guid});
    return it == characters_.end() ? nullptr : &it->second;
}

Character* GameState::characterByName(int serverId, const std::string& name) {
    for (auto& [key, character] : characters_) {
        if (key.first == serverId && character.user.value("Name", "") == name) return &character;
    }
    return nullptr;
}

Character* GameState::characterById(int serverId, std::int64_t id) {
    for (auto& [key, character] : characters_) {
        if (key.first == serverId && character.id == id) return &character;
    }
    return nullptr;
}

Character& GameState::addCharacter(int serverId, Character character) {
    const std::string guid = character.guid;
    return characters_.insert_or_assign({serverId, guid}, std::move(character)).first->second;
}

void GameState::removeCharacter(int serverId, const std::string& guid) {
    characters_.erase({serverId, guid});
}

nlohmann::json& GameState::serverRecord(int serverId) {
    nlohmann::json& record = serverRecords_[serverId];
    if (!record.is_object()) record = nlohmann::json::object();
    return record;
}

bool GameState::hasAnyCharacter(const std::string& guid) const {
    for (const auto& [key, character] : characters_) {
        if (key.second == guid) return true;
    }
    return false;
}

nlohmann::json GameState::toJson() const {
    nlohmann::json accounts = nlohmann::json::array();
    for (const auto& [guid, account] : accounts_) {
        accounts.push_back({{"guid", account.guid},
                            {"userId", account.userId},
                            {"talpoId", account.talpoId},
                            {"passwordSalt", account.passwordSalt},
                            {"passwordHash", account.passwordHash}});
    }
    nlohmann::json characters = nlohmann::json::array();
    for (const auto& [key, character] : characters_) {
        characters.push_back({{"serverId", key.first},
                              {"id", character.id},
                              {"guid", character.guid},
                              {"user", character.user},
                              {"heroes", character.heroes},
                              {"attendanceWeek", character.attendanceWeek},
                              {"attendance", character.attendance}});
    }
    nlohmann::json servers = nlohmann::json::array();
    for (const auto& [serverId, record] : serverRecords_)
        servers.push_back({{"serverId", serverId}, {"record", record}});
    return {{"lastId", lastId_},
            {"accounts", accounts},
            {"characters", characters},
            {"usedProofs", usedProofs_},
            {"servers", servers}};
}

GameState GameState::fromJson(const nlohmann::json& document) {
    GameState state;
    try {
        state.lastId_ = document.at("lastId").get<std::int64_t>();
        for (const auto& entry : document.at("accounts")) {
            state.addAccount(
                Account{entry.at("guid").get<std::string>(), entry.at("userId").get<std::string>(),
                        entry.at("talpoId").get<std::string>(), entry.at("passwordSalt").get<std::string>(),
                        entry.at("passwordHash").get<std::string>()});
        }
        for (const auto& entry : document.at("characters")) {
            state.addCharacter(
                entry.at("serverId").get<int>(),
                Character{entry.at("id").get<std::int64_t>(), entry.at("guid").get<std::string>(),
                          entry.at("user"), entry.at("heroes"),
                          entry.at("attendanceWeek").get<std::int64_t>(), entry.at("attendance").get<int>()});
        }
        // Files saved before proofs were kept have none.
        if (document.contains("usedProofs"))
            state.usedProofs_ = document.at("usedProofs").get<std::set<std::string>>();
        // Files written before the servers kept records of their own have none.
        for (const auto& entry : document.value("servers", nlohmann::json::array()))
            state.serverRecords_[entry.at("serverId").get<int>()] = entry.at("record");
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("malformed state: ") + error.what());
    }
    return state;
}

void GameState::save(const std::filesystem::path& path) const {
    // A text that slipped past the checks is written with replacement characters rather than stopping
    // every later save.
    const std::string text = toJson().dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string temporary = path.string() + ".tmp.XXXXXX";
    // Created owner-only (mkostemp uses mode 0600), synced before the rename, removed on any failure.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot create a temporary beside " + path.string());
    std::string_view rest = text;
    bool written = true;
    while (written && !rest.empty()) {
        const ssize_t count = ::write(fd, rest.data(), rest.size());
        if (count < 0 && errno == EINTR) continue;
        written = count > 0;
        if (written) rest.remove_prefix(static_cast<std::size_t>(count));
    }
    written = written && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    std::error_code error;
    if (written) std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        ::unlink(temporary.c_str());
        throw std::runtime_error("cannot replace state file " + path.string() +
                                 (error ? ": " + error.message() : std::string()));
    }
    // The rename is durable once the folder that holds the name is synced too.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0) ::close(dir);
    if (!synced) throw std::runtime_error("cannot sync the folder of state file " + path.string());
}

void GameState::sweepTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string prefix = path.filename().string() + ".tmp.";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && entry.is_regular_file(error))
            std::filesystem::remove(entry.path(), error);
    }
}

GameState GameState::load(const std::filesystem::path& path) {
    sweepTemporaries(path);
    if (!std::filesystem::exists(path)) return {};
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read state file " + path.string());
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded()) throw std::runtime_error("state file " + path.string() + " is not JSON");
    return fromJson(document);
}

}  // namespace standin
