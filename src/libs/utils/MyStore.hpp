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
// purchase screen opens. Purchases are charged only while a game is entered: one the store delivers before
// (at the start, again, a purchase of an earlier run) waits for the next game entry. While a gem purchase
// screen is open it shows the outcomes, and a purchase of a product it asked for is charged its own way (a
// gift); any other purchase is charged for the player.
class MyStore {
  public:
    // The server's answer for a receipt it has credited already.
    static constexpr int kAlreadyCredited = -7022;

    // The open gem purchase screen.
    struct Screen {
        // Whether it charges that transaction its own way (a product it asked for, say).
        std::function<bool(const platform::Transaction&)> asked;
        // Sends the charge of a purchase it asked for; none: charged for the player.
        std::function<void(const platform::Transaction&, libs::service::ServiceCallback)> chargeRequested;
        std::function<void(int code)> charged;                    // 0: credited
        std::function<void(const platform::Transaction&)> ended;  // cancelled or failed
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
    void detach() { screen_.reset(); }
    // A game is entered: charges every purchase not credited yet (chargeUnfinished).
    void enterGame();
    // While a game is entered, charges again every purchase not credited yet, unless it is on its way.
    void chargeUnfinished();
    // Back to the login: purchases wait for the next game entry.
    void leaveGame() { entered_ = false; }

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
    bool entered_ = false;
    platform::Logger log_{"MyStore"};
};

}  // namespace libs::utils
