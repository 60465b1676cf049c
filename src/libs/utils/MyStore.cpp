#include "libs/utils/MyStore.hpp"

#include "cls/utils/JsonRead.hpp"
#include "libs/utils/MyText.hpp"

namespace libs::utils {

MyStore::MyStore(platform::PurchaseService& purchases, std::string platformName, const MyText& text,
                 CoinCharge2 coinCharge2, Alert alert)
    : purchases_(purchases),
      platformName_(std::move(platformName)),
      text_(text),
      coinCharge2_(std::move(coinCharge2)),
      alert_(std::move(alert)) {
    if (purchases_.isAvailable())
        purchases_.init([this](const platform::Transaction& transaction) { storeCoinCharge(transaction); });
}

MyStore::~MyStore() {
    if (purchases_.isAvailable()) purchases_.init({});
}

int MyStore::storeCode() const {
    return platformName_ == "iPhone OS" ? 1 : 2;
}

void MyStore::enterGame() {
    entered_ = true;
    chargeUnfinished();
}

void MyStore::chargeUnfinished() {
    if (!entered_) return;
    const auto waiting = unfinished_;
    for (const auto& [identifier, transaction] : waiting)
        if (!charging_.contains(identifier)) charge(transaction);
}

void MyStore::charge(const platform::Transaction& transaction) {
    unfinished_[transaction.identifier] = transaction;
    charging_.insert(transaction.identifier);
    auto done = [this, transaction](const libs::service::ServiceValue& reply) {
        const int code = reply.isCode()
                             ? reply.code()
                             : cls::utils::jsonInt32(reply.value(), "ECode", libs::service::kNoReplyCode);
        charged(transaction, code);
    };
    if (screen_ && screen_->chargeRequested && screen_->asked && screen_->asked(transaction)) {
        screen_->chargeRequested(transaction, std::move(done));
        return;
    }
    log_.info("store code", storeCode());
    coinCharge2_(storeCode(), "", transaction.receipt, std::move(done));
}

void MyStore::charged(const platform::Transaction& transaction, int code) {
    charging_.erase(transaction.identifier);
    const bool credited = code == 0 || code == kAlreadyCredited;
    if (credited) {
        unfinished_.erase(transaction.identifier);
        purchases_.finishTransaction(transaction);
    }
    if (screen_ && screen_->charged) {
        screen_->charged(credited ? 0 : code);
        return;
    }
    alert_(credited ? "구매 완료 하였습니다." : text_.getErrorMsg(code));
}

void MyStore::storeCoinCharge(const platform::Transaction& transaction) {
    log_.info("===================[storeTransaction]======================");
    switch (transaction.state) {
        case platform::TransactionState::Purchased:
            // The receipt is proof of payment: it is sent, never logged.
            log_.info("===>Transaction succuessful!",
                      {{"product", transaction.productIdentifier}, {"transaction", transaction.identifier}});
            if (!entered_) {
                log_.info("charged at the next game entry", {{"transaction", transaction.identifier}});
                unfinished_[transaction.identifier] = transaction;
            } else if (!charging_.contains(transaction.identifier)) {
                charge(transaction);
            }
            return;
        case platform::TransactionState::Restored:
            log_.info("===>Transaction restored (from previous session)",
                      {{"product", transaction.productIdentifier}, {"transaction", transaction.identifier}});
            break;
        case platform::TransactionState::Cancelled:
            log_.info("===>User cancelled transaction");
            if (screen_ && screen_->ended)
                screen_->ended(transaction);
            else
                alert_("구매가 취소 되었습니다.");
            break;
        case platform::TransactionState::Failed:
            log_.info("===>Transaction failed, type:",
                      {{"type", transaction.errorType}, {"error", transaction.errorString}});
            if (screen_ && screen_->ended)
                screen_->ended(transaction);
            else
                alert_("구매에 실패 하였습니다. [" + transaction.errorType + "]");
            break;
    }
    purchases_.finishTransaction(transaction);
}

}  // namespace libs::utils
