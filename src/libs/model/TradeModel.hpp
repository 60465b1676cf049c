#pragma once

#include <cstdint>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// The trade market of regional specialties. Pages count from 1, ten entries a page.
class TradeModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command getTradeSellCount(int goodsId) { return {"GetTradeSellCount", {goodsId}}; }
    static Command getTradeSellList(int goodsId, int page) { return {"SearchTradeSell", {goodsId, page}}; }
    static Command concludeTradeSell(int64_t offerId, int64_t quantity) {
        return {"ConcludeTradeSell", {offerId, quantity}};
    }
    static Command getTradeMysellCount() { return {"GetTradeMySellCount", {}}; }
    static Command getTradeMysellList(int page) { return {"ViewTradeMySell", {page}}; }
    // The sale screen passes 1, 1, 1 as the three middle values.
    static Command registerTradeSell(int64_t quantity, int64_t price, int third, int fourth, int fifth,
                                     int goodsId) {
        return {"RegisterTradeSell", {quantity, price, third, fourth, fifth, goodsId}};
    }
    static Command unregisterTradeSell(int64_t offerId) { return {"UnregisterTradeSell", {offerId}}; }
    static Command getTradeSellConclusionCount() { return {"GetTradeSellConclusionCount", {}}; }
    static Command getTradeBuyConclusionCount() { return {"GetTradeBuyConclusionCount", {}}; }
    static Command getTradeSellConclusionList(int page) { return {"ViewTradeSellConclusion", {page}}; }
    static Command getTradeBuyConclusionList(int page) { return {"ViewTradeBuyConclusion", {page}}; }
    static Command getItemAmount(int goodsId) { return {"GetItemAmount", {goodsId}}; }

    // The trade goods: the shop items that have an "RFEATURE" text, every item column with the text's
    // `type`, `name`, `desc1` and `desc2` (the item's numeric `id` kept), stored order.
    platform::Rows getRfeatureList() const;
    // {name} of a good's "RFEATURE" text.
    std::optional<platform::Row> getRfeatureName(int goodsId) const;
    // The t_SDScalar rows {name, val} of the trade's tax and price limits.
    std::optional<platform::Row> getTradeTax() const;
    std::optional<platform::Row> getTradePriceMax() const;
    std::optional<platform::Row> getTradePriceMin() const;

  private:
    std::optional<platform::Row> scalar(const char* name) const;
};

}  // namespace libs::model
