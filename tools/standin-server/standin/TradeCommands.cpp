// The trade market: sell offers of regional specialties for gold, bought in part or whole by other players.
// The seller is paid at once, less the trade tax; the buyer's goods arrive as item mail.

#include <algorithm>
#include <cmath>

#include "standin/ErrorCode.hpp"
#include "standin/Inventory.hpp"
#include "standin/PlayerErrorCode.hpp"
#include "standin/PlayerState.hpp"
#include "standin/TownRules.hpp"

namespace standin::players {
namespace {

namespace code = ecode::players;

constexpr std::int64_t kOfferSeconds = 24 * 3600;
constexpr int kGoodsMailType = 51;

std::int64_t remainingSeconds(const CommandContext& ctx, const Offer& offer) {
    return std::max<std::int64_t>(0, offer.registeredAt + kOfferSeconds - nowSeconds(ctx));
}

nlohmann::json offerJson(const CommandContext& ctx, const Offer& offer) {
    return {{"id", offer.id},
            {"feature", offer.goodsId},
            {"regionId", offer.regionId},
            {"userName", offer.sellerName},
            {"amount", offer.amount},
            {"price", offer.price},
            {"requireTime", 0},
            {"remainTime", remainingSeconds(ctx, offer)}};
}

// The offers that pass the test, a numbered page of them, newest first.
template <class Test>
nlohmann::json offerPage(CommandContext& ctx, PlayerState& state, std::int64_t page, Test test) {
    std::vector<const Offer*> matching;
    for (const Offer& offer : state.server(ctx.serverId).offers)
        if (test(offer)) matching.push_back(&offer);
    nlohmann::json list = nlohmann::json::array();
    for (const std::size_t at : numberedPage(matching.size(), page))
        list.push_back(offerJson(ctx, *matching[at]));
    return list;
}

template <class Test>
std::size_t offerCount(CommandContext& ctx, PlayerState& state, Test test) {
    const auto& offers = state.server(ctx.serverId).offers;
    return static_cast<std::size_t>(std::count_if(offers.begin(), offers.end(), test));
}

int goodsOf(CommandContext& ctx, std::size_t index) {
    const std::int64_t goodsId = ctx.integer(index);
    if (!isTradeGood(static_cast<int>(goodsId))) throw CommandError{ecode::BadValue};
    return static_cast<int>(goodsId);
}

// The region an offer comes from: the seller's first owned region that has the good, else its first region.
int offerRegion(const nlohmann::json& user, int goodsId) {
    const std::int64_t regions = user.value("Regions", std::int64_t{0});
    int first = 0;
    bool found = false;
    for (int region = 0; region < kRegionCount; ++region) {
        if (!(regions >> region & 1)) continue;
        const auto specialties = regionSpecialties(region);
        if (specialties[0] == goodsId || specialties[1] == goodsId) return region;
        if (!found) first = region, found = true;
    }
    return first;
}

// "GetTradeSellCount": good id. "SearchTradeSell": good id, page.
nlohmann::json sellCount(CommandContext& ctx, PlayerState& state) {
    const int goodsId = goodsOf(ctx, 0);
    return offerCount(ctx, state, [goodsId](const Offer& o) { return o.goodsId == goodsId; });
}

nlohmann::json searchSell(CommandContext& ctx, PlayerState& state) {
    const int goodsId = goodsOf(ctx, 0);
    return offerPage(ctx, state, ctx.integer(1), [goodsId](const Offer& o) { return o.goodsId == goodsId; });
}

// "GetTradeMySellCount". "ViewTradeMySell": page.
nlohmann::json mySellCount(CommandContext& ctx, PlayerState& state) {
    const std::int64_t self = ctx.character().id;
    return offerCount(ctx, state, [self](const Offer& o) { return o.sellerId == self; });
}

nlohmann::json mySellList(CommandContext& ctx, PlayerState& state) {
    const std::int64_t self = ctx.character().id;
    return offerPage(ctx, state, ctx.integer(0), [self](const Offer& o) { return o.sellerId == self; });
}

// "RegisterTradeSell": quantity, unit price, 1, 1, 1, good id. The goods leave the seller's inventory.
nlohmann::json registerSell(CommandContext& ctx, PlayerState& state) {
    Character& self = ctx.character();
    const std::int64_t quantity = ctx.integer(0);
    const std::int64_t price = ctx.integer(1);
    const int goodsId = goodsOf(ctx, 5);
    if (quantity < 1) throw CommandError{ecode::BadValue};
    const double minPrice = ctx.world.data.scalar("TradePriceMin").value_or(1);
    const double maxPrice = ctx.world.data.scalar("TradePriceMax").value_or(1e9);
    if (static_cast<double>(price) < minPrice || static_cast<double>(price) > maxPrice)
        throw CommandError{code::BadPrice};
    state.player(ctx);
    army::Inventory inventory(self);
    if (inventory.countOf(goodsId) < quantity) throw CommandError{code::NotEnoughGoods};
    inventory.takeItem(goodsId, quantity);
    state.server(ctx.serverId)
        .offers.push_back(Offer{state.nextId(), self.id, self.user.value("Name", ""), goodsId,
                                offerRegion(self.user, goodsId), quantity, price, nowSeconds(ctx)});
    return userReply(self);
}

std::vector<Offer>::iterator findOffer(CommandContext& ctx, PlayerState& state, std::int64_t offerId) {
    auto& offers = state.server(ctx.serverId).offers;
    const auto it =
        std::find_if(offers.begin(), offers.end(), [offerId](const Offer& o) { return o.id == offerId; });
    if (it == offers.end()) throw CommandError{code::NoSuchOffer};
    return it;
}

// "UnregisterTradeSell": offer id. The goods return to the seller.
nlohmann::json unregisterSell(CommandContext& ctx, PlayerState& state) {
    Character& self = ctx.character();
    const auto offer = findOffer(ctx, state, ctx.integer(0));
    if (offer->sellerId != self.id) throw CommandError{code::NoSuchOffer};
    army::Inventory(self).add(offer->goodsId, offer->amount);
    state.server(ctx.serverId).offers.erase(offer);
    return userReply(self);
}

// "ConcludeTradeSell": offer id, quantity.
nlohmann::json concludeSell(CommandContext& ctx, PlayerState& state) {
    Character& buyer = ctx.character();
    const auto offer = findOffer(ctx, state, ctx.integer(0));
    const std::int64_t quantity = ctx.integer(1);
    if (offer->sellerId == buyer.id) throw CommandError{code::OwnOffer};
    if (quantity < 1 || quantity > offer->amount) throw CommandError{code::NotEnoughGoods};
    Character* seller = ctx.world.state.characterById(ctx.serverId, offer->sellerId);
    if (!seller) throw CommandError{code::NoSuchOffer};
    const std::int64_t total = offer->price * quantity;
    if (buyer.user["Res"].value("Gold", std::int64_t{0}) < total) throw CommandError{code::NotEnoughGold};
    gain(buyer.user, "Gold", -total);
    const double tax = ctx.world.data.scalar("TradeTax").value_or(0);
    gain(seller->user, "Gold", static_cast<std::int64_t>(std::floor(static_cast<double>(total) * (1 - tax))));

    state.player(ctx);
    state.deliver(ctx, buyer.id, kItemMail,
                  Mail{.type = kGoodsMailType,
                       .msg = std::to_string(offer->goodsId) + "," + std::to_string(quantity),
                       .itemId = offer->goodsId,
                       .amount = quantity});
    state.server(ctx.serverId)
        .conclusions.push_back(Conclusion{state.nextId(), seller->id, buyer.id, offer->sellerName,
                                          buyer.user.value("Name", ""), offer->goodsId, quantity,
                                          offer->price, nowSeconds(ctx)});
    offer->amount -= quantity;
    if (offer->amount == 0) state.server(ctx.serverId).offers.erase(offer);
    return userReply(buyer);
}

// Concluded trades seen from one side: the player as seller or as buyer.
struct Side {
    bool asSeller;
    bool includes(const Conclusion& c, std::int64_t self) const {
        return (asSeller ? c.sellerId : c.buyerId) == self;
    }
    nlohmann::json row(const Conclusion& c) const {
        return {{"feature", c.goodsId},
                {"amount", c.amount},
                {"remainTime", 0},
                {"otherName", asSeller ? c.buyerName : c.sellerName},
                {"price", c.price}};
    }
};

nlohmann::json conclusionCount(CommandContext& ctx, PlayerState& state, Side side) {
    const std::int64_t self = ctx.character().id;
    const auto& all = state.server(ctx.serverId).conclusions;
    return std::count_if(all.begin(), all.end(), [&](const Conclusion& c) { return side.includes(c, self); });
}

nlohmann::json conclusionList(CommandContext& ctx, PlayerState& state, Side side) {
    const std::int64_t self = ctx.character().id;
    std::vector<const Conclusion*> mine;
    for (const Conclusion& c : state.server(ctx.serverId).conclusions)
        if (side.includes(c, self)) mine.push_back(&c);
    nlohmann::json list = nlohmann::json::array();
    for (const std::size_t at : numberedPage(mine.size(), ctx.integer(0)))
        list.push_back(side.row(*mine[at]));
    return list;
}

}  // namespace

void registerTradeCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state) {
    table.add("GetTradeSellCount", stateCommand(state, sellCount));
    table.add("SearchTradeSell", stateCommand(state, searchSell));
    table.add("GetTradeMySellCount", stateCommand(state, mySellCount));
    table.add("ViewTradeMySell", stateCommand(state, mySellList));
    table.add("RegisterTradeSell", stateCommand(state, registerSell));
    table.add("UnregisterTradeSell", stateCommand(state, unregisterSell));
    table.add("ConcludeTradeSell", stateCommand(state, concludeSell));
    table.add("GetTradeSellConclusionCount", stateCommand(state, [](CommandContext& ctx, PlayerState& s) {
                  return conclusionCount(ctx, s, Side{true});
              }));
    table.add("GetTradeBuyConclusionCount", stateCommand(state, [](CommandContext& ctx, PlayerState& s) {
                  return conclusionCount(ctx, s, Side{false});
              }));
    table.add("ViewTradeSellConclusion", stateCommand(state, [](CommandContext& ctx, PlayerState& s) {
                  return conclusionList(ctx, s, Side{true});
              }));
    table.add("ViewTradeBuyConclusion", stateCommand(state, [](CommandContext& ctx, PlayerState& s) {
                  return conclusionList(ctx, s, Side{false});
              }));
}

}  // namespace standin::players
