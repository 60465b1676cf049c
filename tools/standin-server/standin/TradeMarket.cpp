/*
 * Converts the market between its in-memory lists and the JSON object held in the server's record.
 * A trade command reads the record through fromJson, lets its handler change that copy, and stores
 * toJson's result only when the handler returns without throwing. Both directions spell the keys
 * separately, so a key renamed on one side alone no longer survives a save and a load.
 */
#include "standin/TradeMarket.hpp"

namespace standin::players {

TradeMarket TradeMarket::fromJson(const nlohmann::json& record) {
    TradeMarket market;
    if (!record.is_object()) return market;
    try {
        // Fields are filled by position, so these reads must follow the order of Offer's members.
        // A missing key throws, except "caravans", which then counts as 0. Appending in array
        // order keeps the oldest offer first.
        for (const auto& o : record.value("offers", nlohmann::json::array()))
            market.offers.push_back(
                Offer{o.at("id").get<std::int64_t>(), o.at("sellerId").get<std::int64_t>(),
                      o.at("sellerName").get<std::string>(), o.at("goodsId").get<int>(),
                      o.at("regionId").get<int>(), o.at("amount").get<std::int64_t>(),
                      o.at("price").get<std::int64_t>(), o.at("registeredAt").get<std::int64_t>(),
                      o.value("caravans", std::int64_t{0})});
        for (const auto& c : record.value("conclusions", nlohmann::json::array()))
            market.conclusions.push_back(
                Conclusion{c.at("id").get<std::int64_t>(), c.at("sellerId").get<std::int64_t>(),
                           c.at("buyerId").get<std::int64_t>(), c.at("sellerName").get<std::string>(),
                           c.at("buyerName").get<std::string>(), c.at("goodsId").get<int>(),
                           c.at("amount").get<std::int64_t>(), c.at("price").get<std::int64_t>(),
                           c.at("concludedAt").get<std::int64_t>()});
    } catch (const nlohmann::json::exception&) {
        // All or nothing: a faulty third offer also discards the two already read, so no
        // half-loaded market gets out.
        return {};
    }
    return market;
}

nlohmann::json TradeMarket::toJson() const {
    // Made an array at once, because a default JSON value is null and an empty market would be
    // stored as null instead of [].
    nlohmann::json offerList = nlohmann::json::array();
    for (const Offer& o : offers)
        offerList.push_back({{"id", o.id},
                             {"sellerId", o.sellerId},
                             {"sellerName", o.sellerName},
                             {"goodsId", o.goodsId},
                             {"regionId", o.regionId},
                             {"amount", o.amount},
                             {"price", o.price},
                             {"registeredAt", o.registeredAt},
                             {"caravans", o.caravans}});
    nlohmann::json conclusionList = nlohmann::json::array();
    for (const Conclusion& c : conclusions)
        conclusionList.push_back({{"id", c.id},
                                  {"sellerId", c.sellerId},
                                  {"buyerId", c.buyerId},
                                  {"sellerName", c.sellerName},
                                  {"buyerName", c.buyerName},
                                  {"goodsId", c.goodsId},
                                  {"amount", c.amount},
                                  {"price", c.price},
                                  {"concludedAt", c.concludedAt}});
    return {{"offers", offerList}, {"conclusions", conclusionList}};
}

}  // namespace standin::players
