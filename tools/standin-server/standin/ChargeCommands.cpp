// Gems bought through the phone stores. "CoinChargeTry" names the product about to be bought; the charge
// that follows credits that product once per store proof.

#include <cctype>

#include "standin/ErrorCode.hpp"
#include "standin/PlayerErrorCode.hpp"
#include "standin/PlayerState.hpp"

namespace standin::players {
namespace {

namespace code = ecode::players;

constexpr int kAppStore = 1;
constexpr int kGiftNewsType = 3;
constexpr int kVipLevels = 10;

// The gems of a store product id ("...gem30.s1" buys 30).
std::optional<std::int64_t> productGems(const std::string& productId) {
    const std::size_t at = productId.find("gem");
    if (at == std::string::npos) return std::nullopt;
    std::size_t end = at + 3;
    while (end < productId.size() && std::isdigit(static_cast<unsigned char>(productId[end]))) ++end;
    if (end == at + 3 || end - at - 3 > 9) return std::nullopt;
    return std::stoll(productId.substr(at + 3, end - at - 3));
}

// The VIP level of the gems charged so far: the highest level whose "VipCoin" total is reached.
int vipLevel(const World& world, std::int64_t charged) {
    int level = 0;
    for (int next = 1; next <= kVipLevels; ++next) {
        const auto needed = world.data.scalar("VipCoin" + std::to_string(next));
        if (!needed || static_cast<double>(charged) < *needed) break;
        level = next;
    }
    return level;
}

void credit(const World& world, nlohmann::json& user, std::int64_t gems) {
    user["Coin"] = user.value("Coin", std::int64_t{0}) + gems;
    const std::int64_t charged = user.value("CoinCharge", std::int64_t{0}) + gems;
    user["CoinCharge"] = charged;
    user["Vip"] = vipLevel(world, charged);
}

// The gems of a purchase once its proof is accepted: of the product the proof names (a store's signed data
// or receipt does), else of the purchase the request's character started last.
std::int64_t redeem(CommandContext& ctx, Player& player, const std::string& proof) {
    if (proof.empty()) throw CommandError{ecode::BadValue};
    // A proof already credited is told as such, whatever purchase was started since.
    if (ctx.world.state.proofUsed(proof)) throw CommandError{code::ProofUsed};
    const auto named = productGems(proof);
    if (!named && !player.pendingProduct) throw CommandError{code::NoPurchaseStarted};
    ctx.world.state.useProof(proof);
    if (named) return *named;
    const std::int64_t gems = productGems(*player.pendingProduct).value_or(0);
    player.pendingProduct.reset();
    return gems;
}

// Credits the request's own character.
nlohmann::json chargeSelf(CommandContext& ctx, PlayerState& state, const std::string& proof) {
    Character& self = ctx.character();
    credit(ctx.world, self.user, redeem(ctx, state.player(ctx), proof));
    return userReply(self);
}

// Credits another character and tells it with a system news.
nlohmann::json chargeGift(CommandContext& ctx, PlayerState& state, Character* recipient,
                          const std::string& proof) {
    Character& self = ctx.character();
    if (!recipient) throw CommandError{code::NoSuchPlayer};
    Player& mine = state.player(ctx);
    state.playerOf(ctx, recipient->id);
    const std::int64_t gems = redeem(ctx, mine, proof);
    credit(ctx.world, recipient->user, gems);
    state.deliver(
        ctx, recipient->id, kSystemNews,
        Mail{.type = kGiftNewsType, .msg = self.user.value("Name", "") + "," + std::to_string(gems)});
    return userReply(self);
}

// "CoinChargeTry": store type, store product id, account.
nlohmann::json coinChargeTry(CommandContext& ctx, PlayerState& state) {
    const std::string productId = ctx.text(1);
    if (!productGems(productId)) throw CommandError{code::UnknownProduct};
    state.player(ctx).pendingProduct = productId;
    return errorReply(ecode::Ok);
}

// "GetTId": the one-store transaction id, a bare text.
nlohmann::json getTId(CommandContext& ctx, PlayerState& state) {
    state.player(ctx);
    return "TID" + std::to_string(1000000000 + state.nextTransaction());
}

// "CoinCharge2": store type, account, proof.
nlohmann::json coinCharge2(CommandContext& ctx, PlayerState& state) {
    return chargeSelf(ctx, state, ctx.text(2));
}

// "CoinCharge": store type, receipt, account (the App Store purchase).
nlohmann::json coinCharge(CommandContext& ctx, PlayerState& state) {
    return chargeSelf(ctx, state, ctx.text(1));
}

// "CoinChargeFriend": store type, account, friend id, proof.
nlohmann::json coinChargeFriend(CommandContext& ctx, PlayerState& state) {
    const std::int64_t friendId = ctx.integer(2);
    if (!state.player(ctx).friends.contains(friendId)) throw CommandError{code::NotAFriend};
    return chargeGift(ctx, state, ctx.world.state.characterById(ctx.serverId, friendId), ctx.text(3));
}

// "CoinChargeName": store type, account, name, proof; after an App Store payment store type 1, receipt, "",
// name.
nlohmann::json coinChargeName(CommandContext& ctx, PlayerState& state) {
    const bool appStore = ctx.integer(0) == kAppStore;
    const std::string name = appStore ? ctx.text(3) : ctx.text(2);
    const std::string proof = appStore ? ctx.text(1) : ctx.text(3);
    return chargeGift(ctx, state, ctx.world.state.characterByName(ctx.serverId, name), proof);
}

}  // namespace

void registerChargeCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state) {
    table.add("CoinChargeTry", stateCommand(state, coinChargeTry));
    table.add("GetTId", stateCommand(state, getTId));
    table.add("CoinCharge2", stateCommand(state, coinCharge2, Endpoint::Msg));
    table.add("CoinCharge", stateCommand(state, coinCharge, Endpoint::Msg));
    table.add("CoinChargeFriend", stateCommand(state, coinChargeFriend, Endpoint::Msg));
    table.add("CoinChargeName", stateCommand(state, coinChargeName, Endpoint::Msg));
}

}  // namespace standin::players
