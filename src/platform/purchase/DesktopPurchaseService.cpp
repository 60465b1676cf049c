#include "platform/purchase/DesktopPurchaseService.hpp"

#include <algorithm>
#include <chrono>

namespace platform {

namespace {

TransactionState stateFor(DesktopPurchaseOutcome outcome) {
    switch (outcome) {
        case DesktopPurchaseOutcome::Complete:
        case DesktopPurchaseOutcome::Lost:
            return TransactionState::Purchased;
        case DesktopPurchaseOutcome::Cancel:
            return TransactionState::Cancelled;
        case DesktopPurchaseOutcome::Fail:
            break;
    }
    return TransactionState::Failed;
}

}  // namespace

DesktopPurchaseService::DesktopPurchaseService(EventLoop& loop, DesktopPurchaseOutcome outcome)
    : outcome_(outcome),
      // Receipts stay unique across runs, as a store's are.
      session_(std::to_string(std::chrono::system_clock::now().time_since_epoch().count())),
      nextFrame_(loop) {}

void DesktopPurchaseService::purchase(const std::vector<std::string>& productIds) {
    if (!listener_) {
        log_.warn("purchase refused: the store was not started with a listener");
        return;
    }
    for (const std::string& productId : productIds) {
        const int number = nextTransaction_++;
        Transaction transaction;
        transaction.identifier = "desktop-" + std::to_string(number);
        transaction.state = stateFor(outcome_);
        transaction.productIdentifier = productId;
        if (transaction.state == TransactionState::Purchased)
            transaction.receipt =
                "desktop-receipt-" + session_ + "-" + std::to_string(number) + "-" + productId;
        if (transaction.state == TransactionState::Failed) {
            transaction.errorType = "desktop";
            transaction.errorString = "purchase failed by the developer setting";
        }
        log_.debug("purchase requested", {{"product", productId}, {"transaction", transaction.identifier}});
        unfinished_.push_back(transaction);
        if (outcome_ == DesktopPurchaseOutcome::Lost) continue;  // reported only at the next start
        nextFrame_.post([this, transaction = std::move(transaction)] { deliver(transaction); });
    }
}

void DesktopPurchaseService::init(TransactionListener listener) {
    listener_ = std::move(listener);
    if (!listener_) return;
    // A store reports the transactions still unfinished to the app that starts it.
    for (const Transaction& transaction : unfinished_)
        nextFrame_.post([this, transaction] { deliver(transaction); });
}

void DesktopPurchaseService::deliver(const Transaction& transaction) {
    const bool open = std::any_of(unfinished_.begin(), unfinished_.end(), [&](const Transaction& t) {
        return t.identifier == transaction.identifier;
    });
    if (open && listener_) listener_(transaction);
}

void DesktopPurchaseService::finishTransaction(const Transaction& transaction) {
    const auto removed = std::erase_if(
        unfinished_, [&](const Transaction& open) { return open.identifier == transaction.identifier; });
    log_.debug("transaction finished", {{"transaction", transaction.identifier}, {"known", removed > 0}});
}

}  // namespace platform
