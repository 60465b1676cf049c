#pragma once

#include <cstdint>
#include <string>

namespace ui::var {

// The open offer the market hands to the contract screen; the market fills it, nothing clears it.
struct TradeContractInfo {
    int64_t id = 0;
    int feature = 0;
    std::string title;          // the good's name
    std::string sellers;        // the seller's name
    int64_t price = 0;          // gold per piece
    std::string departureArea;  // the seller's region
    int64_t timeRequired = 0;   // seconds of travel
    int64_t totalCount = 0;     // pieces still on offer
};

}  // namespace ui::var
