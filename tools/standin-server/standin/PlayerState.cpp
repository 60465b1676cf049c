/*
 * Holds the players of each server in memory and mirrors them into the saved state of their
 * characters. The first access through player or playerOf restores the saved part, or sends the
 * welcome mail when no mailboxes were saved, and then delivers queued news. Changes go back
 * through store, which deliver calls for each mail and stateCommand calls after each handler. Mail
 * ids come from one counter shared by all servers, and the paging helpers rely on newer mail
 * having higher ids.
 */
#include "standin/PlayerState.hpp"

#include <algorithm>
#include <numeric>

#include "standin/ArmyState.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/MailStore.hpp"
#include "standin/PlayerErrorCode.hpp"

namespace standin::players {
namespace {

// The welcome mail of a new player: a system news and an item mail with five pieces of silk.
constexpr int kWelcomeNewsType = 2;
constexpr int kItemMailType = 51;
// The goods id and amount go into the mail twice: as text factors for the message and as the
// attachment itself.
constexpr int kWelcomeGoods = 100;
constexpr std::int64_t kWelcomeAmount = 5;
// Both store and restore use this key inside ServerState; changing it would leave friends saved
// earlier unread.
constexpr const char* kFriends = "Friends";

// The two maps become lists of pairs, since JSON object keys can only be strings: a gift to friend
// 42 is kept as [42, day], with the id still a number.
nlohmann::json storedFriends(const Player& player) {
    nlohmann::json gifted = nlohmann::json::array();
    for (const auto& [id, day] : player.giftedOn) gifted.push_back({id, day});
    nlohmann::json invited = nlohmann::json::array();
    for (const auto& [id, day] : player.invitedOn) invited.push_back({id, day});
    return {{"Friends", player.friends},
            {"Requests", player.requests},
            {"GiftedOn", gifted},
            {"InvitedOn", invited},
            {"ActionCount", player.actionCount}};
}

// Adds to the player rather than replacing, so it expects a freshly made one; a second run would
// double the requests. An entry of the wrong type is skipped on its own and the rest still load.
void restoreFriends(const nlohmann::json& stored, Player& player) {
    if (!stored.is_object()) return;
    // A missing key or a value that is not a list gives an empty array, so the loops below need no
    // checks of their own.
    const auto list = [&stored](const char* key) {
        return stored.contains(key) && stored[key].is_array() ? stored[key] : nlohmann::json::array();
    };
    for (const nlohmann::json& id : list("Friends"))
        if (id.is_number_integer()) player.friends.insert(id.get<std::int64_t>());
    for (const nlohmann::json& id : list("Requests"))
        if (id.is_number_integer()) player.requests.push_back(id.get<std::int64_t>());
    for (const nlohmann::json& pair : list("GiftedOn"))
        if (pair.is_array() && pair.size() == 2 && pair[0].is_number_integer() && pair[1].is_number_integer())
            player.giftedOn[pair[0].get<std::int64_t>()] = pair[1].get<std::int64_t>();
    for (const nlohmann::json& pair : list("InvitedOn"))
        if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_number_integer())
            player.invitedOn[pair[0].get<std::string>()] = pair[1].get<std::int64_t>();
    const auto number = [&stored](const char* key) {
        return stored.contains(key) && stored[key].is_number_integer() ? stored[key].get<std::int64_t>() : 0;
    };
    player.actionCount = static_cast<int>(number("ActionCount"));
}

}  // namespace

// Starts from toJson, so a field added there is saved as well. fromStored has to read it too, or
// it is lost at the next load.
nlohmann::json Mail::stored() const {
    nlohmann::json entry = toJson();
    entry["ItemId"] = itemId;
    entry["Amount"] = amount;
    return entry;
}

