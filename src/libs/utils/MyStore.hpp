#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "libs/service/ServiceValue.hpp"
#include "libs/utils/StoreOrders.hpp"
#include "platform/log/Logger.hpp"
#include "platform/purchase/PurchaseService.hpp"

namespace libs::utils {

class MyText;

// Turns every finished store transaction into a gem charge and a message to the player. A purchase the client
// asks for is bound when it starts to its recipient (oneself, a friend, a name) and to the account that pays
// (StoreOrders), and the store hands the binding back with its transaction: every charge of it, after the
// screen that asked has closed, at a later entry or at a later start, credits that recipient, and only while
// that account plays. A purchase is finished with the store only once the server has credited it (or told
// that it had), so a charge that fails or never answers is charged again: when the store delivers it again,
// at the next game entry and when a gem purchase screen opens. A purchase the server refuses for good
// (ChargeCodes) is told once and stays unfinished in the store, charged no more on its own. Purchases are
// charged only while a game is entered: one the store delivers before waits for the next game entry. While a
// gem purchase screen is open it shows the outcomes.
class MyStore {
  public:
    // The server's answer for a receipt it has credited already.
    static constexpr int kAlreadyCredited = ChargeCodes::kAlreadyCredited;

    // The open gem purchase screen.
    struct Screen {
        std::function<void(int code)> charged;                    // 0: credited
        std::function<void(const platform::Transaction&)> ended;  // cancelled or failed
    };

    // One charge to send: the store code, the receipt, and whom it credits.
    struct ChargeRequest {
        int storeCode = 0;
        std::string receipt;
        StoreOrders::Order order;
    };
    using Charge = std::function<void(const ChargeRequest& request, libs::service::ServiceCallback callback)>;
    using Alert = std::function<void(const std::string& text)>;

    MyStore(platform::PurchaseService& purchases, std::string platformName, const MyText& text,
            StoreOrders orders, Charge charge, Alert alert);
    ~MyStore();
    MyStore(const MyStore&) = delete;
    MyStore& operator=(const MyStore&) = delete;

    void storeCoinCharge(const platform::Transaction& transaction);
    // 1 on iOS, 2 elsewhere.
    int storeCode() const;

    // Asks the store for the product, bound to its recipient and paying account.
    void purchase(const std::string& productId, StoreOrders::Order order);

    void attach(Screen screen) { screen_ = std::move(screen); }
    void detach() { screen_.reset(); }
    // A game is entered by the account of these owners (StoreProofs::ownerOf): charges every purchase of
    // theirs, or bound to no account, not credited yet (chargeUnfinished).
    void enterGame(std::vector<std::string> owners = {});
    // While a game is entered, charges again every purchase of the playing account not credited yet, unless
    // it is on its way or refused for good.
    void chargeUnfinished();
    // Back to the login: purchases wait for the next game entry, and a charge on its way will never be
    // answered (its reply is dropped), so it is charged again then.
    void leaveGame();

  private:
    // The binding of the transaction: the order of its tag, or oneself for the account playing when the
    // store brings one the client never asked for (of an earlier build, say).
    std::optional<StoreOrders::Order> orderOf(const platform::Transaction& transaction) const;
    bool forThisAccount(const StoreOrders::Order& order) const;
    void chargeWhenDue(const platform::Transaction& transaction);
    void charge(const platform::Transaction& transaction, const StoreOrders::Order& order);
    void charged(const platform::Transaction& transaction, const StoreOrders::Order& order, int code);

    platform::PurchaseService& purchases_;
    std::string platformName_;
    const MyText& text_;
    StoreOrders orders_;
    Charge charge_;
    Alert alert_;
    std::optional<Screen> screen_;
    // Purchased transactions not finished yet, by their identifier, and those whose charge is on its way.
    std::map<std::string, platform::Transaction> unfinished_;
    std::set<std::string> charging_;
    std::vector<std::string> owners_;
    bool entered_ = false;
    platform::Logger log_{"MyStore"};
};

}  // namespace libs::utils
