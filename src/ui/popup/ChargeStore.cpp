#include "ui/popup/ChargeStore.hpp"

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

std::string proofOwner(const Client& client) {
    return std::to_string(cls::utils::jsonInt(client.masterData.User, "Id")) + "@" +
           client.application.server.url;
}

// The outcome of a charge on the bridge's road: a credit stores the reply's user record.
void showCharge(Client& client, const libs::service::ServiceValue& reply,
                const std::function<void(const json* user)>& credited) {
    const int code = StoreProofs::codeOf(reply);
    if (code != 0 && code != StoreProofs::kAlreadyCredited) {
        client.baseFunction.alert(client.text.getName("UI", "CHARGE_BUY_FAIL"));
        return;
    }
    const json* user = cls::utils::jsonField(reply.value(), "User");
    if (code != 0 || !user || !user->is_object()) user = nullptr;
    if (user) client.masterData.update(*user);
    if (credited) credited(user);
    client.baseFunction.alert(client.text.getName("UI", "CHARGE_BUY_COMPLETION"));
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
    client.storeProofs.chargeKept(
        proofOwner(client),
        [&client, credited](const StoreProofs::Proof&, const libs::service::ServiceValue& reply) {
            showCharge(client, reply, credited);
        });
}

void ChargeStore::open() {
    account_ = client_.deviceUtil.getGoogleEmail();
    if (client_.platform.purchases.isAvailable()) {
        client_.store.attach(
            {.productId = "",
             .chargeRequested =
                 [this](const platform::Transaction& transaction, libs::service::ServiceCallback done) {
                     chargeRequested(transaction, std::move(done));
                 },
             .charged = [this](int code) { onAppStoreCharge(code); },
             .ended =
                 [this](platform::TransactionState state) {
                     show(client_.text.getName("UI", state == platform::TransactionState::Cancelled
                                                         ? "CHARGE_BUY_CANCEL"
                                                         : "CHARGE_BUY_ERROR"));
                 }});
    }
    chargeKept(client_, options_.credited);
}

void ChargeStore::close() {
    client_.store.detach();
}

void ChargeStore::purchase(const GemPack& pack) {
    const int storeType = client_.application.constant.STORE_TYPE;
    log_.debug("pack", {{"storeType", storeType}, {"product", pack.productId}});
    switch (storeType) {
        case kTStore:
            tstorePurchase(pack);
            break;
        case kGoogle:
            googlePurchase(pack);
            break;
        case kAppStore:
            appStorePurchase(pack);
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

void ChargeStore::tstorePurchase(const GemPack& pack) {
    charges_.getTId([this, pack](const libs::service::ServiceValue& reply) {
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
             .listener = [this, pack, tid](const platform::AlertEvent& event) {
                 if (event.action != platform::AlertEvent::Action::Clicked || event.index != 0) return;
                 platform::NativeBridge* bridge = client_.platform.nativeCode;
                 if (!bridge) {
                     show(client_.text.getDesc("UI", "TEXT_CHARGE_NATIVE_FAIL"));
                     return;
                 }
                 client_.platform.nativeUi.setActivityIndicator(true);
                 bridge->purchaseRequest(
                     "tstore", tid, pack.productId,
                     [this](const json& result, const std::string& transactionId, const std::string&) {
                         tstoreCoinCharge(result, transactionId);
                     });
             }});
    });
}

void ChargeStore::googlePurchase(const GemPack& pack) {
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
        [this](const json& result, const std::string& data, const std::string& signature) {
            googleCoinCharge(result, data, signature);
        });
}

void ChargeStore::appStorePurchase(const GemPack& pack) {
    if (options_.namedGift) sendTry(kAppStore, pack.productId, account_);
    client_.store.setRequestedProduct(pack.productId);
    if (!client_.platform.purchases.canMakePurchases()) {
        client_.platform.nativeUi.showAlert(
            {.title = "",
             .message = "Store purchases are not available, please try again later",
             .buttons = {"OK"},
             .listener = {}});
        return;
    }
    client_.platform.purchases.purchase({pack.productId});
}

void ChargeStore::buyFail(const json& result) {
    show(client_.text.getName("UI", "CHARGE_BUY_FAIL") + "(" + textOf(result) + ")");
}

void ChargeStore::tstoreCoinCharge(const json& result, const std::string& transactionId) {
    client_.platform.nativeUi.setActivityIndicator(false);
    const auto code = resultCode(result);
    log_.debug("tstore result", result);
    if (code == 0) {
        charge(transactionId);
    } else if (code == kTStoreCancelled) {
        show(client_.text.getDesc("UI", "TEXT_CHARGE_CANCEL"));
    } else {
        buyFail(result);
    }
}

void ChargeStore::googleCoinCharge(const json& result, const std::string& data,
                                   const std::string& signature) {
    client_.platform.nativeUi.setActivityIndicator(false);
    log_.debug("google result", result);
    if (resultCode(result) == 0)
        charge(data + "\t" + signature);
    else
        buyFail(result);
}

void ChargeStore::charge(const std::string& proof) {
    const Recipient recipient = options_.recipient ? options_.recipient() : Recipient{};
    client_.storeProofs.charge({.storeType = client_.application.constant.STORE_TYPE,
                                .account = account_,
                                .recipient = recipient.kind,
                                .friendId = recipient.friendId,
                                .name = recipient.name,
                                .proof = proof,
                                .owner = proofOwner(client_),
                                .refusals = 0},
                               [this](const StoreProofs::Proof&, const libs::service::ServiceValue& reply) {
                                   showCharge(client_, reply, options_.credited);
                               });
}

void ChargeStore::chargeRequested(const platform::Transaction& transaction,
                                  libs::service::ServiceCallback done) {
    const Recipient recipient = options_.recipient ? options_.recipient() : Recipient{};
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
