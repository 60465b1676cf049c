#pragma once

#include <string>
#include <vector>

#include "platform/purchase/PurchaseService.hpp"

namespace platform {

// A purchase service for tests: records what the app asks and hands the listener whatever transaction the
// test delivers.
class RecordingPurchaseService final : public PurchaseService {
  public:
    bool isAvailable() const override { return available_; }
    void init(TransactionListener listener) override {
        ++initCount_;
        listener_ = std::move(listener);
    }
    bool canMakePurchases() const override { return canPurchase_; }
    void purchase(const std::vector<std::string>& productIds, const std::string& orderTag) override {
        purchases_.push_back(productIds);
        orderTags_.push_back(orderTag);
    }
    void finishTransaction(const Transaction& transaction) override {
        finished_.push_back(transaction.identifier);
    }

    void setAvailable(bool available) { available_ = available; }
    void setCanMakePurchases(bool canPurchase) { canPurchase_ = canPurchase; }
    // Calls the listener at once; false when the service was never started.
    bool deliver(const Transaction& transaction) {
        if (!listener_) return false;
        listener_(transaction);
        return true;
    }

    int initCount() const { return initCount_; }
    const std::vector<std::vector<std::string>>& purchases() const { return purchases_; }
    const std::vector<std::string>& finished() const { return finished_; }
    const std::vector<std::string>& orderTags() const { return orderTags_; }

  private:
    bool available_ = true;
    bool canPurchase_ = true;
    int initCount_ = 0;
    TransactionListener listener_;
    std::vector<std::vector<std::string>> purchases_;
    std::vector<std::string> finished_;
    std::vector<std::string> orderTags_;
};

}  // namespace platform
