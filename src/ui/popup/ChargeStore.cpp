/*
 * Takes a gem pack through the payment of the build's store and turns the payment into a credit on
 * the server. T store and Google payments go through the native bridge, and their result becomes a
 * proof handed to client.storeProofs; App Store payments go through client.store, which reports
 * back to the listener attached in open. Each payment carries its recipient and owner, so one left
 * unfinished can still be credited when that character enters the game or opens a popup. The pack
 * list and buttons shared by both purchase popups are built here too.
 */
#include "ui/popup/ChargeStore.hpp"

#include <algorithm>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "platform/bridge/NativeBridge.hpp"
#include "platform/native/NativeUi.hpp"

namespace ui::popup {

using libs::model::ChargeModel;
using libs::utils::StoreProofs;
using nlohmann::json;

namespace {

// The store types purchase acts on; the first two bridge stores among them, T store and Google,
// are also written into proofs as storeType.
constexpr int kAppStore = 1, kTStore = 2, kGoogle = 5;
constexpr int kTStoreCancelled = -2;

// Prices, product ids and transaction ids may come as text or as numbers: 1200 gives "1200" and
// 1.5 gives "1.5". Null, booleans, arrays and objects give an empty text, which tstorePurchase
// treats as a missing id.
std::string textOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number()) return value.dump();
    return "";
}

