/*
 * Calls registerClientScene once per trade popup type, with the type as template argument and the
 * same client each time; it keeps no state of its own and returns nothing.
 */
#include "ui/TradeScenes.hpp"

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/SceneRegistration.hpp"
#include "ui/popup/TradeConclusions.hpp"
#include "ui/popup/TradeContract.hpp"
#include "ui/popup/TradePurchase.hpp"
#include "ui/popup/TradeSale.hpp"

namespace ui {

void registerTradeScenes(Client& client) {
    registerClientScene<popup::TradePurchase>(client);
    registerClientScene<popup::TradeContract>(client);
    registerClientScene<popup::TradeSale>(client);
    registerClientScene<popup::TradeBuyList>(client);
    registerClientScene<popup::TradeSellList>(client);
}

}  // namespace ui
