#pragma once

#include "libs/model/GameModel.hpp"

namespace libs::model {

// The item shop.
class ShopModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command purchaseItem(int itemId, int count) { return {"Purchase", {itemId, count}}; }

    // The shop items of one category on sale, with their "SHOPITEM" texts, in stored order: `id`, `item1`,
    // `name`, `price`, `saleprice`, `point`, `amount1`, `category`, `desc1`.
    platform::Rows getItemList(int category) const;
    // Every t_SDCoin row in stored order (indexed by gem-paid action id + 1).
    platform::Rows getCoinPrice() const;
};

}  // namespace libs::model
