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

constexpr int kAppStore = 1, kTStore = 2, kGoogle = 5;
constexpr int kTStoreCancelled = -2;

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

std::string proofOwner(const Client& client) {
    return StoreProofs::ownerOf(cls::utils::jsonInt(client.masterData.User, "Id"), serverKey(client));
}

// The owners whose proofs the character playing charges: its own, and the address-keyed owner that earlier
// builds wrote.
std::vector<std::string> proofOwners(const Client& client) {
    return {proofOwner(client), std::to_string(cls::utils::jsonInt(client.masterData.User, "Id")) + "@" +
                                    client.application.server.url};
}

// The native bridge's name of a store payment, and the part of the proof that names it.
std::optional<std::pair<std::string, std::string>> bridgePurchaseOf(const StoreProofs::Proof& proof) {
    const std::string first = proof.proof.substr(0, proof.proof.find('\t'));
    if (proof.storeType == kTStore) return std::make_pair(std::string("tstore"), first);
    if (proof.storeType == kGoogle) return std::make_pair(std::string("google"), first);
    return std::nullopt;
}

// The outcome of a charge on the bridge's road: a credit stores the reply's user record and tells the
// store the payment is consumed; a payment left uncredited that only memory holds is said to wait.
void showCharge(Client& client, const StoreProofs::Proof& proof, const libs::service::ServiceValue& reply,
                StoreProofs::Standing standing, const std::function<void(const json* user)>& credited) {
    if (standing == StoreProofs::Standing::Dropped && client.platform.nativeCode)
        if (const auto purchase = bridgePurchaseOf(proof))
            client.platform.nativeCode->consumePurchase(purchase->first, purchase->second);
    const int code = StoreProofs::codeOf(reply);
    if (code != 0 && code != StoreProofs::kAlreadyCredited) {
        std::string message = client.text.getName("UI", "CHARGE_BUY_FAIL");
        if (standing == StoreProofs::Standing::HeldInMemory)
            message += std::string("\n") + ChargeStore::kWaitsToBeCredited;
        client.baseFunction.alert(message);
        return;
    }
    const json* user = cls::utils::jsonField(reply.value(), "User");
    if (code != 0 || !user || !user->is_object()) user = nullptr;
    if (user) client.masterData.update(*user);
    if (credited) credited(user);
    client.baseFunction.alert(client.text.getName("UI", "CHARGE_BUY_COMPLETION"));
}

StoreProofs::Result showingCharge(Client& client, std::function<void(const json* user)> credited) {
    return [&client, credited = std::move(credited)](
               const StoreProofs::Proof& proof, const libs::service::ServiceValue& reply,
               StoreProofs::Standing standing) { showCharge(client, proof, reply, standing, credited); };
}

}  // namespace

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

