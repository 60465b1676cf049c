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

int MyStore::storeCode() const {
    return platformName_ == "iPhone OS" ? 1 : 2;
}

void MyStore::storeCoinCharge(const platform::Transaction& transaction) {
    log_.info("===================[storeTransaction]======================");
    switch (transaction.state) {
        case platform::TransactionState::Purchased: {
            // The receipt is proof of payment: it is sent, never logged.
            log_.info("===>Transaction succuessful!",
                      {{"product", transaction.productIdentifier}, {"transaction", transaction.identifier}});
            log_.info("store code", storeCode());
            coinCharge2_(storeCode(), "", transaction.receipt,
                         [this, transaction](const libs::service::ServiceValue& reply) {
                             const int code = reply.isCode()
                                                  ? reply.code()
                                                  : cls::utils::jsonInt32(reply.value(), "ECode",
                                                                          libs::service::kNoReplyCode);
                             if (code != 0) {
                                 alert_(text_.getErrorMsg(code));
                                 return;  // left unfinished: the store delivers it again
                             }
                             alert_("구매 완료 하였습니다.");
                             purchases_.finishTransaction(transaction);
                         });
            return;
        }
        case platform::TransactionState::Restored:
            log_.info("===>Transaction restored (from previous session)",
                      {{"product", transaction.productIdentifier}, {"transaction", transaction.identifier}});
            break;
        case platform::TransactionState::Cancelled:
            log_.info("===>User cancelled transaction");
            alert_("구매가 취소 되었습니다.");
            break;
        case platform::TransactionState::Failed:
            log_.info("===>Transaction failed, type:",
                      {{"type", transaction.errorType}, {"error", transaction.errorString}});
            alert_("구매에 실패 하였습니다. [" + transaction.errorType + "]");
            break;
    }
    purchases_.finishTransaction(transaction);
}

}  // namespace libs::utils
