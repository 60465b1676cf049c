// Friends in the game and through the messenger: requests, acceptance, removal, the daily gift, the friend
// lists and the messenger-friends bonus.

#include <algorithm>

#include "standin/DailyCounters.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/Inventory.hpp"
#include "standin/PlayerErrorCode.hpp"
#include "standin/PlayerState.hpp"

namespace standin::players {
namespace {

namespace code = ecode::players;

constexpr int kTabRequests = 2;
constexpr int kTabFriends = 3;
constexpr int kGiftsPerDay = 100;
constexpr int kMessengerBonusesPerDay = 30;
// What a trade with a friend brings: a piece of silk.
constexpr int kTradeItem = 100;
constexpr std::int64_t kTradeAmount = 1;

// A record without Point starts from 0.
void addHonour(nlohmann::json& user, std::int64_t points) {
    user["Point"] = user.value("Point", std::int64_t{0}) + points;
}

// Turns a missing character into a NoSuchPlayer answer, so callers can use the reference without a
// null check.
Character& characterOf(CommandContext& ctx, std::int64_t id) {
    Character* character = ctx.world.state.characterById(ctx.serverId, id);
    if (!character) throw CommandError{code::NoSuchPlayer};
    return *character;
}

// Asks `target` for friendship on behalf of the request's character.
nlohmann::json request(CommandContext& ctx, PlayerState& state, Character* target) {
    // Both request commands end here. A null target is how they report a name or messenger id that
    // matched nobody, so it is checked before anything reads the target.
    Character& self = ctx.character();
    if (!target) throw CommandError{code::NoSuchPlayer};
    if (target->id == self.id) throw CommandError{code::SelfTarget};
    Player& mine = state.player(ctx);
    Player& theirs = state.playerOf(ctx, target->id);
    if (mine.friends.contains(target->id)) throw CommandError{code::AlreadyFriends};
    // A request is stored only with the player who receives it, so a repeated one is found in the
    // target's list. A request waiting in the other direction does not stop this one; frAccept
    // clears up such a pair.
    if (std::find(theirs.requests.begin(), theirs.requests.end(), self.id) != theirs.requests.end())
        throw CommandError{code::AlreadyRequested};
    theirs.requests.push_back(self.id);
    // Only the target's request list has changed, so the target's record gets the new counts and
    // the requester's is left alone.
    PlayerState::writeCounts(theirs, target->user);
    state.keepFriends(ctx, target->id);
    return errorReply(ecode::Ok);
}

// "FrRequest": the character name typed by the player.
nlohmann::json frRequest(CommandContext& ctx, PlayerState& state) {
    return request(ctx, state, ctx.world.state.characterByName(ctx.serverId, ctx.text(0)));
}

// "FrRequestTalpo": the messenger user id of a player.
nlohmann::json frRequestTalpo(CommandContext& ctx, PlayerState& state) {
    const Account* account = ctx.world.state.accountByTalpoId(ctx.text(0));
    return request(ctx, state, account ? ctx.world.state.character(ctx.serverId, account->guid) : nullptr);
}

// The result tells whether a request was there, which frAccept and frDelete use to refuse an id
// that never asked.
bool dropRequest(Player& player, std::int64_t requesterId) {
    return std::erase(player.requests, requesterId) > 0;
}

// "FrAccept": the id of a character who asked.
nlohmann::json frAccept(CommandContext& ctx, PlayerState& state) {
    const std::int64_t friendId = ctx.integer(0);
    Character& self = ctx.character();
    Player& mine = state.player(ctx);
    // The waiting request is the other side's consent: without it nobody can make a friend by
    // sending an id.
    if (!dropRequest(mine, friendId)) throw CommandError{code::NoSuchRequest};
    Character& other = characterOf(ctx, friendId);
    Player& theirs = state.playerOf(ctx, friendId);
    mine.friends.insert(friendId);
    theirs.friends.insert(self.id);
    // When both had asked each other, accepting one request also removes the opposite one.
    // Otherwise it would stay in the other player's list although the two are friends by now.
    dropRequest(theirs, self.id);
    PlayerState::writeCounts(mine, self.user);
    PlayerState::writeCounts(theirs, other.user);
    state.keepFriends(ctx, self.id);
    state.keepFriends(ctx, friendId);
    return userReply(self);
}

// "FrDelete": a friend's id, or the id of a character who asked.
nlohmann::json frDelete(CommandContext& ctx, PlayerState& state) {
    const std::int64_t friendId = ctx.integer(0);
    Character& self = ctx.character();
    Player& mine = state.player(ctx);
    // One command serves two purposes, and friendship is tried first. A friendship is stored with
    // both players and so is erased on both sides; turning down a request touches only the
    // player's own list.
    if (mine.friends.erase(friendId)) {
        state.playerOf(ctx, friendId).friends.erase(self.id);
        state.keepFriends(ctx, friendId);
    } else if (!dropRequest(mine, friendId)) {
        throw CommandError{code::NoSuchRequest};
    }
    PlayerState::writeCounts(mine, self.user);
    state.keepFriends(ctx, self.id);
    return userReply(self);
}

// "FrTrade": the daily trade with a friend; both gain one honour point and the player a piece of silk.
nlohmann::json frTrade(CommandContext& ctx, PlayerState& state) {
    const std::int64_t friendId = ctx.integer(0);
    Character& self = ctx.character();
    Player& mine = state.player(ctx);
    if (!mine.friends.contains(friendId)) throw CommandError{code::NotAFriend};
    const std::int64_t day = today(ctx);
    // For a first trade with this friend the lookup creates an entry of 0, which equals no
    // yyyymmdd day, so the trade goes on.
    if (mine.giftedOn[friendId] == day) throw CommandError{code::AlreadyToday};
    nlohmann::json& gifts = daily::counter(self, daily::kFriendGifts, today(ctx));
    // Two limits apply: one trade a day with each friend, and 100 a day over all friends. Counts 0
    // to 99 pass, so the 100th trade is the last, and either limit answers AlreadyToday.
    if (gifts.value("Count", 0) >= kGiftsPerDay) throw CommandError{code::AlreadyToday};
    mine.giftedOn[friendId] = day;
    gifts["Count"] = gifts.value("Count", 0) + 1;
    addHonour(self.user, 1);
    // The friend gains honour at once, but only the player's own giftedOn is marked. The friend
    // can therefore still trade back on the same day and earn the silk too.
    addHonour(characterOf(ctx, friendId).user, 1);
    army::Inventory(self).add(kTradeItem, kTradeAmount);
    state.keepFriends(ctx, self.id);
    nlohmann::json reply = userReply(self);
    reply["ItemId"] = kTradeItem;
    reply["Amount"] = kTradeAmount;
    return reply;
}

nlohmann::json friendRow(CommandContext& ctx, PlayerState& state, std::int64_t id, const Player& mine) {
    const Character& other = characterOf(ctx, id);
    const Account* account = ctx.world.state.accountByGuid(other.guid);
    // Uses find rather than the index operator because `mine` is const, and showing a list should
    // not create entries. No entry, or one from another day, makes the friend tradable; the daily
    // total of 100 is not considered here.
    const auto gifted = mine.giftedOn.find(id);
    return {{"FriendId", id},
            {"TalpoId", account ? account->talpoId : ""},
            {"LordName", other.user.value("Name", "")},
            {"Lv", other.user.value("Lv", 1)},
            {"RaceId", other.user.value("RaceId", 0)},
            {"Regions", other.user.value("Regions", 0)},
            {"LastAccess", state.playerOf(ctx, id).lastSeen},
            {"Tradable", gifted == mine.giftedOn.end() || gifted->second != today(ctx)}};
}

// "FrGet": tab (3 friends, 2 received requests), anchor id, direction. A bare list of friend rows.
nlohmann::json frGet(CommandContext& ctx, PlayerState& state) {
    const std::int64_t tab = ctx.integer(0);
    if (tab != kTabFriends && tab != kTabRequests) throw CommandError{ecode::BadValue};
    const Player& mine = state.player(ctx);
    // Both tabs are copied into one vector type so that the same paging serves them. Requests stay
    // in the order they arrived, while friends come in the order of their container.
    const std::vector<std::int64_t> ids =
        tab == kTabFriends ? std::vector<std::int64_t>(mine.friends.begin(), mine.friends.end())
                           : mine.requests;
    nlohmann::json rows = nlohmann::json::array();
    // pageOf yields positions in `ids`, not the ids themselves.
    for (const std::size_t at : pageOf(ids, ctx.integer(1), ctx.integer(2)))
        rows.push_back(friendRow(ctx, state, ids[at], mine));
    return rows;
}

// "FrCount": tab. A bare number.
nlohmann::json frCount(CommandContext& ctx, PlayerState& state) {
    const Player& mine = state.player(ctx);
    // Every tab other than 3 gives the number of requests; unlike frGet, no tab is refused.
    return ctx.integer(0) == kTabFriends ? mine.friends.size() : mine.requests.size();
}

// "TPFriendGet": a messenger-friend bonus, up to 30 a day: an order of each kind and some stamina.
nlohmann::json tpFriendGet(CommandContext& ctx, PlayerState& state) {
    Character& self = ctx.character();
    state.player(ctx);
    nlohmann::json& bonuses = daily::counter(self, daily::kMessengerBonuses, today(ctx));
    // A count of 29 still passes and becomes 30, after which the bonus is refused until the
    // counters start a new day.
    if (bonuses.value("Count", 0) >= kMessengerBonusesPerDay) throw CommandError{code::AlreadyToday};
    // The same object is added to the resources and sent back as Reward, so the amounts shown
    // always match those paid.
    const nlohmann::json reward = {{"Patrol", 1}, {"Gather", 1}, {"War", 1},  {"Gold", 0},
                                   {"Lumber", 0}, {"Stone", 0},  {"Iron", 0}, {"Stamina", 5}};
    nlohmann::json& res = self.user["Res"];
    // The zero amounts are added too, so a resource missing from the record is created with 0.
    for (const auto& [key, amount] : reward.items())
        res[key] = res.value(key, std::int64_t{0}) + amount.get<std::int64_t>();
    bonuses["Count"] = bonuses.value("Count", 0) + 1;
    state.keepFriends(ctx, self.id);
    nlohmann::json reply = userReply(self);
    reply["ServerTime"] = wireDate(ctx.world.clock());
    reply["Reward"] = reward;
    return reply;
}

}  // namespace

// All these commands share one PlayerState, so a request stored by one is there for frAccept or
// frGet in a later call.
void registerFriendCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state) {
    table.add("FrRequest", stateCommand(state, frRequest));
    table.add("FrRequestTalpo", stateCommand(state, frRequestTalpo));
    table.add("FrAccept", stateCommand(state, frAccept));
    table.add("FrDelete", stateCommand(state, frDelete));
    table.add("FrTrade", stateCommand(state, frTrade));
    table.add("FrGet", stateCommand(state, frGet));
    table.add("FrCount", stateCommand(state, frCount));
    table.add("TPFriendGet", stateCommand(state, tpFriendGet));
}

}  // namespace standin::players
