/*
 * Plays the part of a store: a purchase makes one transaction per product, records it as
 * unfinished and posts its delivery to the next frame. The unfinished records are the shared
 * state: delivery reports only what is still among them, finishing removes from them, and starting
 * the service posts again whatever they hold. A listener has to be set through init before a
 * purchase is accepted.
 */
#include "platform/purchase/DesktopPurchaseService.hpp"

#include <algorithm>
#include <chrono>
#include <optional>

namespace platform {

namespace {

// Lost counts as purchased because the payment was taken; what sets it apart is that purchase()
// posts no delivery for it. Fail leaves the switch and shares the final return.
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

// The state is kept as its number, so reordering the enumerators would change the meaning of
// records already written. The keys have to match those transactionOf reads.
nlohmann::json recordOf(const Transaction& transaction) {
    return {{"identifier", transaction.identifier},
            {"state", static_cast<int>(transaction.state)},
            {"productIdentifier", transaction.productIdentifier},
            {"receipt", transaction.receipt},
            {"errorType", transaction.errorType},
            {"errorString", transaction.errorString},
            {"orderTag", transaction.orderTag}};
}

// Gives nothing for a record that is no object, has no identifier or has a state out of range.
// Failed serves as the upper bound because it is the last enumerator: 0 to 3 pass, and an
// enumerator added after it would be rejected here.
std::optional<Transaction> transactionOf(const nlohmann::json& record) {
    if (!record.is_object()) return std::nullopt;
    const auto text = [&record](const char* key) { return KeptRecords::textAt(record, key); };
    const auto stateAt = record.find("state");
    // A missing or non-integer state becomes -1, which the range check below turns away.
    const int state = stateAt != record.end() && stateAt->is_number_integer() ? stateAt->get<int>() : -1;
    if (text("identifier").empty() || state < 0 || state > static_cast<int>(TransactionState::Failed))
        return std::nullopt;
    return Transaction{text("identifier"),        static_cast<TransactionState>(state),
                       text("productIdentifier"), text("receipt"),
                       text("errorType"),         text("errorString"),
                       text("orderTag")};
}

}  // namespace

// The session text is the system clock's tick count at construction; together with the running
// number it forms the identifiers, whose numbers start at 1 again in each run.
DesktopPurchaseService::DesktopPurchaseService(EventLoop& loop, DesktopPurchaseOutcome outcome,
                                               std::filesystem::path transactionsFile)
    : outcome_(outcome),
      unfinished_(std::move(transactionsFile)),
      // Receipts stay unique across runs, as a store's are.
      session_(std::to_string(std::chrono::system_clock::now().time_since_epoch().count())),
      nextFrame_(loop) {}

void DesktopPurchaseService::purchase(const std::vector<std::string>& productIds,
                                      const std::string& orderTag) {
    if (!listener_) {
        log_.warn("purchase refused: the store was not started with a listener");
        return;
    }
    for (const std::string& productId : productIds) {
        // Counted per product, not per call: two products in a first purchase get identifiers
        // ending in "-1" and "-2", both with the same order tag.
        const int number = nextTransaction_++;
        Transaction transaction;
        transaction.identifier = "desktop-" + session_ + "-" + std::to_string(number);
        transaction.state = stateFor(outcome_);
        transaction.productIdentifier = productId;
        transaction.orderTag = orderTag;
        if (transaction.state == TransactionState::Purchased)
            transaction.receipt =
                "desktop-receipt-" + session_ + "-" + std::to_string(number) + "-" + productId;
        if (transaction.state == TransactionState::Failed) {
            transaction.errorType = "desktop";
            transaction.errorString = "purchase failed by the developer setting";
        }
        log_.debug("purchase requested", {{"product", productId}, {"transaction", transaction.identifier}});
        // Recorded before the delivery is posted, since deliver() drops a transaction it does not
        // find among the records. Cancelled and failed ones are recorded too, so they also need
        // finishing.
        unfinished_.add(recordOf(transaction));
        if (outcome_ == DesktopPurchaseOutcome::Lost) continue;  // reported only at the next start
        // The callback owns its transaction, as the local one is gone by the next frame; the move
        // comes last because the record and the log line still read it.
        nextFrame_.post([this, transaction = std::move(transaction)] { deliver(transaction); });
    }
}

// An empty listener stops reports and makes later purchases refused. Each call with a listener
// posts all unfinished transactions, so a listener can meet the same identifier more than once.
void DesktopPurchaseService::init(TransactionListener listener) {
    listener_ = std::move(listener);
    if (!listener_) return;
    // A store reports the transactions still unfinished to the app that starts it.
    for (const Transaction& transaction : unfinished())
        nextFrame_.post([this, transaction] { deliver(transaction); });
}

// Rebuilt from the records at each call; a record that cannot be read is skipped, not removed.
std::vector<Transaction> DesktopPurchaseService::unfinished() const {
    std::vector<Transaction> transactions;
    for (const nlohmann::json& record : unfinished_.records())
        if (auto transaction = transactionOf(record)) transactions.push_back(std::move(*transaction));
    return transactions;
}

// Checks again at delivery time, because the transaction may have been finished between the post
// and this frame. `open` is a copy, so the listener may finish the transaction during the call.
void DesktopPurchaseService::deliver(const Transaction& transaction) {
    const auto open = unfinished();
    const bool isOpen = std::any_of(open.begin(), open.end(), [&](const Transaction& t) {
        return t.identifier == transaction.identifier;
    });
    if (isOpen && listener_) listener_(transaction);
}

// Matches by identifier alone, so the other fields need not agree with the record. An unknown
// identifier removes nothing and is only logged as not known.
void DesktopPurchaseService::finishTransaction(const Transaction& transaction) {
    const bool removed = unfinished_.removeIf([&](const nlohmann::json& record) {
        return KeptRecords::textAt(record, "identifier") == transaction.identifier;
    });
    log_.debug("transaction finished", {{"transaction", transaction.identifier}, {"known", removed}});
}

}  // namespace platform
