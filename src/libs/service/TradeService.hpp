#pragma once

#include <cstdint>

#include "libs/model/RegionModel.hpp"
#include "libs/model/TradeModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The trade market of regional specialties. Every callback gets the reply as it came: counts and amounts
// are bare numbers, lists bare lists; pages count from 1.
class TradeService : public GameService {
  public:
    explicit TradeService(const libs::model::ModelContext& context) : model_(context), regions_(context) {}

    void getTradeSellCount(int goodsId, ServiceCallback callback);
    void getTradeSellList(int goodsId, int page, ServiceCallback callback);
    // Buys an amount from an offer; the contract screen takes an absent reply or `ECode` 0 as success.
    void concludeTradeSell(int64_t offerId, int64_t quantity, ServiceCallback callback);
    void getTradeMysellCount(ServiceCallback callback);
    void getTradeMysellList(int page, ServiceCallback callback);
    void registerTradeSell(int64_t quantity, int64_t price, int third, int fourth, int fifth, int goodsId,
                           ServiceCallback callback);
    void unregisterTradeSell(int64_t offerId, ServiceCallback callback);
    void getTradeSellConclusionCount(ServiceCallback callback);
    void getTradeBuyConclusionCount(ServiceCallback callback);
    void getTradeSellConclusionList(int page, ServiceCallback callback);
    void getTradeBuyConclusionList(int page, ServiceCallback callback);
    void getItemAmount(int goodsId, ServiceCallback callback);

    platform::Rows getRfeatureList() const { return model_.getRfeatureList(); }
    std::optional<platform::Row> getRfeatureName(int goodsId) const {
        return model_.getRfeatureName(goodsId);
    }
    std::optional<platform::Row> getRegionName(int regionId) const {
        return regions_.getRegionName(regionId);
    }
    std::optional<platform::Row> getTradeTax() const { return model_.getTradeTax(); }
    std::optional<platform::Row> getTradePriceMax() const { return model_.getTradePriceMax(); }
    std::optional<platform::Row> getTradePriceMin() const { return model_.getTradePriceMin(); }

  private:
    void query(const libs::model::Command& command, ServiceCallback callback);

    libs::model::TradeModel model_;
    libs::model::RegionModel regions_;
};

}  // namespace libs::service
