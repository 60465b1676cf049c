#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "standin/World.hpp"

namespace standin {

// The two kinds of base address: the login server and the game servers.
enum class ServerKind { Login, Game, Any };
// The two files a command may be posted to.
enum class Endpoint { Gateway, Msg };

// Thrown by a handler (or the value readers) to answer {"ECode": code}.
struct CommandError {
    int code;
};

// One request as a handler sees it.
class CommandContext {
  public:
    CommandContext(World& world, int serverId, const std::vector<std::string>& values,
                   std::optional<Session> session, std::string cookie)
        : world(world),
          serverId(serverId),
          session(std::move(session)),
          cookie(std::move(cookie)),
          values_(values) {}

    World& world;
    const int serverId;  // 0 for the login server
    const std::optional<Session> session;
    const std::string cookie;

    std::size_t valueCount() const { return values_.size(); }
    // Value i as text; "" when absent.
    std::string text(std::size_t i) const;
    // Value i as a whole number; CommandError(BadValue) when absent or not a number.
    std::int64_t integer(std::size_t i) const;
    // The character of the logged-in account on this server; CommandError(NoCharacter) when there is none.
    Character& character() const;

  private:
    const std::vector<std::string>& values_;
};

using Handler = std::function<nlohmann::json(CommandContext&)>;

struct CommandEntry {
    ServerKind server = ServerKind::Game;
    Endpoint endpoint = Endpoint::Gateway;
    bool needsLogin = true;     // refused without a valid cookie for this server
    bool changesState = false;  // the state file is saved after it ran
    Handler handler;
};

// The commands the server answers, by name. Each family of commands adds its handlers with a register
// function; a new family adds its file and one line to `makeCommandTable`.
class CommandTable {
  public:
    void add(const std::string& name, CommandEntry entry);
    const CommandEntry* find(const std::string& name) const;
    // Every command name, in name order.
    std::vector<std::string> names() const;

  private:
    std::map<std::string, CommandEntry> commands_;
};

// Wire order of keyed values (the client sends a keyed table's values in one agreed order, the keys' written
// order): "Login" id, pw; "FrGet" tab, id, bf; "RenameHero" heroId, name; "Form" mIds, heroId; "Composition"
// compItemId, invSlots. "CoinCharge": store type, receipt, account.
void registerAccountCommands(CommandTable& table);
void registerCommonCommands(CommandTable& table);
void registerPlayerCommands(CommandTable& table);
void registerArmyAndBattleCommands(CommandTable& table);
// Wraps every command of a player: the quests' progress follows the record. Comes after the others.
void registerQuestProgress(CommandTable& table);
// Wraps every command of a player: the day's counts start again on a new day (DailyCounters.hpp).
void registerDailyRollover(CommandTable& table);

CommandTable makeCommandTable();

// {"ECode": code}
nlohmann::json errorReply(int code);

}  // namespace standin