// Checks the type of each field first, because get throws on a mismatch. SenderName and RegionId,
// which toJson leaves out when empty or 0, come back as exactly those values.
Mail Mail::fromStored(const nlohmann::json& entry) {
    const auto number = [&entry](const char* key) {
        return entry.contains(key) && entry[key].is_number_integer() ? entry[key].get<std::int64_t>() : 0;
    };
    const auto text = [&entry](const char* key) {
        return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : std::string();
    };
    return Mail{.id = number("Id"),
                .type = static_cast<int>(number("Type")),
                .msg = text("Msg"),
                .dt = number("Dt"),
                .senderName = text("SenderName"),
                .regionId = static_cast<int>(number("RegionId")),
                .accepted = entry.contains("Accepted") && entry["Accepted"] == true,
                .itemId = static_cast<int>(number("ItemId")),
                .amount = number("Amount")};
}

nlohmann::json Mail::toJson() const {
    nlohmann::json entry = {{"Id", id}, {"Type", type}, {"Msg", msg}, {"Dt", dt}, {"Accepted", accepted}};
    if (!senderName.empty()) entry["SenderName"] = senderName;
    if (regionId) entry["RegionId"] = regionId;
    return entry;
}

std::int64_t nowSeconds(const CommandContext& ctx) {
    return std::chrono::duration_cast<std::chrono::seconds>(ctx.world.clock().time_since_epoch()).count();
}

// Cuts the last six digits, the time of day, off the wire date: 20300102030405 becomes 20300102.
// Two requests fall on the same day when these numbers are equal.
std::int64_t today(const CommandContext& ctx) {
    return wireDate(ctx.world.clock()) / 1000000;
}

Player& PlayerState::player(CommandContext& ctx) {
    Character& character = ctx.character();
    ServerPlayers& onServer = server(ctx.serverId);
    // Has to be asked before the operator[] below, which creates the missing entry and would make
    // every player look known.
    const bool fresh = !onServer.players.contains(character.id);
    Player& player = onServer.players[character.id];
    // The welcome goes out only if no mailboxes were saved. Queued news must wait until after this
    // step, because deliver saves the boxes at once and would replace the saved ones with a box
    // holding only the news.
    if (fresh && !restore(character, player)) welcome(ctx, character);
    deliverQueued(ctx, character);
    player.lastSeen = wireDate(ctx.world.clock());
    return player;
}

// Unlike player, this leaves lastSeen alone, since the other character is not the one making the
// request. An unknown id throws before the map is touched, so it leaves no empty player behind.
Player& PlayerState::playerOf(CommandContext& ctx, std::int64_t characterId) {
    Character* character = ctx.world.state.characterById(ctx.serverId, characterId);
    if (!character) throw CommandError{ecode::players::NoSuchPlayer};
    ServerPlayers& onServer = server(ctx.serverId);
    const bool fresh = !onServer.players.contains(characterId);
    Player& player = onServer.players[characterId];
    if (fresh && !restore(*character, player)) welcome(ctx, *character);
    deliverQueued(ctx, *character);
    return player;
}

// Each deliver also saves the boxes, so a later restore finds them and the welcome is not sent
// again after a restart.
void PlayerState::welcome(CommandContext& ctx, const Character& character) {
    const std::string name = character.user.value("Name", "");
    deliver(ctx, character.id, kSystemNews,
            Mail{.type = kWelcomeNewsType, .msg = mail::joinFactors({name, "1"})});
    deliver(ctx, character.id, kItemMail,
            Mail{.type = kItemMailType,
                 .msg = mail::joinFactors({std::to_string(kWelcomeGoods), std::to_string(kWelcomeAmount)}),
                 .itemId = kWelcomeGoods,
                 .amount = kWelcomeAmount});
}

