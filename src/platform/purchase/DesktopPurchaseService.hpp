#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/log/Logger.hpp"
#include "platform/native/NextFrame.hpp"
#include "platform/purchase/DesktopPurchaseOutcome.hpp"
#include "platform/purchase/PurchaseService.hpp"
#include "platform/store/KeptRecords.hpp"

namespace platform {

class EventLoop;

// A store without a store: each product asked for ends as the outcome setting says, reported to the listener
// on the next frame with a dummy receipt. Transactions stay unfinished until the app finishes them, kept in
// `transactionsFile` (when given) across runs, as a phone's store keeps them.
class DesktopPurchaseService final : public PurchaseService {
  public:
    explicit DesktopPurchaseService(EventLoop& loop,
                                    DesktopPurchaseOutcome outcome = DesktopPurchaseOutcome::Complete,
                                    std::filesystem::path transactionsFile = {});

    bool isAvailable() const override { return true; }
    // Reports the unfinished transactions again on the next frame, as a store does at a start.
    void init(TransactionListener listener) override;
    bool canMakePurchases() const override { return true; }
    void purchase(const std::vector<std::string>& productIds, const std::string& orderTag) override;
    void finishTransaction(const Transaction& transaction) override;

    void setOutcome(DesktopPurchaseOutcome outcome) { outcome_ = outcome; }
    std::vector<Transaction> unfinished() const;

  private:
    void deliver(const Transaction& transaction);

    DesktopPurchaseOutcome outcome_;
    Logger log_{"purchase"};
    TransactionListener listener_;
    KeptRecords unfinished_;
    std::string session_;
    int nextTransaction_ = 1;
    NextFrame nextFrame_;
};

}  // namespace platform
