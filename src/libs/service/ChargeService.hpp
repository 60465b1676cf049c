#pragma once

#include <cstdint>
#include <string>

#include "libs/model/ChargeModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// Gems bought through the phone stores, for the player, a friend or a named player. Every callback gets the
// reply as it came, or kNoReplyCode when the reply did not decode. The proof is what the store returned for
// the purchase; the account is the device's store account, or "".
class ChargeService : public GameService {
  public:
    explicit ChargeService(const libs::model::ModelContext& context) : model_(context) {}

    // Sent before the store purchase starts.
    void coinChargeTry(int storeType, const std::string& productId, const std::string& account,
                       ServiceCallback callback);
    // The one-store transaction id, or a negative code.
    void getTId(ServiceCallback callback);
    void coinCharge2(int storeType, const std::string& account, const std::string& proof,
                     ServiceCallback callback);
    void coinChargeFriend(int storeType, const std::string& account, int64_t friendId,
                          const std::string& proof, ServiceCallback callback);
    void coinChargeName(int storeType, const std::string& account, const std::string& name,
                        const std::string& proof, ServiceCallback callback);
    // The App Store purchase; the callback gets the reply's code only (0 success).
    void coinCharge(int storeType, const std::string& receipt, const std::string& account,
                    ServiceCallback callback);

    platform::Rows getCoinStoreList() const { return model_.getCoinStoreList(); }
    platform::Rows getCoinGiftList() const { return model_.getCoinGiftList(); }
    std::optional<platform::Row> getCoinStore(int coin) const { return model_.getCoinStore(coin); }
    std::optional<platform::Row> getCoinGift(int coin) const { return model_.getCoinGift(coin); }
    std::optional<platform::Row> getCoinData(int type) const { return model_.getCoinData(type); }

  private:
    void charge(const libs::model::Command& command, ServiceCallback callback);

    libs::model::ChargeModel model_;
};

}  // namespace libs::service