// The recipient has to be loaded through player or playerOf first. This method does not restore
// anything, and for an unloaded character the map would create an empty player whose boxes then
// overwrite the saved ones. The id and date set by the caller are replaced.
Mail& PlayerState::deliver(CommandContext& ctx, std::int64_t characterId, int kind, Mail mail) {
    Character* character = ctx.world.state.characterById(ctx.serverId, characterId);
    if (!character) throw CommandError{ecode::players::NoSuchPlayer};
    Player& player = server(ctx.serverId).players[characterId];
    mail.id = nextId();
    mail.dt = wireDate(ctx.world.clock());
    player.mail[static_cast<std::size_t>(kind)].push_back(std::move(mail));
    // A letter the player sent is no news to its sender, so that box stays at zero unread.
    if (kind != kLettersSent) ++player.unread[static_cast<std::size_t>(kind)];
    writeCounts(player, character->user);
    store(player, *character);
    // The reference points into a vector and holds only until the next mail goes into the same
    // box. Changes made through it come after the save above and need keepMail.
    return player.mail[static_cast<std::size_t>(kind)].back();
}

void PlayerState::keepMail(CommandContext& ctx, std::int64_t characterId) {
    Character* character = ctx.world.state.characterById(ctx.serverId, characterId);
    ServerPlayers& onServer = server(ctx.serverId);
    // A player not loaded yet has nothing new to keep (and an empty one would overwrite what is saved).
    const auto player = onServer.players.find(characterId);
    if (character && player != onServer.players.end()) store(player->second, *character);
}

void PlayerState::store(Player& player, Character& character) {
    // Mail is only ever added, removed or taken, and read counts change: while none of that moved, the
    // boxes saved are the boxes as they are, and are not written again.
    std::vector<std::int64_t> shape(player.unread.begin(), player.unread.end());
    // Each box adds three numbers: its size, the sum of its ids and how many were taken. Mails 5
    // and 9 with 9 taken give 2, 14, 1; taking 5 as well changes the last to 2. With the four
    // unread counts the shape has 16 numbers. An edit to a mail's text alone would not show in it.
    for (const std::vector<Mail>& box : player.mail) {
        std::int64_t ids = 0, taken = 0;
        for (const Mail& mail : box) {
            ids += mail.id;
            taken += mail.accepted ? 1 : 0;
        }
        shape.insert(shape.end(), {static_cast<std::int64_t>(box.size()), ids, taken});
    }
    // Written on each call, before the early return, because the shape covers only mail and would
    // not notice a changed friend or request.
    army::serverState(character)[kFriends] = storedFriends(player);
    // A player just loaded has an empty storedShape, so its first store writes the boxes in any
    // case. The second test forces a write when the character has no saved boxes.
    if (shape == player.storedShape && mail::storedBoxes(character)) return;
    player.storedShape = std::move(shape);
    nlohmann::json boxes = nlohmann::json::array();
    for (const std::vector<Mail>& box : player.mail) {
        nlohmann::json entries = nlohmann::json::array();
        for (const Mail& mail : box) entries.push_back(mail.stored());
        boxes.push_back(std::move(entries));
    }
    mail::storeBoxes(character, {{"Boxes", std::move(boxes)}, {"Unread", player.unread}});
}

// Friends are read before the mailboxes and apart from them, so they are loaded even when the
// result is false. A false result only means that no mailboxes were saved.
bool PlayerState::restore(const Character& character, Player& player) {
    if (character.user.is_object() && character.user.contains("ServerState") &&
        character.user["ServerState"].is_object() && character.user["ServerState"].contains(kFriends))
        restoreFriends(character.user["ServerState"][kFriends], player);
    const nlohmann::json* stored = mail::storedBoxes(character);
    if (!stored) return false;
    // A missing key becomes null, which the is_array tests below skip. The conditional yields a
    // temporary, and binding it to a const reference keeps it alive to the end of the function.
    const nlohmann::json& boxes = stored->contains("Boxes") ? (*stored)["Boxes"] : nlohmann::json();
    const nlohmann::json& unread = stored->contains("Unread") ? (*stored)["Unread"] : nlohmann::json();
    for (std::size_t kind = 0; kind < player.mail.size(); ++kind) {
        if (boxes.is_array() && kind < boxes.size() && boxes[kind].is_array())
            for (const nlohmann::json& entry : boxes[kind]) {
                if (!entry.is_object()) continue;
                player.mail[kind].push_back(Mail::fromStored(entry));
                // Lifts the shared counter past each restored id, so mail delivered to this player
                // from now on sorts as newer than what was saved.
                lastId_ = std::max(lastId_, player.mail[kind].back().id);
            }
        if (unread.is_array() && kind < unread.size() && unread[kind].is_number_integer())
            player.unread[kind] = unread[kind].get<int>();
    }
    return true;
}

