#include "ui/TradeScenes.hpp"

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/popup/TradeConclusions.hpp"
#include "ui/popup/TradeContract.hpp"
#include "ui/popup/TradePurchase.hpp"
#include "ui/popup/TradeSale.hpp"

namespace ui {

namespace {

template <class SceneType>
void add(Client& client) {
    client.platform.loop.scenes().registerScene(SceneType::kSceneName,
                                                [&client] { return std::make_unique<SceneType>(client); });
}

}  // namespace

void registerTradeScenes(Client& client) {
    add<popup::TradePurchase>(client);
    add<popup::TradeContract>(client);
    add<popup::TradeSale>(client);
    add<popup::TradeBuyList>(client);
    add<popup::TradeSellList>(client);
}

}  // namespace ui