std::vector<platform::Ref<control::MyButton>> addPackButtons(Client& client, control::BasePopup& frame,
                                                             const std::vector<GemPack>& packs, double top,
                                                             const std::function<void(std::size_t)>& onTap) {
    constexpr std::size_t kColumns = 2;
    constexpr double kRowStep = 112, kPackScale = 0.85, kCoinSize = 26, kPriceSize = 20;
    std::vector<platform::Ref<control::MyButton>> buttons;
    const auto& p = frame.getPos();
    const double cellWidth = (p.w - 24) / kColumns;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const GemPack& pack = packs[i];
        auto button = control::MyButton::create(client.controls, control::MyButtonType::BLUE_CHARGE);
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

void ChargeStore::chargeKept(Client& client, const std::function<void(const json* user)>& credited) {
    client.store.chargeUnfinished();
    client.storeProofs.chargeKept(proofOwners(client), showingCharge(client, credited));
}

void ChargeStore::enterGame(Client& client) {
    client.store.enterGame();
    chargeKept(client);
    platform::NativeBridge* bridge = client.platform.nativeCode;
    if (!bridge) return;
    bridge->unconsumedPurchases(
        [&client](const std::vector<platform::NativeBridge::StorePurchase>& purchases) {
            for (const auto& purchase : purchases) {
                const bool tstore = purchase.kind == "tstore";
                if (!tstore && purchase.kind != "google") continue;
                StoreProofs::Proof proof{
                    .storeType = tstore ? kTStore : kGoogle,
                    .account = client.deviceUtil.getGoogleEmail(),
                    .recipient = StoreProofs::Recipient::Oneself,
                    .friendId = 0,
                    .name = "",
                    .proof = tstore ? purchase.first : purchase.first + "\t" + purchase.second,
                    .owner = proofOwner(client)};
                const auto kept = client.storeProofs.kept();
                if (std::any_of(kept.begin(), kept.end(), [&proof](const StoreProofs::Proof& held) {
                        return held.proof == proof.proof;
                    }))
                    continue;  // charged with the kept proofs
                client.storeProofs.charge(std::move(proof), showingCharge(client, {}));
            }
        });
}

void ChargeStore::open() {
    account_ = client_.deviceUtil.getGoogleEmail();
    if (client_.platform.purchases.isAvailable()) {
        client_.store.attach(
            {.asked = [this](const platform::Transaction& transaction) { return asked(transaction); },
             .chargeRequested =
                 [this](const platform::Transaction& transaction, libs::service::ServiceCallback done) {
                     chargeRequested(transaction, std::move(done));
                 },
             .charged = [this](int code) { onAppStoreCharge(code); },
             .ended =
                 [this](const platform::Transaction& transaction) {
                     takeAsked(transaction.productIdentifier);
                     show(
                         client_.text.getName("UI", transaction.state == platform::TransactionState::Cancelled
                                                        ? "CHARGE_BUY_CANCEL"
                                                        : "CHARGE_BUY_ERROR"));
                 }});
    }
    chargeKept(client_, options_.credited);
}

void ChargeStore::close() {
    client_.store.detach();
    asked_.clear();
}

void ChargeStore::purchase(const GemPack& pack, std::optional<Recipient> bound) {
    const int storeType = client_.application.constant.STORE_TYPE;
    log_.debug("pack", {{"storeType", storeType}, {"product", pack.productId}});
    switch (storeType) {
        case kTStore:
            tstorePurchase(pack, bound);
            break;
        case kGoogle:
            googlePurchase(pack, bound);
            break;
        case kAppStore:
            appStorePurchase(pack, bound);
            break;
        default:
            break;  // the other stores sell nothing here
    }
}

void ChargeStore::sendTry(int storeType, const std::string& productId, const std::string& account) {
    charges_.coinChargeTry(storeType, productId, account, [this](const libs::service::ServiceValue& reply) {
        log_.debug("CoinChargeTry", StoreProofs::codeOf(reply));
    });
}

void ChargeStore::tstorePurchase(const GemPack& pack, const Bound& bound) {
    charges_.getTId([this, pack, bound](const libs::service::ServiceValue& reply) {
        sendTry(kTStore, pack.productId, options_.namedGift ? account_ : "");
        const std::string tid = textOf(reply.value());
        if (tid.empty() || tid.front() == '-') {
            show(client_.text.getErrorMsg(resultCode(reply.value()).value_or(libs::service::kNoReplyCode)));
            return;
        }
        client_.platform.nativeUi.showAlert(
            {.title = client_.text.getName("UI", "TEXT_APP_NAME"),
             .message = client_.text.getDesc("UI", "TEXT_CHARGE_CONFIRM_ALERT", {pack.price}),
             .buttons = {"Yes", "NO"},
             .listener = [this, pack, tid, bound](const platform::AlertEvent& event) {
                 if (event.action != platform::AlertEvent::Action::Clicked || event.index != 0) return;
                 platform::NativeBridge* bridge = client_.platform.nativeCode;
                 if (!bridge) {
                     show(client_.text.getDesc("UI", "TEXT_CHARGE_NATIVE_FAIL"));
                     return;
                 }
                 client_.platform.nativeUi.setActivityIndicator(true);
                 bridge->purchaseRequest(
                     "tstore", tid, pack.productId,
                     [this, bound](const json& result, const std::string& transactionId, const std::string&) {
                         tstoreCoinCharge(result, transactionId, bound);
                     });
             }});
    });
}

void ChargeStore::googlePurchase(const GemPack& pack, const Bound& bound) {
    platform::NativeBridge* bridge = client_.platform.nativeCode;
    if (options_.namedGift) sendTry(kGoogle, pack.productId, account_);
    if (!bridge) {
        show(client_.text.getDesc("UI", "TEXT_CHARGE_NATIVE_FAIL"));
        return;
    }
    if (!options_.namedGift) sendTry(kGoogle, pack.productId, account_);
    client_.platform.nativeUi.setActivityIndicator(true);
    bridge->purchaseRequest(
        "google", pack.productId, "",
        [this, bound](const json& result, const std::string& data, const std::string& signature) {
            googleCoinCharge(result, data, signature, bound);
        });
}

void ChargeStore::appStorePurchase(const GemPack& pack, const Bound& bound) {
    if (options_.namedGift) sendTry(kAppStore, pack.productId, account_);
    if (!client_.platform.purchases.canMakePurchases()) {
        client_.platform.nativeUi.showAlert(
            {.title = "",
             .message = "Store purchases are not available, please try again later",
             .buttons = {"OK"},
             .listener = {}});
        return;
    }
    asked_.emplace_back(pack.productId, bound);
    client_.platform.purchases.purchase({pack.productId});
}

bool ChargeStore::asked(const platform::Transaction& transaction) const {
    return bound_.contains(transaction.identifier) ||
           std::any_of(asked_.begin(), asked_.end(),
                       [&](const auto& entry) { return entry.first == transaction.productIdentifier; });
}

ChargeStore::Bound ChargeStore::takeAsked(const std::string& productId) {
    const auto it = std::find_if(asked_.begin(), asked_.end(),
                                 [&](const auto& entry) { return entry.first == productId; });
    if (it == asked_.end()) return std::nullopt;
    Bound bound = it->second;
    asked_.erase(it);
    return bound;
}

ChargeStore::Recipient ChargeStore::recipientOf(const Bound& bound) const {
    if (bound) return *bound;
    return options_.recipient ? options_.recipient() : Recipient{};
}

void ChargeStore::buyFail(const json& result) {
    show(client_.text.getName("UI", "CHARGE_BUY_FAIL") + "(" + textOf(result) + ")");
}

void ChargeStore::tstoreCoinCharge(const json& result, const std::string& transactionId, const Bound& bound) {
    client_.platform.nativeUi.setActivityIndicator(false);
    const auto code = resultCode(result);
    log_.debug("tstore result", result);
    if (code == 0) {
        charge(transactionId, bound);
    } else if (code == kTStoreCancelled) {
        show(client_.text.getDesc("UI", "TEXT_CHARGE_CANCEL"));
    } else {
        buyFail(result);
    }
}

void ChargeStore::googleCoinCharge(const json& result, const std::string& data, const std::string& signature,
                                   const Bound& bound) {
    client_.platform.nativeUi.setActivityIndicator(false);
    log_.debug("google result", result);
    if (resultCode(result) == 0)
        charge(data + "\t" + signature, bound);
    else
        buyFail(result);
}

void ChargeStore::charge(const std::string& proof, const Bound& bound) {
    const Recipient recipient = recipientOf(bound);
    client_.storeProofs.charge({.storeType = client_.application.constant.STORE_TYPE,
                                .account = account_,
                                .recipient = recipient.kind,
                                .friendId = recipient.friendId,
                                .name = recipient.name,
                                .proof = proof,
                                .owner = proofOwner(client_)},
                               showingCharge(client_, options_.credited));
}

void ChargeStore::chargeRequested(const platform::Transaction& transaction,
                                  libs::service::ServiceCallback done) {
    // A transaction keeps the recipient of its first charge through every charge after it.
    auto it = bound_.find(transaction.identifier);
    if (it == bound_.end())
        it = bound_.emplace(transaction.identifier, recipientOf(takeAsked(transaction.productIdentifier)))
                 .first;
    const Recipient recipient = it->second;
    switch (recipient.kind) {
        case StoreProofs::Recipient::Oneself:
            charges_.coinCharge2(client_.store.storeCode(), "", transaction.receipt, std::move(done));
            break;
        case StoreProofs::Recipient::Friend:
            charges_.coinChargeFriend(kAppStore, "", recipient.friendId, transaction.receipt,
                                      std::move(done));
            break;
        case StoreProofs::Recipient::Named:
            // On the wire: store type, receipt, "", name.
            charges_.coinChargeName(kAppStore, transaction.receipt, "", recipient.name, std::move(done));
            break;
    }
}

void ChargeStore::onAppStoreCharge(int code) {
    if (code != 0) {
        show(client_.text.getName("UI", "CHARGE_BUY_FAIL"));
        return;
    }
    if (options_.credited) options_.credited(nullptr);
    show(client_.text.getName("UI", "CHARGE_BUY_COMPLETION"));
}

void ChargeStore::show(const std::string& message) const {
    client_.baseFunction.alert(message);
}

}  // namespace ui::popup
