#pragma once

#include <functional>
#include <string>

#include "libs/service/ServiceValue.hpp"
#include "platform/log/Logger.hpp"
#include "platform/purchase/PurchaseService.hpp"

namespace libs::utils {

class MyText;

// Turns every finished store transaction into a gem charge ("CoinCharge2") and a message to the player. A
// purchase is finished with the store only once the server has credited it, so a charge that fails or never
// answers is delivered again by the store at the next start and charged then.
class MyStore {
  public:
    // Sends "CoinCharge2" with the store code, the account and the receipt.
    using CoinCharge2 =
        std::function<void(int storeCode, const std::string& account, const std::string& receipt,
                           libs::service::ServiceCallback callback)>;
    using Alert = std::function<void(const std::string& text)>;

    MyStore(platform::PurchaseService& purchases, std::string platformName, const MyText& text,
            CoinCharge2 coinCharge2, Alert alert);

    void storeCoinCharge(const platform::Transaction& transaction);
    // 1 on iOS, 2 elsewhere.
    int storeCode() const;

  private:
    platform::PurchaseService& purchases_;
    std::string platformName_;
    const MyText& text_;
    CoinCharge2 coinCharge2_;
    Alert alert_;
    platform::Logger log_{"MyStore"};
};

}  // namespace libs::utils
