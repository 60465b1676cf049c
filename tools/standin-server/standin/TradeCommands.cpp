// The trade market: sell offers of regional specialties for gold, bought in part or whole by other players.
// Registering an offer costs the seller the commission (quantity × price × "TradeTax", rounded up) and one
// caravan for every started 10 pieces, which come back when the offer closes; a buyer pays the seller in
// full at once and the goods arrive as item mail. The market lives in the server's saved record.

#include <algorithm>
#include <cmath>
#include <limits>

#include "standin/ErrorCode.hpp"
#include "standin/Inventory.hpp"
#include "standin/MailStore.hpp"
#include "standin/PlayerErrorCode.hpp"
#include "standin/PlayerState.hpp"
#include "standin/TownRules.hpp"
#include "standin/TradeMarket.hpp"

namespace standin::players {
namespace {

namespace code = ecode::players;

constexpr std::int64_t kOfferSeconds = 24 * 3600;
constexpr int kGoodsMailType = 51;
constexpr std::int64_t kPiecesPerCaravan = 10;
constexpr const char* kMarketKey = "Market";

using MarketHandler = nlohmann::json (*)(CommandContext&, PlayerState&, TradeMarket&);

// Runs a handler on the server's market and keeps what it changed; a refused command changes nothing.
template <MarketHandler handler>
nlohmann::json onMarket(CommandContext& ctx, PlayerState& state) {
    nlohmann::json& record = ctx.world.state.serverRecord(ctx.serverId);
    TradeMarket market = TradeMarket::fromJson(record.value(kMarketKey, nlohmann::json::object()));
    nlohmann::json reply = handler(ctx, state, market);
    record[kMarketKey] = market.toJson();
    return reply;
}

// Whole pieces of gold, a hair of rounding error below a whole number not counted as a started piece.
std::int64_t roundedUp(double value) {
    return static_cast<std::int64_t>(std::ceil(value - 1e-9));
}

// An offer closes: its caravans return to the seller.
void returnCaravans(CommandContext& ctx, const Offer& offer) {
    Character* seller = ctx.world.state.characterById(ctx.serverId, offer.sellerId);
    if (!seller) return;
    const std::int64_t held = seller->user.value("Caravans", std::int64_t{0});
    const std::int64_t capacity = seller->user.value("MaxCaravans", held + offer.caravans);
    seller->user["Caravans"] = std::min(capacity, held + offer.caravans);
}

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
nlohmann::json offerPage(CommandContext& ctx, const TradeMarket& market, std::int64_t page, Test test) {
    std::vector<const Offer*> matching;
    for (const Offer& offer : market.offers)
        if (test(offer)) matching.push_back(&offer);
    nlohmann::json list = nlohmann::json::array();
    for (const std::size_t at : numberedPage(matching.size(), page))
        list.push_back(offerJson(ctx, *matching[at]));
    return list;
}

template <class Test>
std::size_t offerCount(const TradeMarket& market, Test test) {
    return static_cast<std::size_t>(std::count_if(market.offers.begin(), market.offers.end(), test));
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
nlohmann::json sellCount(CommandContext& ctx, PlayerState&, TradeMarket& market) {
    const int goodsId = goodsOf(ctx, 0);
    return offerCount(market, [goodsId](const Offer& o) { return o.goodsId == goodsId; });
}

nlohmann::json searchSell(CommandContext& ctx, PlayerState&, TradeMarket& market) {
    const int goodsId = goodsOf(ctx, 0);
    return offerPage(ctx, market, ctx.integer(1), [goodsId](const Offer& o) { return o.goodsId == goodsId; });
}

// "GetTradeMySellCount". "ViewTradeMySell": page.
nlohmann::json mySellCount(CommandContext& ctx, PlayerState&, TradeMarket& market) {
    const std::int64_t self = ctx.character().id;
    return offerCount(market, [self](const Offer& o) { return o.sellerId == self; });
}

nlohmann::json mySellList(CommandContext& ctx, PlayerState&, TradeMarket& market) {
    const std::int64_t self = ctx.character().id;
    return offerPage(ctx, market, ctx.integer(0), [self](const Offer& o) { return o.sellerId == self; });
}

// "RegisterTradeSell": quantity, unit price, 1, 1, 1, good id. The goods leave the seller's inventory.
nlohmann::json registerSell(CommandContext& ctx, PlayerState& state, TradeMarket& market) {
    Character& self = ctx.character();
    const std::int64_t quantity = ctx.integer(0);
    const std::int64_t price = ctx.integer(1);
    const int goodsId = goodsOf(ctx, 5);
    if (quantity < 1) throw CommandError{ecode::BadValue};
    const double minPrice = ctx.world.data.scalar("TradePriceMin").value_or(1);
    const double maxPrice = ctx.world.data.scalar("TradePriceMax").value_or(1e9);
    if (static_cast<double>(price) < minPrice || static_cast<double>(price) > maxPrice || price < 1)
        throw CommandError{code::BadPrice};
    // The offer's worth is kept as a whole number, and every sale of it is worked out in one.
    if (quantity > std::numeric_limits<std::int64_t>::max() / price) throw CommandError{ecode::BadValue};
    const std::int64_t commission = roundedUp(static_cast<double>(quantity) * static_cast<double>(price) *
                                              ctx.world.data.scalar("TradeTax").value_or(0));
    if (self.user["Res"].value("Gold", std::int64_t{0}) < commission) throw CommandError{code::NotEnoughGold};
    const std::int64_t caravans = quantity / kPiecesPerCaravan + (quantity % kPiecesPerCaravan != 0 ? 1 : 0);
    const std::int64_t available = self.user.value("Caravans", std::int64_t{0});
    if (available < caravans) throw CommandError{code::NotEnoughCaravans};
    state.player(ctx);
    army::Inventory inventory(self);
    if (inventory.countOf(goodsId) < quantity) throw CommandError{code::NotEnoughGoods};
    inventory.takeItem(goodsId, quantity);
    gain(self.user, "Gold", -commission);
    self.user["Caravans"] = available - caravans;
    market.offers.push_back(Offer{ctx.world.state.nextId(), self.id, self.user.value("Name", ""), goodsId,
                                  offerRegion(self.user, goodsId), quantity, price, nowSeconds(ctx),
                                  caravans});
    return userReply(self);
}

std::vector<Offer>::iterator findOffer(TradeMarket& market, std::int64_t offerId) {
    auto& offers = market.offers;
    const auto it =
        std::find_if(offers.begin(), offers.end(), [offerId](const Offer& o) { return o.id == offerId; });
    if (it == offers.end()) throw CommandError{code::NoSuchOffer};
    return it;
}

// "UnregisterTradeSell": offer id. The goods and the caravans return to the seller; the commission does not.
nlohmann::json unregisterSell(CommandContext& ctx, PlayerState&, TradeMarket& market) {
    Character& self = ctx.character();
    const auto offer = findOffer(market, ctx.integer(0));
    if (offer->sellerId != self.id) throw CommandError{code::NoSuchOffer};
    army::Inventory(self).add(offer->goodsId, offer->amount);
    returnCaravans(ctx, *offer);
    market.offers.erase(offer);
    return userReply(self);
}

// "ConcludeTradeSell": offer id, quantity.
nlohmann::json concludeSell(CommandContext& ctx, PlayerState& state, TradeMarket& market) {
    Character& buyer = ctx.character();
    const auto offer = findOffer(market, ctx.integer(0));
    const std::int64_t quantity = ctx.integer(1);
    if (offer->sellerId == buyer.id) throw CommandError{code::OwnOffer};
    if (quantity < 1 || quantity > offer->amount) throw CommandError{code::NotEnoughGoods};
    Character* seller = ctx.world.state.characterById(ctx.serverId, offer->sellerId);
    if (!seller) throw CommandError{code::NoSuchOffer};
    const std::int64_t total = offer->price * quantity;
    if (buyer.user["Res"].value("Gold", std::int64_t{0}) < total) throw CommandError{code::NotEnoughGold};
    gain(buyer.user, "Gold", -total);
    gain(seller->user, "Gold", total);

    state.player(ctx);
    state.deliver(ctx, buyer.id, kItemMail,
                  Mail{.type = kGoodsMailType,
                       .msg = mail::joinFactors({std::to_string(offer->goodsId), std::to_string(quantity)}),
                       .itemId = offer->goodsId,
                       .amount = quantity});
    market.conclusions.push_back(Conclusion{ctx.world.state.nextId(), seller->id, buyer.id, offer->sellerName,
                                            buyer.user.value("Name", ""), offer->goodsId, quantity,
                                            offer->price, nowSeconds(ctx)});
    offer->amount -= quantity;
    if (offer->amount == 0) {
        returnCaravans(ctx, *offer);
        market.offers.erase(offer);
    }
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

template <bool asSeller>
nlohmann::json conclusionCount(CommandContext& ctx, PlayerState&, TradeMarket& market) {
    const Side side{asSeller};
    const std::int64_t self = ctx.character().id;
    const auto& all = market.conclusions;
    return std::count_if(all.begin(), all.end(), [&](const Conclusion& c) { return side.includes(c, self); });
}

template <bool asSeller>
nlohmann::json conclusionList(CommandContext& ctx, PlayerState&, TradeMarket& market) {
    const Side side{asSeller};
    const std::int64_t self = ctx.character().id;
    std::vector<const Conclusion*> mine;
    for (const Conclusion& c : market.conclusions)
        if (side.includes(c, self)) mine.push_back(&c);
    nlohmann::json list = nlohmann::json::array();
    for (const std::size_t at : numberedPage(mine.size(), ctx.integer(0)))
        list.push_back(side.row(*mine[at]));
    return list;
}

}  // namespace

void registerTradeCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state) {
    table.add("GetTradeSellCount", stateCommand(state, onMarket<sellCount>));
    table.add("SearchTradeSell", stateCommand(state, onMarket<searchSell>));
    table.add("GetTradeMySellCount", stateCommand(state, onMarket<mySellCount>));
    table.add("ViewTradeMySell", stateCommand(state, onMarket<mySellList>));
    table.add("RegisterTradeSell", stateCommand(state, onMarket<registerSell>));
    table.add("UnregisterTradeSell", stateCommand(state, onMarket<unregisterSell>));
    table.add("ConcludeTradeSell", stateCommand(state, onMarket<concludeSell>));
    table.add("GetTradeSellConclusionCount", stateCommand(state, onMarket<conclusionCount<true>>));
    table.add("GetTradeBuyConclusionCount", stateCommand(state, onMarket<conclusionCount<false>>));
    table.add("ViewTradeSellConclusion", stateCommand(state, onMarket<conclusionList<true>>));
    table.add("ViewTradeBuyConclusion", stateCommand(state, onMarket<conclusionList<false>>));
}

}  // namespace standin::players
