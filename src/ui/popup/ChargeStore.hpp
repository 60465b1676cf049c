#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/service/ChargeService.hpp"
#include "libs/utils/StoreProofs.hpp"
#include "platform/log/Logger.hpp"
#include "platform/purchase/PurchaseService.hpp"
#include "ui/control/BasePopup.hpp"
#include "ui/control/MyButton.hpp"

class Client;

namespace ui::popup {

// A gem pack as the build's store sells it.
struct GemPack {
    int64_t coin = 0;
    std::string price;
    std::string productId;

    static GemPack of(const platform::Row& row, int storeType);
};

// The first six gem packs of the pack table for oneself or for gifts, in stored order, as the build's store
// sells them.
std::vector<GemPack> readPacks(Client& client, bool gifts);
// The pack buttons, two to a row from `top` in the frame, each with its gem count and its price below it.
std::vector<platform::Ref<control::MyButton>> addPackButtons(Client& client, control::BasePopup& frame,
                                                             const std::vector<GemPack>& packs, double top,
                                                             const std::function<void(std::size_t)>& onTap);

// Buying one gem pack on the build's store and crediting it, shared by the gem purchase and the gift by
// name: the store's own steps (T store and Google Play through the native bridge, the App Store through the
// purchase service), the charge of the store's proof, and the messages of every outcome. Bridge proofs go
// through the kept proofs, App Store purchases through the store listener; neither is lost when a charge
// fails. A purchase is bound to its recipient and to the paying character when it starts, and the store keeps
// the binding with the payment, so a later choice, a closed screen or a later run never redirects it.
class ChargeStore {
  public:
    struct Recipient {
        libs::utils::StoreProofs::Recipient kind = libs::utils::StoreProofs::Recipient::Oneself;
        int64_t friendId = 0;
        std::string name;
    };
    struct Options {
        // The gift by name sends the device account with the T store's "CoinChargeTry" and sends
        // "CoinChargeTry" before the App Store purchase as well.
        bool namedGift = false;
        // Whom a purchase not bound to a recipient credits, asked when the purchase starts.
        std::function<Recipient()> recipient;
        // A credit: the reply's user record on the bridge's road, null on the App Store's. Runs before the
        // completion message.
        std::function<void(const nlohmann::json* user)> credited;
    };

    ChargeStore(Client& client, Options options);
    ChargeStore(const ChargeStore&) = delete;
    ChargeStore& operator=(const ChargeStore&) = delete;

    // The screen opened: reads the device account, shows the App Store outcomes, and charges again what
    // earlier charges left uncredited.
    void open();
    void close();
    // The purchase step of the pack on the build's store; it credits `bound` (else the recipient asked now)
    // whatever happens before its store answers.
    void purchase(const GemPack& pack, std::optional<Recipient> bound = std::nullopt);

    const std::string& account() const { return account_; }

    // Charges again what earlier payments of the character playing left uncredited; the outcomes show as
    // after a purchase.
    static void chargeKept(Client& client,
                           const std::function<void(const nlohmann::json* user)>& credited = {});
    // A game is entered: the store's purchases wait no longer, the kept proofs are charged again, and the
    // native bridge's store is asked for payments it took and never saw consumed, which are charged too.
    static void enterGame(Client& client);
    // What a player is told about a payment that waits to be credited while the device cannot keep it.
    static constexpr const char* kWaitsToBeCredited =
        "결제하신 구매가 아직 반영되지 않았습니다. 게임을 끄지 않으면 충전 화면을 열 때 다시 반영을 "
        "요청합니다.";

  private:
    void tstorePurchase(const GemPack& pack, const Recipient& recipient);
    void googlePurchase(const GemPack& pack, const Recipient& recipient);
    void appStorePurchase(const GemPack& pack, const Recipient& recipient);
    void tstoreCoinCharge(const nlohmann::json& result, const std::string& transactionId,
                          const Recipient& recipient);
    void googleCoinCharge(const nlohmann::json& result, const std::string& data, const std::string& signature,
                          const Recipient& recipient);
    void charge(const std::string& proof, const Recipient& recipient);
    void onAppStoreCharge(int code);
    // The screen's own credit step, for a charge whose reply may come after the screen closed or went: it
    // runs only while the screen is open (the message of the outcome shows all the same).
    std::function<void(const nlohmann::json* user)> whileOpen();
    void sendTry(int storeType, const std::string& productId, const std::string& account);
    void buyFail(const nlohmann::json& result);
    void show(const std::string& message) const;

    Client& client_;
    Options options_;
    libs::service::ChargeService charges_;
    std::string account_;
    bool open_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::Logger log_{"Charge"};
};

}  // namespace ui::popup
