#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "libs/service/ServiceValue.hpp"
#include "platform/log/Logger.hpp"
#include "platform/purchase/PurchaseService.hpp"

namespace libs::utils {

class MyText;

// Turns every finished store transaction into a gem charge ("CoinCharge2") and a message to the player. A
// purchase is finished with the store only once the server has credited it (or told that it had), so a
// charge that fails or never answers is charged again: when the store delivers it again, and when a gem
// purchase screen opens. While a gem purchase screen is open it shows the outcomes, and a purchase of the
// product it asked for is charged its own way (a gift); any other purchase is charged for the player.
class MyStore {
  public:
    // The server's answer for a receipt it has credited already.
    static constexpr int kAlreadyCredited = -7022;

    // The open gem purchase screen.
    struct Screen {
        std::string productId;  // the product it asked the store for last; "" for none
        // Sends the charge of a purchase of `productId`; none: charged for the player.
        std::function<void(const platform::Transaction&, libs::service::ServiceCallback)> chargeRequested;
        std::function<void(int code)> charged;                        // 0: credited
        std::function<void(platform::TransactionState state)> ended;  // cancelled or failed
    };

    // Sends "CoinCharge2" with the store code, the account and the receipt.
    using CoinCharge2 =
        std::function<void(int storeCode, const std::string& account, const std::string& receipt,
                           libs::service::ServiceCallback callback)>;
    using Alert = std::function<void(const std::string& text)>;

    MyStore(platform::PurchaseService& purchases, std::string platformName, const MyText& text,
            CoinCharge2 coinCharge2, Alert alert);
    ~MyStore();
    MyStore(const MyStore&) = delete;
    MyStore& operator=(const MyStore&) = delete;

    void storeCoinCharge(const platform::Transaction& transaction);
    // 1 on iOS, 2 elsewhere.
    int storeCode() const;

    void attach(Screen screen) { screen_ = std::move(screen); }
    void setRequestedProduct(std::string productId);
    void detach() { screen_.reset(); }
    // Charges again every purchase whose charge has failed, unless it is on its way.
    void chargeUnfinished();

  private:
    void charge(const platform::Transaction& transaction);
    void charged(const platform::Transaction& transaction, int code);

    platform::PurchaseService& purchases_;
    std::string platformName_;
    const MyText& text_;
    CoinCharge2 coinCharge2_;
    Alert alert_;
    std::optional<Screen> screen_;
    // Purchased transactions not finished yet, by their identifier, and those whose charge is on its way.
    std::map<std::string, platform::Transaction> unfinished_;
    std::set<std::string> charging_;
    platform::Logger log_{"MyStore"};
};

}  // namespace libs::utils
