#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "standin/CommandTable.hpp"

// What the friend, mail, charge, shop, town and map commands keep besides the user record and the
// inventory: friends, mailboxes, offers and the like. One state per server process, owned by the command
// table's handlers and guarded by the server's lock; all of a player's part is also kept in the character's
// saved state after each of its commands, so it comes back with the state file.
namespace standin::players {

// Mail kinds, as the client asks for them.
inline constexpr int kSystemNews = 0;
inline constexpr int kItemMail = 1;
inline constexpr int kLettersReceived = 2;
inline constexpr int kLettersSent = 3;
inline constexpr int kMailKinds = 4;
// `NewsCnt` entry of the pending friend requests.
inline constexpr int kFriendRequestCount = 3;

// Lists come ten entries a page.
inline constexpr std::size_t kPageSize = 10;

struct Mail {
    std::int64_t id = 0;
    int type = 0;
    std::string msg;
    std::int64_t dt = 0;
    std::string senderName;  // letters: the other party
    int regionId = 0;        // system news
    bool accepted = false;   // item mail: the attachment has been taken
    int itemId = 0;          // item mail: the attachment
    std::int64_t amount = 0;

    nlohmann::json toJson() const;
    // With the attachment, as the state keeps it; a stored entry of another shape gives empty fields.
    nlohmann::json stored() const;
    static Mail fromStored(const nlohmann::json& entry);
};

// A character's part of this state.
struct Player {
    std::array<std::vector<Mail>, kMailKinds> mail;  // oldest first
    std::array<int, kMailKinds> unread{};
    std::set<std::int64_t> friends;
    std::vector<std::int64_t> requests;             // characters who asked, oldest first
    std::map<std::int64_t, std::int64_t> giftedOn;  // friend id -> yyyymmdd of the last gift
    std::int64_t lastSeen = 0;                      // wire date
    std::map<std::string, std::int64_t> invitedOn;  // messenger user id -> day (yyyymmdd) of the invitation
    int actionCount = 0;                            // picks the outcome of arrangements, donations, patrols
    std::vector<std::int64_t> storedShape;          // of the mail as last written into the saved state
};

struct ServerPlayers {
    std::map<std::int64_t, Player> players;  // by character id
};

class PlayerState {
  public:
    // The player of the request's character, made (with its welcome mail) on first use. Marks it seen now.
    Player& player(CommandContext& ctx);
    // Another character's player on the request's server.
    Player& playerOf(CommandContext& ctx, std::int64_t characterId);
    ServerPlayers& server(int serverId) { return servers_[serverId]; }
    std::int64_t nextId() { return ++lastId_; }

    // Adds mail of a kind to the player and counts it unread; keeps the character's `NewsCnt` in step.
    Mail& deliver(CommandContext& ctx, std::int64_t characterId, int kind, Mail mail);
    // Writes the character's mailboxes into its saved state after a change outside `deliver`.
    void keepMail(CommandContext& ctx, std::int64_t characterId);
    // Writes the character's friends, requests and friend days into its saved state after a change.
    void keepFriends(CommandContext& ctx, std::int64_t characterId) { keepMail(ctx, characterId); }
    // Writes the player's unread counts and pending friend requests into the user record's `NewsCnt`.
    static void writeCounts(Player& player, nlohmann::json& user);

  private:
    void welcome(CommandContext& ctx, const Character& character);
    static void store(Player& player, Character& character);
    // The mailboxes saved with the character; false when it has none saved.
    bool restore(const Character& character, Player& player);
    void deliverQueued(CommandContext& ctx, Character& character);

    std::map<int, ServerPlayers> servers_;
    std::int64_t lastId_ = 0;
};

// Time of the request: seconds since the epoch, and the day yyyymmdd.
std::int64_t nowSeconds(const CommandContext& ctx);
std::int64_t today(const CommandContext& ctx);

// A page of entries ordered by id, newest (highest id) first: anchor 0 gives the first page; direction 1 the
// page after the anchor (older entries), direction 0 the page before it (newer entries). `ids` are the ids
// of the entries in any order; the result is their positions in page order.
std::vector<std::size_t> pageOf(const std::vector<std::int64_t>& ids, std::int64_t anchorId,
                                std::int64_t direction);
// Entries of a numbered page (from 1) of a list shown newest first.
std::vector<std::size_t> numberedPage(std::size_t count, std::int64_t page);

// A game-server command that needs a login and works on this state.
using StateHandler = nlohmann::json (*)(CommandContext&, PlayerState&);
CommandEntry stateCommand(const std::shared_ptr<PlayerState>& state, StateHandler handler,
                          Endpoint endpoint = Endpoint::Gateway);

// {"ECode": 0, "User": the character's record as the client receives it}.
nlohmann::json userReply(const Character& character);

void registerFriendCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state);
void registerMailCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state);
void registerChargeCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state);
void registerShopVipCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state);
void registerTradeCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state);
void registerTownCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state);
void registerBuildingActionCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state);
void registerMapCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state);
void registerQuestCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state);

}  // namespace standin::players
