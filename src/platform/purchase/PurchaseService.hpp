#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class TransactionState { Purchased, Restored, Cancelled, Failed };

struct Transaction {
    std::string identifier;  // the store's id of this transaction
    TransactionState state = TransactionState::Failed;
    std::string productIdentifier;
    std::string receipt;  // the proof of purchase; never logged
    std::string errorType;
    std::string errorString;
    std::string orderTag;  // the app's tag of the purchase it asked for, handed back by the store
};

// The platform's in-app purchase service. Transactions arrive at the listener on the event loop, each to be
// finished by the app once it has handled it.
class PurchaseService {
  public:
    using TransactionListener = std::function<void(const Transaction&)>;

    virtual ~PurchaseService() = default;
    // Whether this platform has the store at all.
    virtual bool isAvailable() const = 0;
    // Starts the service; later transactions go to this listener (a second call replaces it).
    virtual void init(TransactionListener listener) = 0;
    // Whether the device lets the player buy.
    virtual bool canMakePurchases() const = 0;
    // Asks for the products; their transactions come back with `orderTag`.
    virtual void purchase(const std::vector<std::string>& productIds, const std::string& orderTag) = 0;
    virtual void finishTransaction(const Transaction& transaction) = 0;
};

}  // namespace platform