void PlayerState::deliverQueued(CommandContext& ctx, Character& character) {
    for (const nlohmann::json& news : mail::takeQueuedNews(character))
        deliver(ctx, character.id, kSystemNews,
                Mail{.type = news.value("Type", 0), .msg = news.value("Msg", std::string())});
}

// Entry 3 carries the pending friend requests, though index 3 in unread belongs to sent letters,
// whose count is not reported. Unread counts 2, 1, 0, 0 with four requests give [2, 1, 0, 4].
void PlayerState::writeCounts(Player& player, nlohmann::json& user) {
    nlohmann::json counts = nlohmann::json::array();
    for (int kind = 0; kind < kFriendRequestCount; ++kind)
        counts.push_back(player.unread[static_cast<std::size_t>(kind)]);
    counts.push_back(static_cast<int>(player.requests.size()));
    user["NewsCnt"] = counts;
}

// Sorts positions, not the ids themselves, so the caller can index its own list with the result:
// ids 5, 9, 7 give the order 1, 2, 0. Any direction other than 1 counts as the page before.
std::vector<std::size_t> pageOf(const std::vector<std::int64_t>& ids, std::int64_t anchorId,
                                std::int64_t direction) {
    std::vector<std::size_t> order(ids.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return ids[a] > ids[b]; });
    if (anchorId == 0) {
        order.resize(std::min(order.size(), kPageSize));
        return order;
    }
    std::vector<std::size_t> page;
    // The anchor is only compared with, never looked up, so paging goes on even if that entry has
    // since been deleted.
    if (direction == 1) {
        for (const std::size_t at : order)
            if (ids[at] < anchorId && page.size() < kPageSize) page.push_back(at);
        return page;
    }
    // The page before: the entries just newer than the anchor, still shown newest first.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (ids[*it] > anchorId && page.size() < kPageSize) page.push_back(*it);
    // The loop above walks from the oldest up so that it takes the ten nearest the anchor. With
    // ids 1 to 30 and anchor 10 it collects 11 to 20, and this turns them into 20 down to 11.
    std::reverse(page.begin(), page.end());
    return page;
}

// The list itself is stored oldest first, so positions count down from its end. With 25 entries
// page 1 gives 24 to 15, page 3 gives 4 to 0 and page 4 is empty. Pages below 1 return early,
// before the unsigned cast could wrap.
std::vector<std::size_t> numberedPage(std::size_t count, std::int64_t page) {
    std::vector<std::size_t> entries;
    if (page < 1) return entries;
    const std::size_t first = static_cast<std::size_t>(page - 1) * kPageSize;
    for (std::size_t i = first; i < count && i < first + kPageSize; ++i) entries.push_back(count - 1 - i);
    return entries;
}

// The handler keeps its own shared_ptr, so the state lives as long as any table entry that uses
// it.
CommandEntry stateCommand(const std::shared_ptr<PlayerState>& state, StateHandler handler,
                          Endpoint endpoint) {
    return CommandEntry{
        ServerKind::Game, endpoint, true, true, [state, handler](CommandContext& ctx) {
            // A handler that throws skips the saving below, so its checks belong before its first
            // change.
            nlohmann::json reply = handler(ctx, *state);
            // Whatever the command changed of its player is saved with the character.
            if (ctx.session)
                if (const Character* self = ctx.world.state.character(ctx.serverId, ctx.session->guid))
                    state->keepMail(ctx, self->id);
            return reply;
        }};
}

nlohmann::json userReply(const Character& character) {
    return army::userOnly(character);
}

}  // namespace standin::players
