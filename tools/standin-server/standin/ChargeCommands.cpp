// Gems bought through the phone stores, once per store proof. A proof is credited only in a form this
// server's one-store ids or the desktop stores give: a one-store id credits the product of the
// "CoinChargeTry" that followed it; a desktop store's receipt or order names its product.

#include <algorithm>
#include <cctype>

#include "standin/ErrorCode.hpp"
#include "standin/MailStore.hpp"
#include "standin/PlayerErrorCode.hpp"
#include "standin/PlayerState.hpp"

namespace standin::players {
namespace {

namespace code = ecode::players;

constexpr int kAppStore = 1;
constexpr int kGiftNewsType = 3;
constexpr int kVipLevels = 10;

bool digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "<digits>-<digits>", the number a desktop store gives a purchase.
bool purchaseNumber(std::string_view text) {
    const std::size_t dash = text.find('-');
    return dash != std::string_view::npos && digits(text.substr(0, dash)) && digits(text.substr(dash + 1));
}

// The product of a desktop App Store receipt: "desktop-receipt-<session>-<number>-<product>".
std::optional<std::string> receiptProduct(std::string_view proof) {
    constexpr std::string_view kPrefix = "desktop-receipt-";
    if (!proof.starts_with(kPrefix)) return std::nullopt;
    proof.remove_prefix(kPrefix.size());
    const std::size_t second = proof.find('-', proof.find('-') + 1);
    if (second == std::string_view::npos || !purchaseNumber(proof.substr(0, second))) return std::nullopt;
    return std::string(proof.substr(second + 1));
}

// The product of a desktop Google order: its purchase data {productId, orderId, purchaseToken}, a tab and
// the desktop signature.
std::optional<std::string> orderProduct(const std::string& proof) {
    const std::size_t tab = proof.find('\t');
    if (tab == std::string::npos || proof.compare(tab + 1, std::string::npos, "desktop-signature") != 0)
        return std::nullopt;
    const nlohmann::json data = nlohmann::json::parse(proof.substr(0, tab), nullptr, false);
    if (!data.is_object() || data.size() != 3 || !data.contains("productId") ||
        !data["productId"].is_string() || !data.contains("orderId") || !data["orderId"].is_string() ||
        !data.contains("purchaseToken") || !data["purchaseToken"].is_string())
        return std::nullopt;
    const std::string order = data["orderId"].get<std::string>();
    const std::string token = data["purchaseToken"].get<std::string>();
    constexpr std::string_view kOrder = "desktop-order-", kToken = "desktop-token-";
    if (!order.starts_with(kOrder) || !token.starts_with(kToken) ||
        order.substr(kOrder.size()) != token.substr(kToken.size()) ||
        !purchaseNumber(std::string_view(order).substr(kOrder.size())))
        return std::nullopt;
    return data["productId"].get<std::string>();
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

// The gems of a purchase once its proof is accepted: of the product a desktop receipt or order names, or of
// the product bound to a one-store id that was issued to the request's character.
std::int64_t redeem(CommandContext& ctx, const std::string& proof) {
    if (proof.empty()) throw CommandError{ecode::BadValue};
    // A proof already credited is told as such, whatever purchase was started since.
    if (ctx.world.state.proofUsed(proof)) throw CommandError{code::ProofUsed};
    std::optional<std::string> product = receiptProduct(proof);
    if (!product) product = orderProduct(proof);
    if (!product) {
        const auto issued = ctx.world.state.transaction(proof);
        if (!issued || issued->serverId != ctx.serverId || issued->characterId != ctx.character().id)
            throw CommandError{code::UnknownProof};
        if (issued->productId.empty()) throw CommandError{code::NoPurchaseStarted};
        product = issued->productId;
    }
    const auto gems = ctx.world.data.packGems(*product);
    if (!gems) throw CommandError{code::UnknownProof};
    ctx.world.state.useProof(proof);
    return *gems;
}

// Credits the request's own character.
nlohmann::json chargeSelf(CommandContext& ctx, PlayerState& state, const std::string& proof) {
    Character& self = ctx.character();
    state.player(ctx);
    credit(ctx.world, self.user, redeem(ctx, proof));
    return userReply(self);
}

// Credits another character and tells it with a system news.
nlohmann::json chargeGift(CommandContext& ctx, PlayerState& state, Character* recipient,
                          const std::string& proof) {
    Character& self = ctx.character();
    if (!recipient) throw CommandError{code::NoSuchPlayer};
    state.player(ctx);
    state.playerOf(ctx, recipient->id);
    const std::int64_t gems = redeem(ctx, proof);
    credit(ctx.world, recipient->user, gems);
    state.deliver(ctx, recipient->id, kSystemNews,
                  Mail{.type = kGiftNewsType,
                       .msg = mail::joinFactors({self.user.value("Name", ""), std::to_string(gems)})});
    return userReply(self);
}

// "CoinChargeTry": store type, store product id, account. Binds the product to the one-store id handed out
// just before, if any.
nlohmann::json coinChargeTry(CommandContext& ctx, PlayerState& state) {
    const std::string productId = ctx.text(1);
    if (!ctx.world.data.packGems(productId)) throw CommandError{code::UnknownProduct};
    state.player(ctx);
    ctx.world.state.bindTransaction(ctx.serverId, ctx.character().id, productId);
    return errorReply(ecode::Ok);
}

// "GetTId": the one-store transaction id, a bare text.
nlohmann::json getTId(CommandContext& ctx, PlayerState& state) {
    state.player(ctx);
    return ctx.world.state.issueTransaction(ctx.serverId, ctx.character().id);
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
