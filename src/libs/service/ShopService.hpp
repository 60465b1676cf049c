#pragma once

#include "libs/model/ShopModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The item shop.
class ShopService : public GameService {
  public:
    explicit ShopService(const libs::model::ModelContext& context) : model_(context) {}

    // Reply or code; a success reply carries `Coin` and usually `QProgress`, which callers store (the quest
    // progress only when it came). A reply that did not decode calls nothing.
    void purchaseItem(int itemId, int count, ServiceCallback callback);

    platform::Rows getItemList(int category) const { return model_.getItemList(category); }
    platform::Rows getCoinPrice() const { return model_.getCoinPrice(); }

  private:
    libs::model::ShopModel model_;
};

}  // namespace libs::service