// A bridge result: a number or a numeric text; anything else is no success.
std::optional<int64_t> resultCode(const json& result) {
    if (result.is_number_integer()) return result.get<int64_t>();
    if (result.is_string()) {
        const std::string text = result.get<std::string>();
        try {
            std::size_t used = 0;
            // The whole text must be a number: "0" gives 0, but "0k" uses one of two characters
            // and gives no code, so it can't pass for success. Text without digits or out of range
            // throws and ends the same way.
            const int64_t code = std::stoll(text, &used);
            if (used == text.size()) return code;
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

// The server's identity: its id in the server list when the game was entered through it, else its address.
std::string serverKey(const Client& client) {
    const auto& server = client.application.server;
    return server.id ? std::to_string(*server.id) : server.url;
}

// Reads the user record loaded now, so it names whoever is playing at the time of the call and
// needs masterData.User to be filled.
std::string proofOwner(const Client& client) {
    return StoreProofs::ownerOf(cls::utils::jsonInt(client.masterData.User, "Id"), serverKey(client));
}

// The owners whose proofs the character playing charges: its own, and the address-keyed owner that earlier
// builds wrote.
std::vector<std::string> proofOwners(const Client& client) {
    // For a character with Id 42, the second owner is "42@" followed by the server's address.
    return {proofOwner(client), std::to_string(cls::utils::jsonInt(client.masterData.User, "Id")) + "@" +
                                    client.application.server.url};
}

// The native bridge's name of a store payment, and the part of the proof that names it.
std::optional<std::pair<std::string, std::string>> bridgePurchaseOf(const StoreProofs::Proof& proof) {
    // A Google proof is the purchase data, a tab and the signature, so the part before the tab is
    // taken. A proof without a tab is taken whole, because find then returns npos.
    const std::string first = proof.proof.substr(0, proof.proof.find('\t'));
    if (proof.storeType == kTStore) return std::make_pair(std::string("tstore"), first);
    if (proof.storeType == kGoogle) return std::make_pair(std::string("google"), first);
    return std::nullopt;
}

// What the native bridge's store keeps with a payment: whom it credits and which character paid.
std::string payloadOf(const ChargeStore::Recipient& recipient, const std::string& owner) {
    // bindingOf reads these same four keys back, so a renamed key would cut payments already made
    // off from their recipient.
    return json{{"recipient", static_cast<int>(recipient.kind)},
                {"friendId", recipient.friendId},
                {"name", recipient.name},
                {"owner", owner}}
        .dump();
}

// The binding of a payload: none when there is none (a payment of an earlier build) or it does not parse.
std::optional<std::pair<ChargeStore::Recipient, std::string>> bindingOf(const std::string& payload) {
    // With exceptions turned off, text that does not parse gives a discarded value, which is no
    // object and so yields no binding.
    const json parsed = json::parse(payload, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    // A missing recipient becomes -1 and is refused. Named is taken as the highest kind, so a kind
    // added after it would be refused until this limit moves.
    const int kind = cls::utils::jsonInt32(parsed, "recipient", -1);
    if (kind < 0 || kind > static_cast<int>(StoreProofs::Recipient::Named)) return std::nullopt;
    return std::make_pair(
        ChargeStore::Recipient{static_cast<StoreProofs::Recipient>(kind),
                               cls::utils::jsonInt(parsed, "friendId"), cls::utils::jsonText(parsed, "name")},
        cls::utils::jsonText(parsed, "owner"));
}

// The outcome of a charge on the bridge's road: a credit stores the reply's user record and tells the
// store the payment is consumed; a payment left uncredited that only memory holds is said to wait.
void showCharge(Client& client, const StoreProofs::Proof& proof, const libs::service::ServiceValue& reply,
                StoreProofs::Standing standing, const std::function<void(const json* user)>& credited) {
    // Consumption follows the standing of the proof, not the reply code. A proof of another store
    // type, such as the App Store's, has no bridge purchase and is passed over.
    if (standing == StoreProofs::Standing::Dropped && client.platform.nativeCode)
        if (const auto purchase = bridgePurchaseOf(proof))
            client.platform.nativeCode->consumePurchase(purchase->first, purchase->second);
    const int code = StoreProofs::codeOf(reply);
    // A payment the server has already credited is shown as completed, not as a failure, though it
    // brings no user record to store.
    if (code != 0 && code != StoreProofs::kAlreadyCredited) {
        std::string message = client.text.getName("UI", "CHARGE_BUY_FAIL");
        if (standing == StoreProofs::Standing::HeldInMemory)
            message += std::string("\n") + ChargeStore::kWaitsToBeCredited;
        client.baseFunction.alert(message);
        return;
    }
    const json* user = cls::utils::jsonField(reply.value(), "User");
    if (code != 0 || !user || !user->is_object()) user = nullptr;
    // Stored before credited runs, because the callback may read the new values: Charge::showMoney
    // takes Coin from masterData.
    if (user) client.masterData.update(*user);
    if (credited) credited(user);
    client.baseFunction.alert(client.text.getName("UI", "CHARGE_BUY_COMPLETION"));
}

// The client is held by reference and has to outlive the reply; credited is moved into the
// callback and may be empty.
StoreProofs::Result showingCharge(Client& client, std::function<void(const json* user)> credited) {
    return [&client, credited = std::move(credited)](
               const StoreProofs::Proof& proof, const libs::service::ServiceValue& reply,
               StoreProofs::Standing standing) { showCharge(client, proof, reply, standing, credited); };
}

}  // namespace

// Keeps the service's order and stops after six rows. Price and product id are picked for the
// build's store type, so the packs fit that store only.
std::vector<GemPack> readPacks(Client& client, bool gifts) {
    constexpr std::size_t kPacks = 6;
    const int storeType = client.application.constant.STORE_TYPE;
    libs::service::ChargeService charges(libs::model::ModelContext::of(client));
    std::vector<GemPack> packs;
    for (const auto& row : gifts ? charges.getCoinGiftList() : charges.getCoinStoreList()) {
        if (packs.size() == kPacks) break;
        packs.push_back(GemPack::of(row, storeType));
    }
    return packs;
}

// Lays the packs out in two columns, row by row. The callback gets the index into packs, so the
// caller has to keep its own list in the same order for as long as the buttons live.
std::vector<platform::Ref<control::MyButton>> addPackButtons(Client& client, control::BasePopup& frame,
                                                             const std::vector<GemPack>& packs, double top,
                                                             const std::function<void(std::size_t)>& onTap) {
    constexpr std::size_t kColumns = 2;
    constexpr double kRowStep = 112, kPackScale = 0.85, kCoinSize = 26, kPriceSize = 20;
    std::vector<platform::Ref<control::MyButton>> buttons;
    const auto& p = frame.getPos();
    // With a panel 600 wide, a cell is (600 - 24) / 2 = 288. Pack 3 falls in column 1 and row 1,
    // so its cell starts at p.x + 12 + 288 and its top is at p.y + top + 112.
    const double cellWidth = (p.w - 24) / kColumns;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const GemPack& pack = packs[i];
        auto button = control::MyButton::create(client.controls, control::MyButtonType::BLUE_CHARGE);
        // The button is centred by its scaled width, while the icon and the amount inside it are
        // placed in unscaled button coordinates.
        const double width = button->buttonWidth() * kPackScale;
        const double x = p.x + 12 + static_cast<double>(i % kColumns) * cellWidth + (cellWidth - width) / 2;
        const double y = p.y + top + static_cast<double>(i / kColumns) * kRowStep;
        button->setScale(kPackScale, kPackScale);
        button->setPosition(x, y);
        auto icon = client.images.getResIcon("coin");
        icon->setPosition(20, (button->buttonHeight() - 40) / 2);
        button->insert(icon);
        button->insert(client.labels.create({.text = std::to_string(pack.coin),
                                             .x = button->buttonWidth() - 24,
                                             .y = button->buttonHeight() / 2 - kCoinSize / 2 - 2,
                                             .size = kCoinSize,
                                             .align = cls::utils::Align::Right}));
        button->addTapListener([onTap, i](const platform::TapEvent&) {
            onTap(i);
            return true;
        });
        frame.insert(button);
        buttons.push_back(button);
        // The price goes into the frame and not into the button, so it keeps its full size and
        // takes no part in the button's scale; its place is therefore worked out from the scaled
        // height.
        frame.insert(client.labels.create({.text = pack.price,
                                           .x = x + width / 2,
                                           .y = y + button->buttonHeight() * kPackScale + 2,
                                           .size = kPriceSize,
                                           .align = cls::utils::Align::Center}));
    }
    return buttons;
}

GemPack GemPack::of(const platform::Row& row, int storeType) {
    return {cls::utils::jsonInt(row, "coin"), textOf(ChargeModel::storePrice(row, storeType)),
            textOf(ChargeModel::storeProductId(row, storeType))};
}

ChargeStore::ChargeStore(Client& client, Options options)
    : client_(client), options_(std::move(options)), charges_(libs::model::ModelContext::of(client)) {}

// Tries again what earlier sessions or failed replies left uncredited: first the unfinished
// payments of client.store, then the proofs kept for the current owners. It runs on entering the
// game and at each opening of a popup.
void ChargeStore::chargeKept(Client& client, const std::function<void(const json* user)>& credited) {
    client.store.chargeUnfinished();
    client.storeProofs.chargeKept(proofOwners(client), showingCharge(client, credited));
}

// Needs the user record of the entering character, since the owners are derived from it. Kept
// proofs go first; the bridge is then asked for payments its store still holds unconsumed.
void ChargeStore::enterGame(Client& client) {
    client.store.enterGame(proofOwners(client));
    chargeKept(client);
    platform::NativeBridge* bridge = client.platform.nativeCode;
    if (!bridge) return;
    bridge->unconsumedPurchases(
        [&client](const std::vector<platform::NativeBridge::StorePurchase>& purchases) {
            // Worked out when the answer arrives, so the payments are matched with the character
            // playing then.
            const std::vector<std::string> owners = proofOwners(client);
            for (const auto& purchase : purchases) {
                const bool tstore = purchase.kind == "tstore";
                if (!tstore && purchase.kind != "google") continue;
                const auto binding = bindingOf(purchase.payload);
                if (binding && std::find(owners.begin(), owners.end(), binding->second) == owners.end())
                    continue;  // another character's payment waits for it
                // A payment without a readable binding goes to the default recipient, with the
                // current character as its owner.
                const Recipient recipient = binding ? binding->first : Recipient{};
                // The proof is put together just as tstoreCoinCharge and googleCoinCharge hand it
                // to charge. The comparison with the kept proofs below relies on this equal form,
                // tab included.
                StoreProofs::Proof proof{
                    .storeType = tstore ? kTStore : kGoogle,
                    .account = client.deviceUtil.getGoogleEmail(),
                    .recipient = recipient.kind,
                    .friendId = recipient.friendId,
                    .name = recipient.name,
                    .proof = tstore ? purchase.first : purchase.first + "\t" + purchase.second,
                    .owner = binding ? binding->second : proofOwner(client)};
                // Read anew for each purchase, as the charge at the end of the loop may change
                // what is kept.
                const auto kept = client.storeProofs.kept();
                if (std::any_of(kept.begin(), kept.end(), [&proof](const StoreProofs::Proof& held) {
                        return held.proof == proof.proof;
                    }))
                    continue;  // charged with the kept proofs
                // No popup has to be told here, so credited is empty; showCharge still stores the
                // user record and shows the message.
                client.storeProofs.charge(std::move(proof), showingCharge(client, {}));
            }
        });
}

void ChargeStore::open() {
    account_ = client_.deviceUtil.getGoogleEmail();
    if (client_.platform.purchases.isAvailable()) {
        // Attached before chargeKept, which sets the unfinished App Store payments going, so that
        // their outcome finds a listener.
        client_.store.attach({.charged = [this](int code) { onAppStoreCharge(code); },
                              .ended =
                                  [this](const platform::Transaction& transaction) {
                                      show(client_.text.getName(
                                          "UI", transaction.state == platform::TransactionState::Cancelled
                                                    ? "CHARGE_BUY_CANCEL"
                                                    : "CHARGE_BUY_ERROR"));
                                  }});
    }
    // Set before chargeKept, because the callback from whileOpen passes a credit on only while
    // this is true.
    open_ = true;
    chargeKept(client_, whileOpen());
}

// Payments under way are not cancelled. Their proofs are still charged and their messages shown,
// but the popup's credited callback no longer runs.
void ChargeStore::close() {
    open_ = false;
    client_.store.detach();
}

// The reply may outlive this object. The weak pointer is tested first, and only if it still holds
// are open_ and options_ read through this.
std::function<void(const json* user)> ChargeStore::whileOpen() {
    return [this, alive = std::weak_ptr<bool>(alive_)](const json* user) {
        if (!alive.expired() && open_ && options_.credited) options_.credited(user);
    };
}

void ChargeStore::purchase(const GemPack& pack, std::optional<Recipient> bound) {
    const int storeType = client_.application.constant.STORE_TYPE;
    log_.debug("pack", {{"storeType", storeType}, {"product", pack.productId}});
    // A bound recipient wins over the callback, and without either the default one is used. It is
    // settled here once and carried by value, so later changes don't redirect the payment.
    const Recipient recipient = bound ? *bound : options_.recipient ? options_.recipient() : Recipient{};
    switch (storeType) {
        case kTStore:
            tstorePurchase(pack, recipient);
            break;
        case kGoogle:
            googlePurchase(pack, recipient);
            break;
        case kAppStore:
            appStorePurchase(pack, recipient);
            break;
        default:
            break;  // the other stores sell nothing here
    }
}

// Tells the server that a purchase is being tried. The reply is only logged and the purchase does
// not wait for it.
void ChargeStore::sendTry(int storeType, const std::string& productId, const std::string& account) {
    charges_.coinChargeTry(storeType, productId, account, [this](const libs::service::ServiceValue& reply) {
        log_.debug("CoinChargeTry", StoreProofs::codeOf(reply));
    });
}

// The server issues the transaction id first, then the player confirms the price, and only then is
// the bridge asked for the payment. The recipient travels through all three callbacks by value.
void ChargeStore::tstorePurchase(const GemPack& pack, const Recipient& recipient) {
    charges_.getTId([this, pack, recipient](const libs::service::ServiceValue& reply) {
        // Sent even when the id below turns out to be an error. The account is named only for a
        // gift to a typed name.
        sendTry(kTStore, pack.productId, options_.namedGift ? account_ : "");
        const std::string tid = textOf(reply.value());
        // A leading minus marks an error code in place of an id: "-5" shows the message for -5. An
        // empty or unreadable reply shows the one for kNoReplyCode.
        if (tid.empty() || tid.front() == '-') {
            show(client_.text.getErrorMsg(resultCode(reply.value()).value_or(libs::service::kNoReplyCode)));
            return;
        }
        client_.platform.nativeUi.showAlert(
            {.title = client_.text.getName("UI", "TEXT_APP_NAME"),
             .message = client_.text.getDesc("UI", "TEXT_CHARGE_CONFIRM_ALERT", {pack.price}),
             .buttons = {"Yes", "NO"},
             .listener = [this, pack, tid, recipient](const platform::AlertEvent& event) {
                 // Index 0 is the Yes button; any other answer ends the purchase without a
                 // message.
                 if (event.action != platform::AlertEvent::Action::Clicked || event.index != 0) return;
                 platform::NativeBridge* bridge = client_.platform.nativeCode;
                 if (!bridge) {
                     show(client_.text.getDesc("UI", "TEXT_CHARGE_NATIVE_FAIL"));
                     return;
                 }
                 // Stays on until the bridge answers; tstoreCoinCharge turns it off before it
                 // looks at the result.
                 client_.platform.nativeUi.setActivityIndicator(true);
                 bridge->purchaseRequest(
                     "tstore", tid, pack.productId, payloadOf(recipient, proofOwner(client_)),
                     [this, recipient](const json& result, const std::string& transactionId,
                                       const std::string&) {
                         tstoreCoinCharge(result, transactionId, recipient);
                     });
             }});
    });
}

void ChargeStore::googlePurchase(const GemPack& pack, const Recipient& recipient) {
    platform::NativeBridge* bridge = client_.platform.nativeCode;
    // A named gift reports its try before the bridge is looked for, so the server hears of it even
    // without a bridge. The other purchases report only once there is a bridge to buy through.
    if (options_.namedGift) sendTry(kGoogle, pack.productId, account_);
    if (!bridge) {
        show(client_.text.getDesc("UI", "TEXT_CHARGE_NATIVE_FAIL"));
        return;
    }
    if (!options_.namedGift) sendTry(kGoogle, pack.productId, account_);
    client_.platform.nativeUi.setActivityIndicator(true);
    // The payload goes along with the payment, so that enterGame can find its recipient and owner
    // if the game ends before the charge.
    bridge->purchaseRequest(
        "google", pack.productId, "", payloadOf(recipient, proofOwner(client_)),
        [this, recipient](const json& result, const std::string& data, const std::string& signature) {
            googleCoinCharge(result, data, signature, recipient);
        });
}

void ChargeStore::appStorePurchase(const GemPack& pack, const Recipient& recipient) {
    if (options_.namedGift) sendTry(kAppStore, pack.productId, account_);
    if (!client_.platform.purchases.canMakePurchases()) {
        client_.platform.nativeUi.showAlert(
            {.title = "",
             .message = "Store purchases are not available, please try again later",
             .buttons = {"OK"},
             .listener = {}});
        return;
    }
    // Nothing is returned here: the outcome arrives through the listener attached in open, and the
    // recipient and owner go with the purchase.
    client_.store.purchase(pack.productId, {.recipient = recipient.kind,
                                            .friendId = recipient.friendId,
                                            .name = recipient.name,
                                            .owner = proofOwner(client_)});
}

// The raw result is added in brackets: -7 ends the message with "(-7)", and a result that is
// neither text nor number with "()".
void ChargeStore::buyFail(const json& result) {
    show(client_.text.getName("UI", "CHARGE_BUY_FAIL") + "(" + textOf(result) + ")");
}

void ChargeStore::tstoreCoinCharge(const json& result, const std::string& transactionId,
                                   const Recipient& recipient) {
    client_.platform.nativeUi.setActivityIndicator(false);
    const auto code = resultCode(result);
    log_.debug("tstore result", result);
    // A result without a readable code is an empty optional, equal to neither 0 nor the cancel
    // code, so it ends in buyFail.
    if (code == 0) {
        charge(transactionId, recipient);
    } else if (code == kTStoreCancelled) {
        show(client_.text.getDesc("UI", "TEXT_CHARGE_CANCEL"));
    } else {
        buyFail(result);
    }
}

void ChargeStore::googleCoinCharge(const json& result, const std::string& data, const std::string& signature,
                                   const Recipient& recipient) {
    client_.platform.nativeUi.setActivityIndicator(false);
    log_.debug("google result", result);
    // Data and signature are joined by a tab into one proof; bridgePurchaseOf later cuts at the
    // first tab to name the payment for consumption.
    if (resultCode(result) == 0)
        charge(data + "\t" + signature, recipient);
    else
        buyFail(result);
}

// Hands the proof over with everything needed to credit it later. The account is the one read in
// open, while the owner is the character playing when the store's result arrives.
void ChargeStore::charge(const std::string& proof, const Recipient& recipient) {
    client_.storeProofs.charge({.storeType = client_.application.constant.STORE_TYPE,
                                .account = account_,
                                .recipient = recipient.kind,
                                .friendId = recipient.friendId,
                                .name = recipient.name,
                                .proof = proof,
                                .owner = proofOwner(client_)},
                               showingCharge(client_, whileOpen()));
}

void ChargeStore::onAppStoreCharge(int code) {
    if (code != 0) {
        show(client_.text.getName("UI", "CHARGE_BUY_FAIL"));
        return;
    }
    // This road hands over no user record, so credited gets null and runs before the message is
    // shown.
    if (options_.credited) options_.credited(nullptr);
    show(client_.text.getName("UI", "CHARGE_BUY_COMPLETION"));
}

void ChargeStore::show(const std::string& message) const {
    client_.baseFunction.alert(message);
}

}  // namespace ui::popup
