// The item shop, the one-time rewards and the messenger invitations.

#include <chrono>
#include <map>
#include <string>

#include "standin/ErrorCode.hpp"
#include "standin/Inventory.hpp"
#include "standin/PlayerErrorCode.hpp"
#include "standin/PlayerState.hpp"
#include "standin/TownRules.hpp"

namespace standin::players {
namespace {

namespace code = ecode::players;

constexpr std::int64_t kRewardGems = 10;
constexpr std::int64_t kMaxPurchase = 99;
constexpr std::int64_t kDaysBetweenInvitations = 7;

std::int64_t amount(const nlohmann::json& user, const char* key) {
    return user.value(key, std::int64_t{0});
}

// "Purchase": shop item id, count. Paid in gems, or in honour points for the items without a gem price; the
// items go to the inventory.
nlohmann::json purchase(CommandContext& ctx, PlayerState& state) {
    Character& self = ctx.character();
    const auto item = shopItem(static_cast<int>(ctx.integer(0)));
    if (!item) throw CommandError{code::NoSuchShopItem};
    const std::int64_t count = ctx.integer(1);
    if (count < 1 || count > kMaxPurchase) throw CommandError{ecode::BadValue};
    const bool inGems = item->coin > 0;
    const char* currency = inGems ? "Coin" : "Point";
    const std::int64_t price = (inGems ? item->coin : item->point) * count;
    if (amount(self.user, currency) < price)
        throw CommandError{inGems ? ecode::NotEnoughGems : code::NotEnoughPoints};
    self.user[currency] = amount(self.user, currency) - price;
    army::Inventory inventory(self);
    for (std::int64_t i = 0; i < count; ++i) inventory.add(item->item, 1);
    state.player(ctx);
    nlohmann::json reply = userReply(self);
    reply["Coin"] = self.user["Coin"];
    reply["Point"] = self.user.value("Point", 0);
    reply["QProgress"] = self.user.value("QProgress", nlohmann::json::object());
    return reply;
}

// "GetReward": the event type (the plus-friend page visit or the store review). Once per type; sets the
// type's bit of `OneTime`.
nlohmann::json getReward(CommandContext& ctx, PlayerState& state) {
    const std::int64_t eventType = ctx.integer(0);
    if (eventType < 0 || eventType > 30) throw CommandError{ecode::BadValue};
    Character& self = ctx.character();
    state.player(ctx);
    if ((amount(self.user, "OneTime") >> eventType) & 1) throw CommandError{code::RewardTaken};
    self.user["Coin"] = amount(self.user, "Coin") + kRewardGems;
    self.user["OneTime"] = amount(self.user, "OneTime") | (std::int64_t{1} << eventType);
    return userReply(self);
}

// Whole days from one yyyymmdd day to another.
std::int64_t daysBetween(std::int64_t from, std::int64_t to) {
    const auto day = [](std::int64_t date) {
        return std::chrono::sys_days(
            std::chrono::year_month_day(std::chrono::year(static_cast<int>(date / 10000)),
                                        std::chrono::month(static_cast<unsigned>(date / 100 % 100)),
                                        std::chrono::day(static_cast<unsigned>(date % 100))));
    };
    return (day(to) - day(from)).count();
}

// "Invite": the messenger user id of a friend who does not play yet; counted in `InviteCnt`. The same friend
// can be invited again a week after the last invitation.
nlohmann::json invite(CommandContext& ctx, PlayerState& state) {
    const std::string talpoUserId = ctx.text(0);
    if (talpoUserId.empty()) throw CommandError{ecode::BadValue};
    if (ctx.world.state.accountByTalpoId(talpoUserId)) throw CommandError{code::AlreadyPlays};
    Character& self = ctx.character();
    std::map<std::string, std::int64_t>& invitedOn = state.player(ctx).invitedOn;
    const auto last = invitedOn.find(talpoUserId);
    if (last != invitedOn.end() && daysBetween(last->second, today(ctx)) < kDaysBetweenInvitations)
        throw CommandError{code::AlreadyInvited};
    invitedOn[talpoUserId] = today(ctx);
    self.user["InviteCnt"] = amount(self.user, "InviteCnt") + 1;
    state.keepFriends(ctx, self.id);
    return userReply(self);
}

}  // namespace

void registerShopVipCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state) {
    table.add("Purchase", stateCommand(state, purchase));
    table.add("GetReward", stateCommand(state, getReward));
    table.add("Invite", stateCommand(state, invite));
}

}  // namespace standin::players
