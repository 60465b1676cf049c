/*
 * Sends the trade market's commands. Each public method has TradeModel build its command and
 * passes it to query(), the one place that sends, so all of them share the same delivery: the
 * reply as it came.
 */
#include "libs/service/TradeService.hpp"

namespace libs::service {

using libs::model::TradeModel;

// Since the delivery turns no refusal into a bare code, callers look at the reply's `ECode`
// themselves. A change of delivery here reaches every trade command.
void TradeService::query(const libs::model::Command& command, ServiceCallback callback) {
    send(model_, command, Delivery::asItCame(), std::move(callback));
}

void TradeService::getTradeSellCount(int goodsId, ServiceCallback callback) {
    query(TradeModel::getTradeSellCount(goodsId), std::move(callback));
}

// The page goes into the command as given, with no range check here.
void TradeService::getTradeSellList(int goodsId, int page, ServiceCallback callback) {
    query(TradeModel::getTradeSellList(goodsId, page), std::move(callback));
}

// Offer id and quantity are both 64-bit, so the compiler would not notice them swapped.
void TradeService::concludeTradeSell(int64_t offerId, int64_t quantity, ServiceCallback callback) {
    query(TradeModel::concludeTradeSell(offerId, quantity), std::move(callback));
}

void TradeService::getTradeMysellCount(ServiceCallback callback) {
    query(TradeModel::getTradeMysellCount(), std::move(callback));
}

void TradeService::getTradeMysellList(int page, ServiceCallback callback) {
    query(TradeModel::getTradeMysellList(page), std::move(callback));
}

// `goodsId` comes last here, though it leads in the other methods that take it. It and the three
// values before it are plain ints, so a wrong order would compile.
void TradeService::registerTradeSell(int64_t quantity, int64_t price, int third, int fourth, int fifth,
                                     int goodsId, ServiceCallback callback) {
    query(TradeModel::registerTradeSell(quantity, price, third, fourth, fifth, goodsId), std::move(callback));
}

void TradeService::unregisterTradeSell(int64_t offerId, ServiceCallback callback) {
    query(TradeModel::unregisterTradeSell(offerId), std::move(callback));
}

void TradeService::getTradeSellConclusionCount(ServiceCallback callback) {
    query(TradeModel::getTradeSellConclusionCount(), std::move(callback));
}

void TradeService::getTradeBuyConclusionCount(ServiceCallback callback) {
    query(TradeModel::getTradeBuyConclusionCount(), std::move(callback));
}

// The conclusion lists are asked for by page alone, without a goods id.
void TradeService::getTradeSellConclusionList(int page, ServiceCallback callback) {
    query(TradeModel::getTradeSellConclusionList(page), std::move(callback));
}

void TradeService::getTradeBuyConclusionList(int page, ServiceCallback callback) {
    query(TradeModel::getTradeBuyConclusionList(page), std::move(callback));
}

void TradeService::getItemAmount(int goodsId, ServiceCallback callback) {
    query(TradeModel::getItemAmount(goodsId), std::move(callback));
}

}  // namespace libs::service
