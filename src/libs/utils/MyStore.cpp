/*
 * Carries a store purchase from order to credit. purchase records an order and passes its tag to
 * the purchase service, whose transactions come back through storeCoinCharge. A paid one is held
 * in unfinished_ and charged only while a game is entered and the order belongs to one of the
 * current owners. charged then settles it: a credited transaction is finished, a final refusal is
 * remembered with its order, and any other code leaves it waiting for a later try.
 */
#include "libs/utils/MyStore.hpp"

#include <algorithm>

#include "cls/utils/JsonRead.hpp"
#include "libs/utils/MyText.hpp"

namespace libs::utils {

namespace {

// The key of an order for a transaction the client never tagged: its refusal is kept under it.
std::string untaggedKey(const platform::Transaction& transaction) {
    return "transaction " + transaction.identifier;
}

}  // namespace

MyStore::MyStore(platform::PurchaseService& purchases, std::string platformName, const MyText& text,
                 StoreOrders orders, Charge charge, Alert alert)
    : purchases_(purchases),
      platformName_(std::move(platformName)),
      text_(text),
      orders_(std::move(orders)),
      charge_(std::move(charge)),
      alert_(std::move(alert)) {
    // The callback captures this, so it is registered only after the members it uses have been
    // initialised.
    if (purchases_.isAvailable())
        purchases_.init([this](const platform::Transaction& transaction) { storeCoinCharge(transaction); });
}

MyStore::~MyStore() {
    // Replaces the callback that captured this, which must not be called once the object is gone.
    if (purchases_.isAvailable()) purchases_.init({});
}

int MyStore::storeCode() const {
    return platformName_ == "iPhone OS" ? 1 : 2;
}

void MyStore::purchase(const std::string& productId, StoreOrders::Order order) {
    order.productId = productId;
    // The order is kept before the purchase starts, and the tag of the kept copy is what later
    // leads orderOf from the transaction back to it.
    const StoreOrders::Order kept = orders_.add(std::move(order));
    purchases_.purchase({productId}, kept.tag);
}

void MyStore::enterGame(std::vector<std::string> owners) {
    // Both fields must be set before chargeUnfinished, because chargeWhenDue tests them for each
    // transaction.
    entered_ = true;
    owners_ = std::move(owners);
    chargeUnfinished();
}

void MyStore::leaveGame() {
    entered_ = false;
    owners_.clear();
    // Forgetting the charges under way lets the next enterGame send them again; unfinished_ is
    // kept, since it is the list that call works through.
    charging_.clear();
}

void MyStore::chargeUnfinished() {
    // Iterates over a copy because chargeWhenDue writes to unfinished_, and a charge answered at
    // once would erase from it during the loop.
    const auto waiting = unfinished_;
    for (const auto& [identifier, transaction] : waiting) chargeWhenDue(transaction);
}

std::optional<StoreOrders::Order> MyStore::orderOf(const platform::Transaction& transaction) const {
    if (!transaction.orderTag.empty())
        if (auto order = orders_.find(transaction.orderTag)) return order;
    // Reached without a tag or when the tag finds no order. It finds the refusal that charged kept
    // for an untagged transaction, such as "transaction 42" for identifier 42.
    return orders_.find(untaggedKey(transaction));
}

bool MyStore::forThisAccount(const StoreOrders::Order& order) const {
    // An order without an owner, or an empty owner list, matches any account.
    return order.owner.empty() || owners_.empty() ||
           std::find(owners_.begin(), owners_.end(), order.owner) != owners_.end();
}

void MyStore::chargeWhenDue(const platform::Transaction& transaction) {
    // Recorded before the checks, so a transaction that cannot be charged yet is still there for
    // the next entry. A repeated delivery overwrites its own entry instead of adding one.
    unfinished_[transaction.identifier] = transaction;
    if (!entered_ || charging_.contains(transaction.identifier)) return;
    const StoreOrders::Order order = orderOf(transaction).value_or(StoreOrders::Order{});
    if (order.refused) return;  // told once; it waits in the store for a remedy
    if (!forThisAccount(order)) {
        log_.info("a purchase of another account waits for it", {{"transaction", transaction.identifier}});
        return;
    }
    charge(transaction, order);
}

void MyStore::charge(const platform::Transaction& transaction, const StoreOrders::Order& order) {
    // Marked before sending, so a second delivery stops in chargeWhenDue and a reply that comes at
    // once finds the mark to remove.
    charging_.insert(transaction.identifier);
    log_.info("store code", storeCode());
    // The transaction and order are captured by value, as the reply may come after the caller's
    // references have ended.
    charge_({storeCode(), transaction.receipt, order}, [this, transaction,
                                                        order](const libs::service::ServiceValue& reply) {
        // The reply is either a bare code or an object with ECode; an object without a usable one
        // counts as no reply, which must not pass for a credit.
        const int code = reply.isCode()
                             ? reply.code()
                             : cls::utils::jsonInt32(reply.value(), "ECode", libs::service::kNoReplyCode);
        charged(transaction, order, code);
    });
}

void MyStore::charged(const platform::Transaction& transaction, const StoreOrders::Order& order, int code) {
    charging_.erase(transaction.identifier);
    const bool credited = ChargeCodes::credited(code);
    if (credited) {
        unfinished_.erase(transaction.identifier);
        orders_.remove(order.tag);
        // The transaction is finished only after the credit, so a failed or lost charge leaves it
        // open to be tried again.
        purchases_.finishTransaction(transaction);
    } else if (ChargeCodes::refusedForGood(code)) {
        StoreOrders::Order refused = order;
        // An untagged order gets the key that orderOf looks up, otherwise the refusal would not be
        // found and the charge would be sent again at the next entry.
        if (refused.tag.empty()) refused.tag = untaggedKey(transaction);
        refused.refused = true;
        orders_.keep(refused);
    }
    if (screen_ && screen_->charged) {
        // The open screen gets 0 for every credited code and shows the result itself, so the alert
        // is skipped.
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
            if (!entered_)
                log_.info("charged at the next game entry", {{"transaction", transaction.identifier}});
            chargeWhenDue(transaction);
            // Returns before the shared ending below, which removes the order and finishes the
            // transaction; for a paid one that is left to charged.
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
    // Only its own order goes: a cancelled purchase never takes another's binding.
    if (!transaction.orderTag.empty()) orders_.remove(transaction.orderTag);
    purchases_.finishTransaction(transaction);
}

}  // namespace libs::utils
