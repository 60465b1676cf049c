#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace standin::players {

// An open sell offer: what is left of it, at a unit price in gold, and the caravans that carry it.
struct Offer {
    std::int64_t id = 0;
    std::int64_t sellerId = 0;
    std::string sellerName;
    int goodsId = 0;
    int regionId = 0;
    std::int64_t amount = 0;
    std::int64_t price = 0;  // gold per piece
    std::int64_t registeredAt = 0;
    std::int64_t caravans = 0;  // back to the seller when the offer closes
};

struct Conclusion {
    std::int64_t id = 0;
    std::int64_t sellerId = 0, buyerId = 0;
    std::string sellerName, buyerName;
    int goodsId = 0;
    std::int64_t amount = 0;
    std::int64_t price = 0;
    std::int64_t concludedAt = 0;
};

// The market of one game server, shared by all its players and kept in the server's saved record.
struct TradeMarket {
    std::vector<Offer> offers;            // oldest first
    std::vector<Conclusion> conclusions;  // oldest first

    // A record of another shape (hand-edited, older) gives an empty market rather than stopping the server.
    static TradeMarket fromJson(const nlohmann::json& record);
    nlohmann::json toJson() const;
};

}  // namespace standin::players
