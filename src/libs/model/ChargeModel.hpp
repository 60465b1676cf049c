#pragma once

#include <optional>
#include <string>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// Gems bought through the phone stores, and the gem packs of the static data.
class ChargeModel : public GameModel {
  public:
    using GameModel::GameModel;

    static constexpr int kStoreTypes = 5;

    static Command coinChargeTry(int storeType, const std::string& productId, const std::string& account) {
        return {"CoinChargeTry", {storeType, productId, account}};
    }
    static Command getTId() { return {"GetTId", {}}; }
    static Command coinCharge2(int storeType, const std::string& account, const std::string& proof) {
        return {"CoinCharge2", {storeType, account, proof}};
    }
    static Command coinChargeFriend(int storeType, const std::string& account, int64_t friendId,
                                    const std::string& proof) {
        return {"CoinChargeFriend", {storeType, account, friendId, proof}};
    }
    static Command coinChargeName(int storeType, const std::string& account, const std::string& name,
                                  const std::string& proof) {
        return {"CoinChargeName", {storeType, account, name, proof}};
    }
    // On the wire in the order store type, receipt, account.
    static Command coinCharge(int storeType, const std::string& receipt, const std::string& account) {
        return {"CoinCharge", {storeType, receipt, account}};
    }

    // Gem packs for oneself and as gifts, in stored order, or the pack of a gem amount.
    platform::Rows getCoinStoreList() const;
    platform::Rows getCoinGiftList() const;
    std::optional<platform::Row> getCoinStore(int coin) const;
    std::optional<platform::Row> getCoinGift(int coin) const;
    // The t_SDCoin row of a gem-paid action id.
    std::optional<platform::Row> getCoinData(int type) const;

    // The price and store product id of a pack row for a store type (1 to 5); null for another store type.
    static nlohmann::json storePrice(const platform::Row& pack, int storeType);
    static nlohmann::json storeProductId(const platform::Row& pack, int storeType);
};

}  // namespace libs::model
